-- Product special codes: those of one list (@OZELKODNO 1-10) or of all lists. @OZELKOD is an
-- optional filter matched anywhere in the code. @RECORDCOUNT: at most that many rows.
-- @OZELKODNO INTEGER
-- @OZELKOD TEXT
-- @RECORDCOUNT INTEGER
SELECT ID, OZELKOD, OZELKODNO
  FROM TBL_OZEL_KOD_STOK
 WHERE (@OZELKODNO IS NULL OR OZELKODNO = @OZELKODNO)
   AND (@OZELKOD IS NULL OR OZELKOD LIKE '%' || @OZELKOD || '%')
 ORDER BY OZELKODNO, OZELKOD
 LIMIT IFNULL(@RECORDCOUNT, -1);
