-- A head-office portion of the product @PLUNO, by its factor (a taken-off portion of the same
-- factor comes back with its id).
-- @PLUNO INTEGER
-- @MIKTAR MONEY
-- @FIYAT MONEY = 0
-- @ACIKLAMA TEXT
INSERT INTO TBL_STOK_PORSIYON (STOKID, MIKTAR, FIYAT, ACIKLAMA)
SELECT S.ID, @MIKTAR, IFNULL(@FIYAT, 0), @ACIKLAMA FROM TBL_STOK_MAIN S WHERE S.PLUNO = @PLUNO
ON CONFLICT (STOKID, MIKTAR) DO UPDATE SET FIYAT = excluded.FIYAT, ACIKLAMA = excluded.ACIKLAMA, SILINDI = 0;
