-- Cashiers. With a password: the active cashier who has it (the login and the supervisor
-- prompt identify a cashier by the password alone). Without: every cashier (waiter picker).
-- @KASIYERSIFRESI TEXT
SELECT ID, KASIYERNO, KASIYERADI, KASIYERSIFRESI, YETKI, INDIRIMORANI, INDIRIMTUTARI, AKTIF,
       ONLINE, TERMINAL, CREATEDATE, CREATEUSERID, CHANGEDATE, CHANGEUSERID
  FROM TBL_KASIYER_MAIN
 WHERE @KASIYERSIFRESI IS NULL
    OR (KASIYERSIFRESI = @KASIYERSIFRESI AND AKTIF = 1)
 ORDER BY ID;
