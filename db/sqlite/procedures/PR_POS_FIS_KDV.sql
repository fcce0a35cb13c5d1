-- Report data set: the VAT table of a stored document, one row per VAT rate. The document total
-- (after the discount or surcharge on the subtotal) is shared over the rates by each rate's
-- share of the lines (options included; voided lines cancel out); TUTAR is VAT included,
-- MATRAH the base, KDVTUTARI the VAT, each rounded to 2 decimals.
-- @ID INTEGER
WITH L AS (
    SELECT KDV, SUM(NET) AS NET
      FROM V_POS_FIS_DETAY_NET
     WHERE FISID = @ID
     GROUP BY KDV
),
T AS (SELECT SUM(NET) AS TOPLAM FROM L),
G AS (
    SELECT L.KDV, ROUND(L.NET * F.TUTAR * 1.0 / T.TOPLAM, 2) AS TUTAR
      FROM L, T, TBL_POS_FIS_MAIN F
     WHERE F.ID = @ID AND T.TOPLAM <> 0 AND L.NET <> 0
)
SELECT KDV, TUTAR, ROUND(TUTAR / (1 + KDV / 100.0), 2) AS MATRAH,
       TUTAR - ROUND(TUTAR / (1 + KDV / 100.0), 2) AS KDVTUTARI
  FROM G
 ORDER BY KDV;
