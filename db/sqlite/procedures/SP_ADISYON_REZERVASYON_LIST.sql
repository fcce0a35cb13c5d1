-- Reservations: one by id (@ID), those in a state (@DURUM: 0 active, 1 closed, 2 cancelled),
-- of a table (@MASAID), in order of their start. @MUSTERIADI and @TELEFON are optional filters
-- matched anywhere in their column with the Turkish-aware LIKE. @RECORDCOUNT: at most that many.
-- @ID INTEGER
-- @DURUM INTEGER
-- @MASAID INTEGER
-- @MUSTERIADI TEXT
-- @TELEFON TEXT
-- @RECORDCOUNT INTEGER
SELECT R.ID, R.DURUM, R.MASAID, R.MASANO, R.MASAADI, R.BASLANGICTARIHI, R.BITISTARIHI, R.MUSTERIADI,
       R.TELEFON, R.ACIKLAMA
  FROM TBL_ADISYON_REZERVASYON R
 WHERE (@ID IS NULL OR R.ID = @ID)
   AND (@DURUM IS NULL OR R.DURUM = @DURUM)
   AND (@MASAID IS NULL OR R.MASAID = @MASAID)
   AND (@MUSTERIADI IS NULL OR R.MUSTERIADI LIKE '%' || @MUSTERIADI || '%')
   AND (@TELEFON IS NULL OR R.TELEFON LIKE '%' || @TELEFON || '%'
        OR replace(R.TELEFON, ' ', '') LIKE '%' || replace(@TELEFON, ' ', '') || '%')
 ORDER BY R.BASLANGICTARIHI, R.ID
 LIMIT IFNULL(@RECORDCOUNT, -1);
