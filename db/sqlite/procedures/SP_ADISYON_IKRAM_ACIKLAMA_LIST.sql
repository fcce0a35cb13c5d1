-- The reasons offered when a line is given away on the house, in their order.
SELECT ACIKLAMA
  FROM TBL_ACIKLAMA_TANIM
 WHERE TIP = 'IKRAM'
 ORDER BY SIRANO, ID;
