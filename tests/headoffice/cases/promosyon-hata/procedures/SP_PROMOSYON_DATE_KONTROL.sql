-- Stand-in: a back office whose change check fails (its table is missing).
-- @TARIH DATETIME
SELECT COUNT(*) AS ADET FROM TBL_PROMOSYON_MISSING WHERE CHANGEDATE > @TARIH;
