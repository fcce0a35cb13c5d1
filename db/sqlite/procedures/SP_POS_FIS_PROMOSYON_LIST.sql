-- The promotions applied to a stored document, in the order they were stored (the report data
-- set PR_POS_FIS_PROMOSYON reads the same rows).
-- @FISID INTEGER
SELECT ID, FISID, PROMOSYONTIPI, ACIKLAMA, INDYUZDE, INDTUTAR
  FROM TBL_POS_FIS_PROMOSYON
 WHERE FISID = @FISID
 ORDER BY ID;
