-- The till with this till code (the till number padded to 3 digits, "001"); no row for an
-- unknown till. SUBEID is the branch the till belongs to.
-- @KASAKODU TEXT
SELECT ID, KASAKODU, SUBEID, ACIKLAMA
  FROM TBL_KASA_MAIN
 WHERE KASAKODU = @KASAKODU;
