-- Report data set: the screen lines of a stored document, in display order.
-- @ID INTEGER
SELECT ID, FISID, SIRANO, TIP, ACIKLAMA
  FROM TBL_POS_FIS_LOG
 WHERE FISID = @ID
 ORDER BY SIRANO, ID;
