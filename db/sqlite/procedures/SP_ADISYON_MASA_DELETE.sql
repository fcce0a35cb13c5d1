-- Removes tables: one by @ID; all of a section by @BOLUMID; with @ID and @BOLUMADI only when the
-- table lies in the section of that name (the tables opened by hand lie in 'BOLUM').
-- @ID INTEGER
-- @BOLUMID INTEGER
-- @BOLUMADI TEXT
DELETE FROM TBL_ADISYON_MASA
 WHERE (@ID IS NOT NULL AND ID = @ID
        AND (@BOLUMADI IS NULL
             OR BOLUMID IN (SELECT B.ID FROM TBL_ADISYON_BOLUM B WHERE B.BOLUMADI = @BOLUMADI)))
    OR (@ID IS NULL AND @BOLUMID IS NOT NULL AND BOLUMID = @BOLUMID);
