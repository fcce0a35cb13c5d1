-- A branch imported what the message announced: the message is done with.
-- @ID INTEGER
DELETE FROM TBL_POS_MESAJ WHERE ID = @ID;
