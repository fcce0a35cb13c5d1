-- The screen lines of a stored document, in display order.
-- @FISID INTEGER
SELECT ID, FISID, SIRANO, TIP, ACIKLAMA
  FROM TBL_POS_FIS_LOG
 WHERE FISID = @FISID
 ORDER BY SIRANO, ID;
