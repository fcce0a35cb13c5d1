-- A product the head office deleted, by its branch id.
-- @ID INTEGER
DELETE FROM TBL_STOK_MAIN WHERE ID = @ID;
