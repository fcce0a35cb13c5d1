-- Report data set of "GUNSONUADISYON.FR3": the table bills and counter sales of a date range
-- (both ends inclusive, to the second), one row per report line, for the till @KASANO (0: every
-- till).
--   TIP '0' a heading, '1' a line with an amount (TUTAR), '2' a count with its amount (ADET,
--   TUTAR), '3' a count alone (ADET).
--   Closed bills are the bills paid by a stored sale receipt or invoice in the range (by closing
--   time), with their guests and total; counter sales are the sale receipts and invoices of the
--   range that closed no bill; the payments of both by payment type, as stored (cash already net
--   of its change); bills cancelled in the range, voided or closed by a cancellation or return
--   document (by closing time: such a bill was not sold, and what its document "paid" is no money
--   taken); the bills open now. GENEL TOPLAM is closed bills plus counter sales.
--   Every row also carries ILKTARIH, SONTARIH ("dd.mm.yyyy hh:nn:ss"), KASANO and ISLETMEADI for the header.
-- @KASANO INTEGER = 0
-- @ILKTARIH DATETIME
-- @SONTARIH DATETIME
WITH DONEM AS (
    SELECT IFNULL(@KASANO, 0) AS KASANO, substr(@ILKTARIH, 1, 19) AS ILK, substr(@SONTARIH, 1, 19) AS SON
),
FIS AS (
    SELECT F.ID, F.TUTAR,
           EXISTS (SELECT 1 FROM TBL_ADISYON_MAIN A WHERE A.FISID = F.ID) AS ADISYONLU
      FROM TBL_POS_FIS_MAIN F, DONEM D
     WHERE F.TIP IN (0, 1) AND (D.KASANO = 0 OR F.KASANO = D.KASANO)
       AND substr(F.TARIH, 1, 19) BETWEEN D.ILK AND D.SON
),
KAPANAN AS (
    SELECT A.ID, A.KISISAYISI, A.TUTAR, A.FISID, F.TIP AS FISTIPI
      FROM TBL_ADISYON_MAIN A
      JOIN TBL_POS_FIS_MAIN F ON F.ID = A.FISID
      JOIN DONEM D
     WHERE A.ISIPTAL = 0 AND A.BELGETIPI <> 88
       AND (D.KASANO = 0 OR A.KASANO = D.KASANO)
       AND substr(IFNULL(A.KAPANISTARIHI, A.TARIH), 1, 19) BETWEEN D.ILK AND D.SON
),
KAPALI AS (SELECT ID, KISISAYISI, TUTAR, FISID FROM KAPANAN WHERE FISTIPI IN (0, 1)),
IPTAL AS (
    SELECT A.ID, A.TUTAR
      FROM TBL_ADISYON_MAIN A, DONEM D
     WHERE A.ISIPTAL = 1 AND (D.KASANO = 0 OR A.KASANO = D.KASANO)
       AND substr(IFNULL(A.CHANGEDATE, A.TARIH), 1, 19) BETWEEN D.ILK AND D.SON
    UNION ALL
    SELECT ID, TUTAR FROM KAPANAN WHERE FISTIPI IN (2, 3)
),
ACIK AS (
    SELECT A.ID, A.TUTAR
      FROM TBL_ADISYON_MAIN A, DONEM D
     WHERE A.BELGETIPI = 9 AND A.ISIPTAL = 0 AND A.FISID IS NULL
       AND (D.KASANO = 0 OR A.KASANO = D.KASANO)
),
ODEMEFIS AS (
    SELECT FISID AS ID FROM KAPALI
    UNION SELECT ID FROM FIS WHERE ADISYONLU = 0
),
ODEME AS (
    SELECT O.KREDINO,
           UPPER(IFNULL(MAX(NULLIF(O.KREDITIPI, '')), IFNULL(MAX(K.ACIKLAMA), 'NAKİT'))) AS ADI,
           SUM(ABS(O.TUTAR)) AS TUTAR
      FROM TBL_POS_FIS_ODEME O
      LEFT JOIN TBL_POS_KREDI K ON K.KREDINO = O.KREDINO
     WHERE O.FISID IN (SELECT ID FROM ODEMEFIS)
     GROUP BY O.KREDINO
),
SATIRLAR (BOLUM, SIRA, TIP, ACIKLAMA, ADET, TUTAR) AS (
    SELECT 1, 0, '0', 'ADİSYONLAR', 0, 0
    UNION ALL SELECT 1, 1, '2', 'KAPANAN ADİSYON', COUNT(*), IFNULL(SUM(TUTAR), 0) FROM KAPALI
    UNION ALL SELECT 1, 2, '3', 'KİŞİ SAYISI', IFNULL(SUM(KISISAYISI), 0), 0 FROM KAPALI
    UNION ALL SELECT 1, 3, '2', 'İPTAL EDİLEN ADİSYON', COUNT(*), IFNULL(SUM(TUTAR), 0) FROM IPTAL
    UNION ALL SELECT 1, 4, '2', 'AÇIK ADİSYON', COUNT(*), IFNULL(SUM(TUTAR), 0) FROM ACIK
    UNION ALL SELECT 2, 0, '0', 'TEZGAH SATIŞLARI', 0, 0
    UNION ALL SELECT 2, 1, '2', 'TEZGAH FİŞİ', COUNT(*), IFNULL(SUM(TUTAR), 0) FROM FIS WHERE ADISYONLU = 0
    UNION ALL SELECT 3, 0, '0', 'ÖDEMELER', 0, 0
    UNION ALL SELECT 3, 1 + KREDINO, '1', ADI, 0, TUTAR FROM ODEME
    UNION ALL SELECT 4, 0, '0', 'GENEL TOPLAM', 0, 0
    UNION ALL SELECT 4, 1, '1', 'TOPLAM SATIŞ', 0,
        IFNULL((SELECT SUM(TUTAR) FROM KAPALI), 0) + IFNULL((SELECT SUM(TUTAR) FROM FIS WHERE ADISYONLU = 0), 0)
)
SELECT R.TIP, R.ACIKLAMA, R.ADET, R.TUTAR, strftime('%d.%m.%Y %H:%M:%S', D.ILK) AS ILKTARIH, strftime('%d.%m.%Y %H:%M:%S', D.SON) AS SONTARIH,
       CASE WHEN D.KASANO = 0 THEN 'TÜMÜ' ELSE printf('%03d', D.KASANO) END AS KASANO,
       (SELECT VALUE FROM TBL_SETTINGS WHERE NAME = 'ISLETMEADI') AS ISLETMEADI
  FROM SATIRLAR R, DONEM D
 ORDER BY R.BOLUM, R.SIRA;
