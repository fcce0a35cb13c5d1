-- Report data set: the exchange rates stored with the document.
-- @ID INTEGER
SELECT ID, FISID, DOVIZKODU, DOVIZKURU, DOVIZTARIHI
  FROM TBL_POS_FIS_DOVIZ
 WHERE FISID = @ID
 ORDER BY DOVIZKODU;
