-- A head-office special consumption tax code, by the code.
-- @KOD TEXT
-- @ACIKLAMA TEXT
-- @ORAN MONEY = 0
INSERT INTO TBL_VERGI_KOD (TUR, KOD, ACIKLAMA, ORAN) VALUES ('OTV', @KOD, @ACIKLAMA, IFNULL(@ORAN, 0))
ON CONFLICT (TUR, KOD) DO UPDATE SET ACIKLAMA = excluded.ACIKLAMA, ORAN = excluded.ORAN;
