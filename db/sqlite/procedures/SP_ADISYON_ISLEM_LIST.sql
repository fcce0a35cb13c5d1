-- The locks on a table that stand against the asking cashier: those of every other cashier.
-- Table 0 (new delivery bills) has none; a stored delivery bill's lock stands under minus its
-- id and is named "PAKET SERVİS". DAKIKASURE: whole minutes since the lock was set.
-- @MASAID INTEGER = 0
-- @KASIYERKODU TEXT
SELECT I.ISLEMTIPI, I.KASIYERADI,
       CASE WHEN I.MASAID < 0 THEN 'PAKET SERVİS' ELSE IFNULL(M.MASAADI, '') END AS MASAADI,
       CAST((strftime('%s', GETDATE()) - strftime('%s', I.TARIH)) / 60 AS INTEGER) AS DAKIKASURE
  FROM TBL_ADISYON_ISLEM I
  LEFT JOIN TBL_ADISYON_MASA M ON M.ID = I.MASAID
 WHERE @MASAID <> 0 AND I.MASAID = @MASAID AND I.KASIYERKODU <> @KASIYERKODU;
