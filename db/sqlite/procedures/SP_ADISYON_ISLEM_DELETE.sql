-- Releases table locks: the lock on one table (@MASAID), whoever holds it, or every table one
-- cashier holds (@KASIYERKODU). Without either nothing is released.
-- @MASAID INTEGER
-- @KASIYERKODU TEXT
DELETE FROM TBL_ADISYON_ISLEM
 WHERE (@MASAID IS NOT NULL OR @KASIYERKODU IS NOT NULL)
   AND (@MASAID IS NULL OR MASAID = @MASAID)
   AND (@KASIYERKODU IS NULL OR KASIYERKODU = @KASIYERKODU);
