-- One mailbox alias of a registered e-invoice taxpayer. A page of the register may be sent again
-- after a failed refresh, so an alias already held is brought up to date instead of repeated.
-- @ALIAS TEXT
-- @CREATEDATE DATETIME
-- @IDENTIFIER TEXT
-- @TITLE TEXT
-- @TYPE TEXT
INSERT INTO TBL_CARI_EFATURA_STATUS (IDENTIFIER, ALIAS, TITLE, TYPE, CREATEDATE)
VALUES (@IDENTIFIER, @ALIAS, @TITLE, @TYPE, @CREATEDATE)
ON CONFLICT (IDENTIFIER, ALIAS) DO UPDATE SET TITLE = excluded.TITLE, TYPE = excluded.TYPE,
                                              CREATEDATE = excluded.CREATEDATE;
