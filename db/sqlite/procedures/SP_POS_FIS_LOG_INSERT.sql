-- One line of the receipt as the cashier saw it on the screen, after the lines stored before.
-- @FISID INTEGER
-- @ACIKLAMA TEXT
-- @TIP TEXT
INSERT INTO TBL_POS_FIS_LOG (FISID, SIRANO, TIP, ACIKLAMA)
VALUES (@FISID, (SELECT IFNULL(MAX(SIRANO), -1) + 1 FROM TBL_POS_FIS_LOG WHERE FISID = @FISID), @TIP, @ACIKLAMA);
