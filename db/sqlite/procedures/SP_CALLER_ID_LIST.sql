-- The numbers the caller-ID component wrote that no till has taken yet, oldest first, with the
-- row id a till claims the number by (SP_CALLER_ID_CLAIM).
-- @RECORDCOUNT INTEGER = 1
SELECT ID, TELEFONNUMARASI
  FROM TBL_CALLER_ID
 WHERE DURUM = 0
 ORDER BY TARIH, ID
 LIMIT @RECORDCOUNT;
