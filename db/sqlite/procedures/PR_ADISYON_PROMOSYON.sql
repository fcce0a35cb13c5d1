-- Report data set: the promotions of a table bill. The line filters are declared because the
-- print routine sets them on every data set of a bill job; promotions do not depend on them.
-- @ID INTEGER
-- @ISPRINT BIT
-- @GRUPID INTEGER
-- @GRUPIDS TEXT
SELECT ID, ADISYONID, PROMOSYONTIPI, ACIKLAMA, INDYUZDE, INDTUTAR
  FROM TBL_ADISYON_PROMOSYON
 WHERE ADISYONID = @ID
 ORDER BY ID;
