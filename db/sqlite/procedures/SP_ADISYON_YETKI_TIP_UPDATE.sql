-- Grants or withdraws one permission of a permission type.
-- @ID INTEGER
-- @AKTIF BIT
UPDATE TBL_ADISYON_YETKI_TIP SET AKTIF = COALESCE(@AKTIF, AKTIF) WHERE ID = @ID;
