-- Removes a bill line with its options and state history (a line that moved to another bill
-- as a whole).
-- @ID INTEGER
DELETE FROM TBL_ADISYON_DETAY WHERE ID = @ID;
