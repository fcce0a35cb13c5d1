-- The product groups of a table bill's lines, one row each, for routing its kitchen and bar
-- tickets to the groups' printers. Lines whose product has no group are left out.
-- @ADISYONID INTEGER
SELECT DISTINCT S.GRUPID
  FROM TBL_ADISYON_DETAY D
  JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
  JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
 WHERE D.ADISYONID = @ADISYONID AND S.GRUPID IS NOT NULL
 ORDER BY S.GRUPID;
