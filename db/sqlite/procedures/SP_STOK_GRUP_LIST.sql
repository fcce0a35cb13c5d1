-- Product groups in group-number order. @GRUPADI and @GRUPNO are optional filters matched
-- anywhere in their column. @RECORDCOUNT: at most that many rows.
-- @GRUPADI TEXT
-- @GRUPNO TEXT
-- @RECORDCOUNT INTEGER
SELECT ID, GRUPNO, GRUPADI, KARYUZDE
  FROM TBL_STOK_GRUP
 WHERE (@GRUPADI IS NULL OR GRUPADI LIKE '%' || @GRUPADI || '%')
   AND (@GRUPNO IS NULL OR CAST(GRUPNO AS TEXT) LIKE '%' || @GRUPNO || '%')
 ORDER BY GRUPNO
 LIMIT IFNULL(@RECORDCOUNT, -1);
