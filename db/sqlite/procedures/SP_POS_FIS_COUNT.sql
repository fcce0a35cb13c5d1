-- How many documents this till has stored; the next receipt number is one more.
-- @KASANO INTEGER = 0
SELECT COUNT(*) AS FISCOUNT
  FROM TBL_POS_FIS_MAIN
 WHERE KASANO = @KASANO;
