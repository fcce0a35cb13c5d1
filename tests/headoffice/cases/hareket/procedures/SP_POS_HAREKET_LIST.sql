-- Stand-in: the same lines on every day. Till 7 has HR lines, an HI line of blanks only, no HD
-- lines and a TO line with a letter the Turkish code page lacks; tills 12 and 1234 one HR line.
-- @KASANO INTEGER
-- @TARIH TEXT
-- @TIP TEXT
WITH SATIRLAR (KASANO, TIP, SIRA, A, B, C) AS (
    VALUES (7, 'HR', 1, 'Ş1', '12,5', NULL),
           (7, 'HR', 2, 'K', NULL, 'Ğ'),
           (7, 'HI', 1, ' ', NULL, NULL),
           (7, 'TO', 1, 'T1', '100,00', 'NAKİT✓'),
           (12, 'HR', 1, 'X', '1', ''),
           (1234, 'HR', 1, 'Y', NULL, NULL)
)
SELECT A, B, C
  FROM SATIRLAR
 WHERE KASANO = @KASANO AND TIP = @TIP
 ORDER BY SIRA;
