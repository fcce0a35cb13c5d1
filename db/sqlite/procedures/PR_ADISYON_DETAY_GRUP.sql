-- Report data set: the bill's lines by product group (group name, then line order), what a
-- kitchen or bar ticket lists; voided lines stay in so that the kitchen learns of the void.
-- The lines of a voided bill are voided with it (ISIPTAL 1, the bill's reason unless the line
-- has its own): the tickets the void prints tell the kitchen to stop, not to cook them again.
-- The line filters shared by the bill's data sets: @ISPRINT False = only lines not yet sent to
-- the kitchen (NULL or True: all); @GRUPID one product group (NULL or 0: all); @GRUPIDS
-- comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @ISPRINT BIT
-- @GRUPID INTEGER
-- @GRUPIDS TEXT
SELECT D.ID, D.ADISYONID, D.SATIRNO, S.GRUPID, IFNULL(G.GRUPADI, '') AS GRUPADI, D.BARKOD, D.STOKADI,
       D.BIRIM, D.MIKTAR, D.PORSIYON, D.ACIKLAMA,
       CASE WHEN D.ISIPTAL = 1 OR M.ISIPTAL = 1 THEN 1 ELSE 0 END AS ISIPTAL,
       CASE WHEN D.ISIPTAL = 1 THEN D.IPTALACIKLAMA ELSE M.IPTALACIKLAMA END AS IPTALACIKLAMA, D.ISIKRAM, D.ISPRINT,
       D.CREATEKASIYERADI, D.CREATEDATE
  FROM TBL_ADISYON_DETAY D
  JOIN TBL_ADISYON_MAIN M ON M.ID = D.ADISYONID
  LEFT JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
  LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
 WHERE D.ADISYONID = @ID
   AND (@ISPRINT IS NULL OR @ISPRINT = 1 OR D.ISPRINT = 0)
   AND (IFNULL(@GRUPID, 0) <= 0 OR S.GRUPID = @GRUPID)
   AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
 ORDER BY G.GRUPADI, D.SATIRNO, D.ID;
