-- The product groups of a stored receipt's lines, one row each, for its counter-sale group
-- tickets. Lines whose product has no group are left out.
-- @FISID INTEGER
SELECT DISTINCT S.GRUPID
  FROM TBL_POS_FIS_DETAY D
  JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
  JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
 WHERE D.FISID = @FISID AND S.GRUPID IS NOT NULL
 ORDER BY S.GRUPID;
