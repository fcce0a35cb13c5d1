-- A customer the head office deleted, by its branch id.
-- @ID INTEGER
DELETE FROM TBL_CARI_MAIN WHERE ID = @ID;
