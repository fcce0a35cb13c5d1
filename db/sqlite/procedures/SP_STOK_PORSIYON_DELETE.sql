-- Takes a product's portions off before the head office's are written again; the rows stay,
-- marked SILINDI, so that a portion sent again keeps its id.
-- @PLUNO INTEGER
UPDATE TBL_STOK_PORSIYON SET SILINDI = 1
 WHERE STOKID = (SELECT ID FROM TBL_STOK_MAIN WHERE PLUNO = @PLUNO);
