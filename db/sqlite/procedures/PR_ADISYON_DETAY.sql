-- Report data set: the lines of a table bill in line order, voided and complimentary lines
-- included (NETTUTAR is 0 for them), with the product group of each line.
-- The line filters shared by the bill's data sets: @ISPRINT False = only lines not yet sent to
-- the kitchen (NULL or True: all); @GRUPID one product group (NULL or 0: all); @GRUPIDS
-- comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @ISPRINT BIT
-- @GRUPID INTEGER
-- @GRUPIDS TEXT
SELECT D.ID, D.ADISYONID, D.SATIRNO, D.PLUNO, D.BARKOD, D.STOKADI, D.BIRIM, D.KDV, D.MIKTAR, D.PORSIYON,
       D.FIYAT, D.PORSIYONFIYATI, D.TUTAR, D.INDYUZDE, D.INDTUTAR,
       CASE WHEN D.ISIPTAL = 1 OR D.ISIKRAM = 1 THEN 0 ELSE D.TUTAR - ABS(D.INDTUTAR) END AS NETTUTAR,
       D.ISIKRAM, D.ISIPTAL, D.IKRAMACIKLAMA, D.IPTALACIKLAMA, D.ACIKLAMA, D.ISPRINT, D.DURUM,
       D.KASIYERADI, D.CREATEKASIYERADI, D.PLASIYERADI, D.CREATEDATE, S.GRUPID, G.GRUPADI
  FROM TBL_ADISYON_DETAY D
  LEFT JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
  LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
 WHERE D.ADISYONID = @ID
   AND (@ISPRINT IS NULL OR @ISPRINT = 1 OR D.ISPRINT = 0)
   AND (IFNULL(@GRUPID, 0) <= 0 OR S.GRUPID = @GRUPID)
   AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
 ORDER BY D.SATIRNO, D.ID;
