-- Removes the lines of a parked receipt. DELETED: how many went; 0 when another till's recall or
-- sale took the receipt first.
-- @ISLEMKODU TEXT
DELETE FROM TBL_ADISYON_BEKLETME WHERE ISLEMKODU = @ISLEMKODU;
SELECT changes() AS DELETED;
