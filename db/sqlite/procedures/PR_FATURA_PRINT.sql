-- Report data set: the lines of the batch invoice being printed (the scratch table is emptied
-- and filled before every batch invoice). TUTAR is VAT included; MATRAH and KDVTUTARI split it.
SELECT ID, SIRANO, ACIKLAMA, KDV, TUTAR,
       ROUND(TUTAR / (1 + KDV / 100.0), 2) AS MATRAH,
       TUTAR - ROUND(TUTAR / (1 + KDV / 100.0), 2) AS KDVTUTARI
  FROM TBL_FATURA_PRINT
 ORDER BY SIRANO, ID;
