-- The till's X and Z records of the days from @ILKTARIH to @SONTARIH (whole days), before a
-- rebuild of the range.
-- @KASANO TEXT
-- @ILKTARIH DATETIME
-- @SONTARIH DATETIME
DELETE FROM TBL_POS_XZ_LOG
 WHERE KASANO = CAST(@KASANO AS INTEGER)
   AND date(TARIH) BETWEEN date(@ILKTARIH) AND date(@SONTARIH);
