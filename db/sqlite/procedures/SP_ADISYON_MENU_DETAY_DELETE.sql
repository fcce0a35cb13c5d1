-- Deletes one button; the buttons of a group or menu go with it.
-- @ID INTEGER
DELETE FROM TBL_ADISYON_MENU_DETAY WHERE ID = @ID;
