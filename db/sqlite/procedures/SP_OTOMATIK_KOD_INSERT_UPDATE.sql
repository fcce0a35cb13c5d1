-- Hands out @BELGEKODU of a series and stores the next number. The number moves on only while
-- the series still stands at @BELGEKODU, so two tills that read the same number cannot both
-- take it: CLAIMED is 1 for the one that did, 0 for the other. A series not stored yet is
-- made with the given values.
-- @ID INTEGER
-- @FORMID INTEGER
-- @USERIDS INTEGER
-- @SERI TEXT
-- @BELGEKODU TEXT
-- @UZUNLUK INTEGER
INSERT INTO TBL_OTOMATIK_KOD (FORMID, USERID, BELGESERI, BELGEKODU, UZUNLUK)
VALUES (@FORMID, @USERIDS, @SERI, CAST(@BELGEKODU AS INTEGER) + 1, @UZUNLUK)
    ON CONFLICT (FORMID, USERID)
    DO UPDATE SET BELGESERI = excluded.BELGESERI, BELGEKODU = excluded.BELGEKODU, UZUNLUK = excluded.UZUNLUK
 WHERE TBL_OTOMATIK_KOD.BELGEKODU = CAST(@BELGEKODU AS INTEGER);
SELECT changes() AS CLAIMED;
