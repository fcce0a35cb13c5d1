-- Stand-in: two files, the first of two lines (the second ends in NULL), the second of one.
-- @SUBEID INTEGER
SELECT 'PRM01.TXT' AS FILENAME;
SELECT '1' AS SIRA, 'Çay 2 al 1 öde' AS ACIKLAMA UNION ALL SELECT '2', NULL;
SELECT 'PRM02.TXT' AS FILENAME;
SELECT 'X' AS KOD;
