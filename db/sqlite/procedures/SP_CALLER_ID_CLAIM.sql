-- Takes one waiting number for this till: the row is marked handled only if no till has taken
-- it meanwhile. CLAIMED is 1 when this call took it, 0 when another till was first.
-- @ID INTEGER
UPDATE TBL_CALLER_ID SET DURUM = 1 WHERE ID = @ID AND DURUM = 0;
SELECT changes() AS CLAIMED;
