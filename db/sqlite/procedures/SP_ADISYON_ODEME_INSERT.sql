-- One part payment of a bill, its amount as the receipt holds it (negative).
-- @ADISYONID INTEGER
-- @KREDINO INTEGER = 0
-- @TUTAR MONEY = 0
INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR, TARIH) VALUES (@ADISYONID, @KREDINO, @TUTAR, GETDATE());
