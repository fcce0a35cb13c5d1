-- Report data set of "SATISADETADISYON.FR3": the quantities sold in a date range (both ends
-- inclusive, to the second) by the till @KASANO (0: every till), one row per product and unit,
-- grouped by product group: sale receipts and invoices only, voided lines cancelling the lines
-- they void, products that come to nothing left out. GRUPADI is "DİĞER" for a product without
-- a group; MIKTAR the quantity, TUTAR the line amounts (line discounts and surcharges
-- included, a void's taken back with its line). Every row also carries ILKTARIH, SONTARIH
-- ("dd.mm.yyyy hh:nn:ss"), KASANO and ISLETMEADI for the header.
-- @KASANO INTEGER = 0
-- @ILKTARIH DATETIME
-- @SONTARIH DATETIME
WITH DONEM AS (
    SELECT IFNULL(@KASANO, 0) AS KASANO, substr(@ILKTARIH, 1, 19) AS ILK, substr(@SONTARIH, 1, 19) AS SON
)
SELECT IFNULL(G.GRUPADI, 'DİĞER') AS GRUPADI, D.PLUNO, MAX(D.STOKADI) AS STOKADI, D.BIRIM,
       SUM(D.MIKTAR) AS MIKTAR, SUM(D.TUTAR + CASE WHEN D.TIP = 'IPT' THEN 1 ELSE -1 END * (ABS(D.INDTUTAR) - ABS(D.ARTTUTAR))) AS TUTAR,
       strftime('%d.%m.%Y %H:%M:%S', X.ILK) AS ILKTARIH, strftime('%d.%m.%Y %H:%M:%S', X.SON) AS SONTARIH,
       CASE WHEN X.KASANO = 0 THEN 'TÜMÜ' ELSE printf('%03d', X.KASANO) END AS KASANO,
       (SELECT VALUE FROM TBL_SETTINGS WHERE NAME = 'ISLETMEADI') AS ISLETMEADI
  FROM TBL_POS_FIS_DETAY D
  JOIN TBL_POS_FIS_MAIN F ON F.ID = D.FISID
  JOIN DONEM X
  LEFT JOIN TBL_STOK_MAIN S ON S.PLUNO = D.PLUNO
  LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
 WHERE F.TIP IN (0, 1) AND (X.KASANO = 0 OR F.KASANO = X.KASANO)
   AND substr(F.TARIH, 1, 19) BETWEEN X.ILK AND X.SON
 GROUP BY IFNULL(G.GRUPADI, 'DİĞER'), D.PLUNO, D.BIRIM, X.ILK, X.SON, X.KASANO
HAVING SUM(D.MIKTAR) <> 0
 ORDER BY 1, 3;
