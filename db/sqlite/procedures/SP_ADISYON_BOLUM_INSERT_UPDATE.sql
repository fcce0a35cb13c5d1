-- Writes a section: without an id (or with 0) a new one at the end of the display order, with
-- an id that section. A text parameter left out, or given as 'NULL', keeps the stored value.
-- RETURN_VALUE: the section's id.
-- @ID INTEGER
-- @BOLUMADI TEXT
-- @RESIM TEXT
INSERT INTO TBL_ADISYON_BOLUM (BOLUMADI, RESIM, SIRANO)
SELECT NULLIF(@BOLUMADI, 'NULL'), NULLIF(@RESIM, 'NULL'),
       (SELECT IFNULL(MAX(SIRANO), 0) + 1 FROM TBL_ADISYON_BOLUM)
 WHERE IFNULL(@ID, 0) = 0;
UPDATE TBL_ADISYON_BOLUM
   SET BOLUMADI = IFNULL(NULLIF(@BOLUMADI, 'NULL'), BOLUMADI),
       RESIM = IFNULL(NULLIF(@RESIM, 'NULL'), RESIM)
 WHERE IFNULL(@ID, 0) > 0 AND ID = @ID;
SELECT CASE WHEN IFNULL(@ID, 0) > 0 THEN @ID ELSE last_insert_rowid() END AS RETURN_VALUE;
