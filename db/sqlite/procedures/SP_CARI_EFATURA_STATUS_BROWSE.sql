-- The e-invoice mailboxes registered for a tax number, one row per mailbox (oldest first). No
-- row: the customer is not an e-invoice user.
-- @IDENTIFIER TEXT
SELECT ALIAS, TYPE, TITLE, IDENTIFIER
  FROM TBL_CARI_EFATURA_STATUS
 WHERE IDENTIFIER = @IDENTIFIER
 ORDER BY ID;
