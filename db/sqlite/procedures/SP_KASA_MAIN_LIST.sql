-- The till of a till code (the till number padded to 3 digits, "003"), with its branch.
-- @KASAKODU TEXT
SELECT ID, KASAKODU, SUBEID, ACIKLAMA
  FROM TBL_KASA_MAIN
 WHERE KASAKODU = @KASAKODU;
