-- Report data set of "XRAPORU.FR3" and "ZRAPORU.FR3", also copied into the receipt list: the
-- till's documents of the period, one row per report line. Without @ILKTARIH the period runs
-- from the till's last Z report (exclusive) to now; a rebuilt day gives both ends (inclusive).
-- Times compare to the second.
--   TIP '0' a heading, '1' a line with an amount (TUTAR), '2' a count (ADET; ACIKLAMA says it).
--   Sale receipts and invoices (document types 0 and 1) are the sales: their total, their
--   payments by payment type (as stored: a payment row holds what it paid of the document, so
--   cash is what stays in the drawer, its change already left out) and their VAT by rate (the document
--   total shared over the rates as on the receipt, base and VAT rounded to 2 decimals); returns
--   (2) and cancellations (3) are counted and summed apart; cash in and out (4, 5), collections
--   (6) and payments (7) are the cash movements. NET SATIŞ is sales less returns.
--   Every row also carries the header: RAPORADI, ZNO (the number the log gives this report),
--   KASANO, KASIYERADI, ILKTARIH, SONTARIH (the period as "dd.mm.yyyy hh:nn:ss"; ILKTARIH empty before the first Z),
--   ISLETMEADI.
-- @KASANO TEXT
-- @KASIYERADI TEXT
-- @TIP TEXT = 'X'
-- @ILKTARIH DATETIME
-- @SONTARIH DATETIME
WITH DONEM AS (
    SELECT CAST(@KASANO AS INTEGER) AS KASANO,
           @ILKTARIH IS NOT NULL AS ARALIK,
           substr(IFNULL(@ILKTARIH, (SELECT MAX(TARIH) FROM TBL_POS_XZ_LOG
                                       WHERE TIP = 'Z' AND KASANO = CAST(@KASANO AS INTEGER))), 1, 19) AS ILK,
           substr(IFNULL(@SONTARIH, GETDATE()), 1, 19) AS SON
),
F AS (
    SELECT F.ID, F.TIP, F.TUTAR, CAST(F.INDYUZDE AS INTEGER) AS KREDINO
      FROM TBL_POS_FIS_MAIN F, DONEM D
     WHERE F.KASANO = D.KASANO
       AND substr(F.TARIH, 1, 19) <= D.SON
       AND (D.ILK IS NULL OR substr(F.TARIH, 1, 19) > D.ILK OR D.ARALIK AND substr(F.TARIH, 1, 19) = D.ILK)
),
SATIS AS (SELECT * FROM F WHERE TIP IN (0, 1)),
ODEME AS (
    SELECT O.KREDINO,
           UPPER(IFNULL(MAX(NULLIF(O.KREDITIPI, '')), IFNULL(MAX(K.ACIKLAMA), 'NAKİT'))) AS ADI,
           SUM(ABS(O.TUTAR)) AS TUTAR
      FROM TBL_POS_FIS_ODEME O
      JOIN SATIS S ON S.ID = O.FISID
      LEFT JOIN TBL_POS_KREDI K ON K.KREDINO = O.KREDINO
     GROUP BY O.KREDINO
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
KDV AS (
    SELECT KDV, SUM(TUTAR) AS TUTAR, SUM(ROUND(TUTAR / (1 + KDV / 100.0), 2)) AS MATRAH
      FROM FISKDV
     GROUP BY KDV
),
BELGE AS (
    SELECT T.TIP, COUNT(F.ID) AS ADET, IFNULL(SUM(ABS(F.TUTAR)), 0) AS TUTAR
      FROM (SELECT 0 AS TIP UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
            UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7) T
      LEFT JOIN F ON (CASE F.TIP WHEN 1 THEN 0 ELSE F.TIP END) = T.TIP
     GROUP BY T.TIP
),
SATIRLAR (BOLUM, SIRA, TIP, ACIKLAMA, TUTAR, ADET) AS (
    SELECT 1, 0, '0', 'SATIŞLAR', 0, 0
    UNION ALL SELECT 1, 1, '2', 'SATIŞ BELGESİ ADEDİ : ' || ADET, 0, ADET FROM BELGE WHERE TIP = 0
    UNION ALL SELECT 1, 2, '1', 'SATIŞ TOPLAMI', TUTAR, 0 FROM BELGE WHERE TIP = 0
    UNION ALL SELECT 2, 0, '0', 'ÖDEMELER', 0, 0
    UNION ALL SELECT 2, 1 + KREDINO, '1', ADI, TUTAR, 0 FROM ODEME
    UNION ALL SELECT 3, 0, '0', 'KDV DÖKÜMÜ', 0, 0
    UNION ALL SELECT 3, 1 + 2 * KDV, '1', 'KDV %' || CAST(KDV AS INTEGER) || ' MATRAH', MATRAH, 0 FROM KDV
    UNION ALL SELECT 3, 2 + 2 * KDV, '1', 'KDV %' || CAST(KDV AS INTEGER) || ' TUTARI', TUTAR - MATRAH, 0 FROM KDV
    UNION ALL SELECT 3, 999, '1', 'TOPLAM KDV', IFNULL((SELECT SUM(TUTAR - MATRAH) FROM KDV), 0), 0
    UNION ALL SELECT 4, 0, '0', 'İADE VE İPTALLER', 0, 0
    UNION ALL SELECT 4, 1, '2', 'İADE FİŞİ ADEDİ : ' || ADET, 0, ADET FROM BELGE WHERE TIP = 2
    UNION ALL SELECT 4, 2, '1', 'İADE TOPLAMI', TUTAR, 0 FROM BELGE WHERE TIP = 2
    UNION ALL SELECT 4, 3, '2', 'İPTAL FİŞİ ADEDİ : ' || ADET, 0, ADET FROM BELGE WHERE TIP = 3
    UNION ALL SELECT 4, 4, '1', 'İPTAL TOPLAMI', TUTAR, 0 FROM BELGE WHERE TIP = 3
    UNION ALL SELECT 5, 0, '0', 'KASA HAREKETLERİ', 0, 0
    UNION ALL SELECT 5, TIP, '1', CASE TIP WHEN 4 THEN 'KASA GİRİŞ' WHEN 5 THEN 'KASA ÇIKIŞ'
                                           WHEN 6 THEN 'TAHSİLAT' ELSE 'ÖDEME' END, TUTAR, 0
        FROM BELGE WHERE TIP >= 4
    UNION ALL SELECT 6, 0, '0', 'GENEL TOPLAM', 0, 0
    UNION ALL SELECT 6, 1, '1', 'NET SATIŞ',
        (SELECT TUTAR FROM BELGE WHERE TIP = 0) - (SELECT TUTAR FROM BELGE WHERE TIP = 2), 0
)
SELECT R.TIP, R.ACIKLAMA, R.TUTAR, R.ADET,
       CASE WHEN @TIP = 'Z' THEN 'Z RAPORU' ELSE 'X RAPORU' END AS RAPORADI,
       printf('%04d', (SELECT COUNT(*) FROM TBL_POS_XZ_LOG L
                        WHERE L.TIP = @TIP AND L.KASANO = D.KASANO AND substr(L.TARIH, 1, 19) < D.SON
                          AND (@TIP = 'Z' OR D.ILK IS NULL OR substr(L.TARIH, 1, 19) > D.ILK)) + 1) AS ZNO,
       printf('%03d', D.KASANO) AS KASANO, @KASIYERADI AS KASIYERADI,
       IFNULL(strftime('%d.%m.%Y %H:%M:%S', D.ILK), '') AS ILKTARIH,
       strftime('%d.%m.%Y %H:%M:%S', D.SON) AS SONTARIH,
       (SELECT VALUE FROM TBL_SETTINGS WHERE NAME = 'ISLETMEADI') AS ISLETMEADI
  FROM SATIRLAR R, DONEM D
 ORDER BY R.BOLUM, R.SIRA;
