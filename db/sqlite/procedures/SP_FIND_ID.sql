-- Moving through the customers by id: 'C' the current one (when it still exists), 'F' the
-- first, 'P' the one before @CURRENTID, 'N' the one after it, 'L' the last. ID 0 when there is
-- none; RECORDCOUNT counts every customer. Only TBL_CARI_MAIN is browsed this way.
-- @CURRENTID INTEGER = 0
-- @TABLENAME TEXT
-- @NEXTPRIOR TEXT
SELECT (SELECT COUNT(*) FROM TBL_CARI_MAIN) AS RECORDCOUNT,
       IFNULL(CASE @NEXTPRIOR
                  WHEN 'C' THEN (SELECT ID FROM TBL_CARI_MAIN WHERE ID = @CURRENTID)
                  WHEN 'F' THEN (SELECT MIN(ID) FROM TBL_CARI_MAIN)
                  WHEN 'P' THEN (SELECT MAX(ID) FROM TBL_CARI_MAIN WHERE ID < @CURRENTID)
                  WHEN 'N' THEN (SELECT MIN(ID) FROM TBL_CARI_MAIN WHERE ID > @CURRENTID)
                  WHEN 'L' THEN (SELECT MAX(ID) FROM TBL_CARI_MAIN)
              END, 0) AS ID
 WHERE @TABLENAME = 'TBL_CARI_MAIN';
