-- A branch's failure answer to a message: keeps the text and marks the message answered.
-- @ID INTEGER
-- @HATA TEXT
UPDATE TBL_POS_MESAJ SET HATA = @HATA, DURUM = 1 WHERE ID = @ID;
