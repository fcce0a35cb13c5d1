-- Writes one page by its number; a value not given keeps what the page has (a rename sends
-- only the name, show or hide only the visibility). A new page without a name is named after
-- its number.
-- @SIRANO INTEGER
-- @MENU TEXT = NULL
-- @VISIBLE BIT = NULL
INSERT INTO TBL_ADISYON_MENU (SIRANO, MENU, VISIBLE)
VALUES (@SIRANO, IFNULL(@MENU, 'MENÜ ' || @SIRANO), IFNULL(@VISIBLE, 1))
ON CONFLICT (SIRANO) DO UPDATE SET
    MENU = IFNULL(@MENU, MENU),
    VISIBLE = IFNULL(@VISIBLE, VISIBLE);
