-- Settings held in the database, one row per name.
-- @NAME TEXT
SELECT NAME, VALUE FROM TBL_SETTINGS WHERE @NAME IS NULL OR NAME = @NAME;
