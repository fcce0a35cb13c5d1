-- A back-office setting permission by name (every one without a name).
-- @NAME TEXT
SELECT ID, NAME, DESCRIPTION
  FROM TBL_USER_SETTINGS
 WHERE @NAME IS NULL OR NAME = @NAME
 ORDER BY ID;
