-- The options of one line of a stored document, as the store wrote them (the report data set
-- PR_POS_FIS_DETAY_OZELLIK reads the same rows for the whole document).
-- @POSFISDETAYID INTEGER
SELECT ID, POSFISDETAYID, OZELLIKID, ACIKLAMA, FIYAT
  FROM TBL_POS_FIS_DETAY_OZELLIK
 WHERE POSFISDETAYID = @POSFISDETAYID
 ORDER BY ID;
