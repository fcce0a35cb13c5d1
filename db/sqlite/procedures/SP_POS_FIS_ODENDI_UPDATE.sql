-- Marks paid the open-account receipts a collection settles (their ids, comma-separated).
-- @FISIDS TEXT
UPDATE TBL_POS_FIS_MAIN SET ODENDI = 1
 WHERE ',' || REPLACE(@FISIDS, ' ', '') || ',' LIKE '%,' || ID || ',%';
