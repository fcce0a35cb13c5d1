-- Stand-in: two names that climb out of the data folder, one plain name, and a name left empty.
-- @SUBEID INTEGER
SELECT '../x.txt' AS FILENAME;
SELECT 'a' AS KOD;
SELECT '..\x.txt' AS FILENAME;
SELECT 'b' AS KOD;
SELECT 'OK.TXT' AS FILENAME;
SELECT 'c' AS KOD;
SELECT NULL AS FILENAME;
SELECT 'd' AS KOD;
