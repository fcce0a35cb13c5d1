-- Queues a bill for the outside print service: @ISLEMTIPI 0 its kitchen tickets, 1 the bill.
-- Queueing a job that is already there resets it (not printed, new waiter and time).
-- @ADISYONID INTEGER
-- @ISPRINT BIT = 0
-- @GARSONADI TEXT
-- @ISLEMTIPI INTEGER = 0
INSERT INTO TBL_ADISYON_PRINT (ADISYONID, ISLEMTIPI, GARSONADI, ISPRINT, TARIH)
VALUES (@ADISYONID, IFNULL(@ISLEMTIPI, 0), @GARSONADI, IFNULL(@ISPRINT, 0), GETDATE())
ON CONFLICT (ADISYONID, ISLEMTIPI) DO UPDATE SET
    GARSONADI = excluded.GARSONADI,
    ISPRINT = excluded.ISPRINT,
    TARIH = excluded.TARIH;
