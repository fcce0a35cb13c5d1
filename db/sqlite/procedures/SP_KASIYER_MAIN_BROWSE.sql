-- Every cashier of the branch with its id, by number.
SELECT ID, KASIYERNO, KASIYERADI, AKTIF FROM TBL_KASIYER_MAIN ORDER BY KASIYERNO;
