-- The totals an X or Z report is logged with, over the same period as "SP_POS_XZ_REPORT":
-- FISNO the report's number (the till's reports of that type before it, counted since the last
-- Z for an X, plus one, 4 digits), TOPLAM the sales (document types 0 and 1), TOPKDV their VAT
-- and KDVHRC their total without VAT (VAT shared over the rates as on the receipt, 2
-- decimals), ADET the number of sale documents.
-- @TIP TEXT = 'X'
-- @KASANO TEXT
-- @ILKTARIH DATETIME
-- @SONTARIH DATETIME
WITH DONEM AS (
    SELECT CAST(@KASANO AS INTEGER) AS KASANO,
           @ILKTARIH IS NOT NULL AS ARALIK,
           substr(IFNULL(@ILKTARIH, (SELECT MAX(TARIH) FROM TBL_POS_XZ_LOG
                                       WHERE TIP = 'Z' AND KASANO = CAST(@KASANO AS INTEGER))), 1, 19) AS ILK,
           substr(IFNULL(@SONTARIH, GETDATE()), 1, 19) AS SON
),
SATIS AS (
    SELECT F.ID, F.TUTAR
      FROM TBL_POS_FIS_MAIN F, DONEM D
     WHERE F.KASANO = D.KASANO AND F.TIP IN (0, 1)
       AND substr(F.TARIH, 1, 19) <= D.SON
       AND (D.ILK IS NULL OR substr(F.TARIH, 1, 19) > D.ILK OR D.ARALIK AND substr(F.TARIH, 1, 19) = D.ILK)
),
SATIR AS (
    SELECT N.FISID, N.KDV, SUM(N.NET) AS NET
      FROM V_POS_FIS_DETAY_NET N
      JOIN SATIS S ON S.ID = N.FISID
     GROUP BY N.FISID, N.KDV
),
FISKDV AS (
    SELECT R.KDV, ROUND(R.NET * S.TUTAR * 1.0 / T.TOPLAM, 2) AS TUTAR
      FROM SATIR R
      JOIN (SELECT FISID, SUM(NET) AS TOPLAM FROM SATIR GROUP BY FISID) T ON T.FISID = R.FISID
      JOIN SATIS S ON S.ID = R.FISID
     WHERE T.TOPLAM <> 0 AND R.NET <> 0
),
MATRAH AS (SELECT IFNULL(SUM(ROUND(TUTAR / (1 + KDV / 100.0), 2)), 0) AS MATRAH FROM FISKDV)
SELECT printf('%04d', (SELECT COUNT(*) FROM TBL_POS_XZ_LOG L
                        WHERE L.TIP = @TIP AND L.KASANO = D.KASANO AND substr(L.TARIH, 1, 19) < D.SON
                          AND (@TIP = 'Z' OR D.ILK IS NULL OR substr(L.TARIH, 1, 19) > D.ILK)) + 1) AS FISNO,
       (SELECT IFNULL(SUM(TUTAR), 0) FROM SATIS) AS TOPLAM,
       (SELECT IFNULL(SUM(TUTAR), 0) FROM FISKDV) - (SELECT MATRAH FROM MATRAH) AS TOPKDV,
       (SELECT MATRAH FROM MATRAH) AS KDVHRC,
       (SELECT COUNT(*) FROM SATIS) AS ADET
  FROM DONEM D;
