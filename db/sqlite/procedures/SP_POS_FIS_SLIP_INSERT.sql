-- One card-slip line of a stored receipt, after the lines stored before.
-- @FISID INTEGER
-- @DATA TEXT
INSERT INTO TBL_POS_FIS_SLIP (FISID, SIRANO, DATA)
VALUES (@FISID, (SELECT IFNULL(MAX(SIRANO), -1) + 1 FROM TBL_POS_FIS_SLIP WHERE FISID = @FISID), @DATA);
