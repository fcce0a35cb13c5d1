-- The pages of the sales screen's shortcut buttons, in page order.
SELECT SIRANO, MENU, VISIBLE FROM TBL_ADISYON_MENU ORDER BY SIRANO;
