-- Stock left today of a product under daily stock tracking: today's warehouse entries less
-- what today's stored receipts and invoices sold (returns give back), less the quantity still
-- on the open receipt (@KAYDEDILMEMISMIKTAR). A stored line's MIKTAR is its quantity times its
-- portion already, and a void's copy has it negated, so the pair counts for nothing.
-- @PLUNO INTEGER
-- @KAYDEDILMEMISMIKTAR FLOAT = 0
SELECT IFNULL((SELECT SUM(G.MIKTAR)
                 FROM TBL_DEPO_GIRIS G
                 JOIN TBL_STOK_MAIN S ON S.ID = G.STOKID
                WHERE S.PLUNO = @PLUNO AND date(G.TARIH) = date(GETDATE())), 0)
       - IFNULL((SELECT SUM(CASE WHEN M.TIP = 2 THEN -1 ELSE 1 END * D.MIKTAR)
                   FROM TBL_POS_FIS_DETAY D
                   JOIN TBL_POS_FIS_MAIN M ON M.ID = D.FISID
                  WHERE D.PLUNO = @PLUNO AND M.TIP IN (0, 1, 2) AND date(M.TARIH) = date(GETDATE())), 0)
       - IFNULL(@KAYDEDILMEMISMIKTAR, 0) AS KALANMIKTAR;
