-- Demo procedure (a real back office brings its own and its own columns): the lines of one
-- movement file of a till and day, written by the till column by column as they come. Six
-- columns for every kind, amounts with "," and two decimals, quantities with three:
--   HR the paid receipts:       BELGEKODU, TARIH (dd.MM.yyyy HH:mm:ss), TIP, TUTAR, KASIYERKODU, CARIKODU
--   HD the sold lines:          BELGEKODU, SATIRNO, BARKOD, STOKADI, MIKTAR, TUTAR
--   HI the voided lines:        BELGEKODU, SATIRNO, BARKOD, STOKADI, MIKTAR, TUTAR
--   TO the payments:            BELGEKODU, KREDINO, KREDITIPI, TUTAR, DOVIZKODU, DOVIZTUTARI
-- A receipt whose bill was opened again (YENIDENACILDI) is left out: the bill's new receipt
-- counts instead. The day comes as "dd.MM.yyyy" ("yyyy-MM-dd" is taken too).
-- @KASANO INTEGER
-- @TARIH TEXT
-- @TIP TEXT
WITH GUN AS (
    SELECT CASE WHEN @TARIH LIKE '____-__-__%' THEN substr(@TARIH, 1, 10)
                ELSE substr(@TARIH, 7, 4) || '-' || substr(@TARIH, 4, 2) || '-' || substr(@TARIH, 1, 2)
           END AS TARIH
),
FIS AS (
    SELECT F.*
      FROM TBL_POS_FIS_MAIN F
      JOIN GUN ON date(F.TARIH) = GUN.TARIH
     WHERE F.KASANO = @KASANO AND F.ODENDI = 1 AND F.YENIDENACILDI = 0
)
SELECT C1, C2, C3, C4, C5, C6
  FROM (
    SELECT F.ID AS FISID, 0 AS SIRA,
           F.BELGEKODU AS C1,
           strftime('%d.%m.%Y %H:%M:%S', F.TARIH) AS C2,
           CAST(F.TIP AS TEXT) AS C3,
           replace(printf('%.2f', F.TUTAR), '.', ',') AS C4,
           F.KASIYERKODU AS C5,
           F.CARIKODU AS C6
      FROM FIS F
     WHERE @TIP = 'HR'
    UNION ALL
    SELECT F.ID, D.SATIRNO,
           F.BELGEKODU, CAST(D.SATIRNO AS TEXT), D.BARKOD, D.STOKADI,
           replace(printf('%.3f', D.MIKTAR), '.', ','),
           replace(printf('%.2f', D.TUTAR), '.', ',')
      FROM FIS F
      JOIN TBL_POS_FIS_DETAY D ON D.FISID = F.ID
     WHERE (@TIP = 'HD' AND D.TIP = 'SAT') OR (@TIP = 'HI' AND D.TIP = 'IPT')
    UNION ALL
    SELECT F.ID, O.ID,
           F.BELGEKODU, CAST(O.KREDINO AS TEXT), O.KREDITIPI,
           replace(printf('%.2f', -O.TUTAR), '.', ','),
           O.DOVIZKODU,
           replace(printf('%.2f', O.DOVIZTUTARI), '.', ',')
      FROM FIS F
      JOIN TBL_POS_FIS_ODEME O ON O.FISID = F.ID
     WHERE @TIP = 'TO'
  )
 ORDER BY FISID, SIRA;
