-- Stand-in: no file for this branch (the first record set has no rows).
-- @SUBEID INTEGER
SELECT 'PRM01.TXT' AS FILENAME WHERE @SUBEID IS NULL;
SELECT 'X' AS KOD;
