-- The payments of a stored document in the order they were stored; TUTAR negative, as the
-- receipt holds payments (the report data set PR_POS_FIS_ODEME reads the same rows).
-- @FISID INTEGER
SELECT ID, FISID, KREDINO, KREDITIPI, TUTAR, DOVIZKODU, DOVIZKURU, DOVIZTUTARI
  FROM TBL_POS_FIS_ODEME
 WHERE FISID = @FISID
 ORDER BY ID;
