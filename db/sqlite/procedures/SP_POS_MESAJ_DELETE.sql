-- A notice served: declined, or its transfer form closed.
-- @ID INTEGER
DELETE FROM TBL_POS_MESAJ WHERE ID = @ID;
