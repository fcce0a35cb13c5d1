-- Stand-in: the branch has movements of tills 7 and 12 on every day; till 1234 answers only
-- when it is asked for by its number.
-- @TARIH TEXT
-- @KASANO INTEGER
WITH KASALAR (KASANO) AS (VALUES (7), (12), (1234))
SELECT KASANO
  FROM KASALAR
 WHERE (@KASANO IS NULL AND KASANO <> 1234) OR KASANO = @KASANO
 ORDER BY KASANO;
