-- The fiscal device's state before a document goes to it: DURUMKODU and DURUMACIKLAMA of the
-- one row the device's interface program keeps; no row when it keeps none.
SELECT DURUMKODU, DURUMACIKLAMA
  FROM TBL_POS_STATUS
 WHERE ID = 1;
