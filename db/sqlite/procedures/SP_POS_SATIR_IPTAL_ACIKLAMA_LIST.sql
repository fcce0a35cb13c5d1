-- The reasons offered when a sale line is voided, in their order.
SELECT ACIKLAMA
  FROM TBL_ACIKLAMA_TANIM
 WHERE TIP = 'SATIRIPTAL'
 ORDER BY SIRANO, ID;
