-- The customer a caller is, by any number of any of its addresses. @TELEFON is the caller's
-- number as the till normalises it: its last ten digits, or a local number of seven. Stored
-- numbers are compared digits only (TELEFONARAMA): a ten-digit number matches a stored number
-- that ends with it ("0216 111 22 33" and "+90 216 111 22 33" alike), a seven-digit number only
-- the same seven digits. Active customers come first.
-- @TELEFON TEXT
SELECT C.ID AS CARIID, C.CARIKODU, C.CARIADI, C.BAKIYE
  FROM TBL_CARI_MAIN C
 WHERE length(@TELEFON) IN (7, 10)
   AND EXISTS (SELECT 1 FROM TBL_CARI_ADRES A
                WHERE A.CARIID = C.ID
                  AND CASE length(@TELEFON)
                          WHEN 10 THEN instr(A.TELEFONARAMA, @TELEFON || ',') > 0
                          ELSE instr(',' || A.TELEFONARAMA, ',' || @TELEFON || ',') > 0
                      END)
 ORDER BY C.AKTIF DESC, C.ID;
