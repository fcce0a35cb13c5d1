-- Stand-in: a back office whose procedure fails (its table is missing).
-- @KASANO INTEGER
-- @TARIH TEXT
-- @TIP TEXT
SELECT * FROM TBL_BACK_OFFICE_MISSING WHERE KASANO = @KASANO;
