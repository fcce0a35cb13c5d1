-- Removes a section with its tables. The caller refuses a section with open bills before it
-- calls, in the same transaction; the bills already closed keep their table's name.
-- @ID INTEGER
DELETE FROM TBL_ADISYON_MASA WHERE BOLUMID = @ID;
DELETE FROM TBL_ADISYON_BOLUM WHERE ID = @ID;
