-- Demo procedure: how many promotions changed after @TARIH (the till's last export of the
-- touch terminals' promotion files). Column: ADET.
-- @TARIH DATETIME
SELECT COUNT(*) AS ADET
  FROM TBL_POS_PROMOSYON_MAIN
 WHERE @TARIH IS NULL OR CHANGEDATE > @TARIH;
