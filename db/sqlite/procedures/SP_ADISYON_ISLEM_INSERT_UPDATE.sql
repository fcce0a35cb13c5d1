-- Sets or renews this cashier's lock on a table, checked and set in one step: a table that
-- another cashier holds is not taken, and its holders come back as rows (the rows of
-- SP_ADISYON_ISLEM_LIST); no row means the table is this cashier's now. Table 0 is shared by
-- every new delivery bill and is never refused; a stored delivery bill is locked by its own id,
-- as minus that id, and named "PAKET SERVİS". ISLEMTIPI 'A' order entry, 'H' taking payment.
-- @MASAID INTEGER = 0
-- @ISLEMTIPI TEXT
-- @KASIYERKODU TEXT
-- @KASIYERADI TEXT
INSERT INTO TBL_ADISYON_ISLEM (MASAID, KASIYERKODU, KASIYERADI, ISLEMTIPI, TARIH)
SELECT @MASAID, @KASIYERKODU, @KASIYERADI, @ISLEMTIPI, GETDATE()
 WHERE @MASAID = 0
    OR NOT EXISTS (SELECT 1 FROM TBL_ADISYON_ISLEM WHERE MASAID = @MASAID AND KASIYERKODU <> @KASIYERKODU)
    ON CONFLICT (MASAID, KASIYERKODU)
    DO UPDATE SET KASIYERADI = excluded.KASIYERADI, ISLEMTIPI = excluded.ISLEMTIPI, TARIH = excluded.TARIH;
SELECT I.ISLEMTIPI, I.KASIYERADI,
       CASE WHEN I.MASAID < 0 THEN 'PAKET SERVİS' ELSE IFNULL(M.MASAADI, '') END AS MASAADI,
       CAST((strftime('%s', GETDATE()) - strftime('%s', I.TARIH)) / 60 AS INTEGER) AS DAKIKASURE
  FROM TBL_ADISYON_ISLEM I
  LEFT JOIN TBL_ADISYON_MASA M ON M.ID = I.MASAID
 WHERE @MASAID <> 0 AND I.MASAID = @MASAID AND I.KASIYERKODU <> @KASIYERKODU;
