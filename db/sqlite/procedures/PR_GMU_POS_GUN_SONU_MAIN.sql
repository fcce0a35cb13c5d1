-- Report data set: the header of a card terminal's end of day.
-- @ID INTEGER
SELECT ID, SERIALNO, BATCHNO, TARIHSAAT
  FROM TBL_GMU_POS_GUN_SONU_MAIN
 WHERE ID = @ID;
