-- Report data set: the VAT table of a back-office invoice, one row per VAT rate of its lines;
-- TUTAR is VAT included, MATRAH the base, KDVTUTARI the VAT, each rounded to 2 decimals.
-- @ID INTEGER
WITH G AS (
    SELECT D.KDV, SUM(D.TUTAR) AS TUTAR
      FROM TBL_FATURA_DETAY D
     WHERE D.FATURAID = @ID
     GROUP BY D.KDV
)
SELECT KDV, TUTAR, ROUND(TUTAR / (1 + KDV / 100.0), 2) AS MATRAH,
       TUTAR - ROUND(TUTAR / (1 + KDV / 100.0), 2) AS KDVTUTARI
  FROM G
 ORDER BY KDV;
