-- Clears the branch's promotions before the head office's are written again (their lines go
-- with them).
DELETE FROM TBL_POS_PROMOSYON_MAIN;
