-- Report data set: the VAT table of the batch invoice being printed, one row per VAT rate.
SELECT KDV, SUM(TUTAR) AS TUTAR,
       ROUND(SUM(TUTAR) / (1 + KDV / 100.0), 2) AS MATRAH,
       SUM(TUTAR) - ROUND(SUM(TUTAR) / (1 + KDV / 100.0), 2) AS KDVTUTARI
  FROM TBL_FATURA_PRINT
 GROUP BY KDV
 ORDER BY KDV;
