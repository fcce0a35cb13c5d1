-- Report data set: the options of the bill's lines (ADISYONDETAYID is the line's ID in
-- PR_ADISYON_DETAY), for the same lines. FIYAT is the option's price, TUTAR what it charges on
-- its line: the price for every piece and portion, nothing on a complimentary line.
-- The line filters shared by the bill's data sets: @ISPRINT False = only lines not yet sent to
-- the kitchen (NULL or True: all); @GRUPID one product group (NULL or 0: all); @GRUPIDS
-- comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @ISPRINT BIT
-- @GRUPID INTEGER
-- @GRUPIDS TEXT
SELECT O.ID, O.ADISYONDETAYID, O.OZELLIKID, O.ACIKLAMA, O.FIYAT,
       CASE WHEN D.ISIKRAM = 1 THEN 0 ELSE O.FIYAT * D.MIKTAR * IFNULL(D.PORSIYON, 1) END AS TUTAR
  FROM TBL_ADISYON_DETAY_OZELLIK O
  JOIN TBL_ADISYON_DETAY D ON D.ID = O.ADISYONDETAYID
  LEFT JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
 WHERE D.ADISYONID = @ID
   AND (@ISPRINT IS NULL OR @ISPRINT = 1 OR D.ISPRINT = 0)
   AND (IFNULL(@GRUPID, 0) <= 0 OR S.GRUPID = @GRUPID)
   AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
 ORDER BY D.SATIRNO, O.ID;
