-- Stand-in: a file that must not be written, since nothing changed.
-- @SUBEID INTEGER
SELECT 'PRM01.TXT' AS FILENAME;
SELECT 'X' AS KOD;
