-- The day's rates of one currency from the central bank's bulletin. @TARIH is the bulletin day
-- (a date-time; its time of day is dropped); a second run for the same day replaces that day's row.
-- @TARIH DATETIME
-- @DOVIZID INTEGER
-- @DOVIZALIS MONEY = 0
-- @DOVIZSATIS MONEY = 0
-- @EFEKTIFALIS MONEY = 0
-- @EFEKTIFSATIS MONEY = 0
INSERT INTO TBL_DOVIZ_KUR (DOVIZID, TARIH, DOVIZALIS, DOVIZSATIS, EFEKTIFALIS, EFEKTIFSATIS, LASTUPDATE)
VALUES (@DOVIZID, date(@TARIH) || ' 00:00:00.000', @DOVIZALIS, @DOVIZSATIS, @EFEKTIFALIS, @EFEKTIFSATIS, GETDATE())
ON CONFLICT (DOVIZID, TARIH) DO UPDATE SET
    DOVIZALIS = excluded.DOVIZALIS,
    DOVIZSATIS = excluded.DOVIZSATIS,
    EFEKTIFALIS = excluded.EFEKTIFALIS,
    EFEKTIFSATIS = excluded.EFEKTIFSATIS,
    LASTUPDATE = excluded.LASTUPDATE;
