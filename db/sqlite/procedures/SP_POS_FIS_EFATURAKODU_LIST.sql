-- The highest running number among the stored documents' 16-character e-document numbers that
-- begin with the series and year given (the first seven characters); SONNO is 0 when none does.
-- The numbers are zero-padded to a fixed width, so the highest in text order is the highest
-- number, the last entry of the number's index in the range of the prefix.
-- @ONEK TEXT
SELECT IFNULL((SELECT CAST(substr(EFATURAKODU, 8) AS INTEGER)
                 FROM TBL_POS_FIS_MAIN
                WHERE EFATURAKODU > @ONEK AND EFATURAKODU <= @ONEK || '999999999'
                  AND length(EFATURAKODU) = 16
                ORDER BY EFATURAKODU DESC
                LIMIT 1), 0) AS SONNO;
