-- The highest running number among the stored documents' 16-character e-document numbers that
-- begin with the series and year given (the first seven characters); SONNO is 0 when none does.
-- @ONEK TEXT
SELECT IFNULL(MAX(CAST(substr(EFATURAKODU, 8) AS INTEGER)), 0) AS SONNO
  FROM TBL_POS_FIS_MAIN
 WHERE length(EFATURAKODU) = 16 AND substr(EFATURAKODU, 1, 7) = @ONEK;
