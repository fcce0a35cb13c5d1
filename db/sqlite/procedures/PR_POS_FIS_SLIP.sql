-- Report data set: the card-slip lines of a stored document, in printed order.
-- @ID INTEGER
SELECT ID, FISID, SIRANO, DATA
  FROM TBL_POS_FIS_SLIP
 WHERE FISID = @ID
 ORDER BY SIRANO, ID;
