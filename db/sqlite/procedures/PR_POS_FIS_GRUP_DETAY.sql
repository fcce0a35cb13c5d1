-- Report data set: the sold lines of a stored document by product group (group name, then line
-- order), voided lines left out: what a group ticket lists. @GRUPIDS: comma-separated product
-- groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @GRUPIDS TEXT
SELECT D.ID, D.FISID, D.SATIRNO, G.ID AS GRUPID, IFNULL(G.GRUPADI, '') AS GRUPADI, D.BARKOD, D.STOKADI,
       D.BIRIM, D.MIKTAR, D.PORSIYON, D.TUTAR, D.ACIKLAMA
  FROM TBL_POS_FIS_DETAY D
  LEFT JOIN TBL_STOK_BARKOD B ON B.BARKOD = D.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = B.STOKID
  LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
 WHERE D.FISID = @ID AND D.TIP = 'SAT'
   AND NOT EXISTS (SELECT 1 FROM TBL_POS_FIS_DETAY X
                    WHERE X.FISID = D.FISID AND X.TIP = 'IPT' AND X.SATIRNO = D.SATIRNO + 1)
   AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
 ORDER BY G.GRUPADI, D.SATIRNO, D.ID;
