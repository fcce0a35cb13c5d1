-- One line of a parked receipt under its parking code, after the lines already parked under it.
-- Its quantity is the line's quantity times its portion.
-- @ISLEMKODU TEXT
-- @ISLEMTARIHI DATETIME
-- @BARKOD TEXT
-- @MIKTAR MONEY = 0
-- @PORSIYON MONEY = 1
INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, ISLEMTARIHI, SIRANO, BARKOD, MIKTAR, PORSIYON)
VALUES (@ISLEMKODU, @ISLEMTARIHI,
        (SELECT IFNULL(MAX(SIRANO), 0) + 1 FROM TBL_ADISYON_BEKLETME WHERE ISLEMKODU = @ISLEMKODU),
        @BARKOD, @MIKTAR, @PORSIYON);
