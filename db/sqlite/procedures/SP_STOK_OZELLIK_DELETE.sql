-- Takes a product's options off before the head office's are written again. The rows stay,
-- marked SILINDI, so that an option sent again under the same text gets its old id back: open
-- bills and stored lines keep option ids.
-- @PLUNO INTEGER
UPDATE TBL_STOK_OZELLIK SET SILINDI = 1
 WHERE STOKID = (SELECT ID FROM TBL_STOK_MAIN WHERE PLUNO = @PLUNO);
