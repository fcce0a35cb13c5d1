-- Report data set: the acquirers of a card terminal's end of day.
-- @ID INTEGER
SELECT ID, GUNSONUID, BANKAADI, ISYERINO, TERMINALNO
  FROM TBL_GMU_POS_GUN_SONU_DETAY
 WHERE GUNSONUID = @ID
 ORDER BY ID;
