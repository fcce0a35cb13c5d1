-- Report data set: the bill's lines by product group (group name, then line order), what a
-- kitchen or bar ticket lists; voided lines stay in so that the kitchen learns of the void.
-- The line filters shared by the bill's data sets: @ISPRINT False = only lines not yet sent to
-- the kitchen (NULL or True: all); @GRUPID one product group (NULL or 0: all); @GRUPIDS
-- comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @ISPRINT BIT
-- @GRUPID INTEGER
-- @GRUPIDS TEXT
SELECT D.ID, D.ADISYONID, D.SATIRNO, S.GRUPID, IFNULL(G.GRUPADI, '') AS GRUPADI, D.BARKOD, D.STOKADI,
       D.BIRIM, D.MIKTAR, D.PORSIYON, D.ACIKLAMA, D.ISIPTAL, D.IPTALACIKLAMA, D.ISIKRAM, D.ISPRINT,
       D.CREATEKASIYERADI, D.CREATEDATE
  FROM TBL_ADISYON_DETAY D
  LEFT JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
  LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
 WHERE D.ADISYONID = @ID
   AND (@ISPRINT IS NULL OR @ISPRINT = 1 OR D.ISPRINT = 0)
   AND (IFNULL(@GRUPID, 0) <= 0 OR S.GRUPID = @GRUPID)
   AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
 ORDER BY G.GRUPADI, D.SATIRNO, D.ID;
