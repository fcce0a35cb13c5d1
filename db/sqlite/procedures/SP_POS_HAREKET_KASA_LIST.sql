-- Demo procedure (a real back office brings its own): the tills that stored receipts on a day.
-- The day comes as the till sends it ("dd.MM.yyyy"; "yyyy-MM-dd" is taken too); without a till
-- number every till of the branch is listed. Column: KASANO.
-- @TARIH TEXT
-- @KASANO INTEGER
WITH GUN AS (
    SELECT CASE WHEN @TARIH LIKE '____-__-__%' THEN substr(@TARIH, 1, 10)
                ELSE substr(@TARIH, 7, 4) || '-' || substr(@TARIH, 4, 2) || '-' || substr(@TARIH, 1, 2)
           END AS TARIH
)
SELECT DISTINCT F.KASANO
  FROM TBL_POS_FIS_MAIN F
  JOIN GUN ON date(F.TARIH) = GUN.TARIH
 WHERE F.KASANO IS NOT NULL
   AND (@KASANO IS NULL OR F.KASANO = @KASANO)
 ORDER BY F.KASANO;
