-- The id of a form of the form table, by name (no row when the form is unknown).
-- @FORMADI TEXT
SELECT ID, FORMADI FROM TBL_FORMS WHERE FORMADI = @FORMADI;
