-- Sections of the table plan in display order; with @BOLUMADI only the section of that name
-- (the plan looks up the hidden section 'BOLUM' of the tables opened by hand).
-- @BOLUMADI TEXT
SELECT ID, BOLUMADI, RESIM
  FROM TBL_ADISYON_BOLUM
 WHERE @BOLUMADI IS NULL OR BOLUMADI = @BOLUMADI
 ORDER BY SIRANO, ID;
