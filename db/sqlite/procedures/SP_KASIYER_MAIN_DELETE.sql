-- A cashier the head office deleted, by its branch id.
-- @ID INTEGER
DELETE FROM TBL_KASIYER_MAIN WHERE ID = @ID;
