-- The small shop beside the café: packaged goods scanned by their EAN codes, delicatessen sold
-- by weight from the scale's labels, and the morning's delivery for the daily stock count.
INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI, KARYUZDE) VALUES (8, 8, 'Market', 0);

INSERT INTO TBL_STOK_REYON (ID, REYONADI) VALUES (6, 'MARKET');

-- TARTILI 'E': weighed at the counter scale, priced per kilogram.
INSERT INTO TBL_STOK_MAIN
    (ID, STOKKODU, STOKADI, KISAADI, GRUPID, REYONID, BIRIM1, TOPTANKDV, PERAKENDEKDV, DEPTNO,
     PLUNO, TARTILI)
VALUES
    (58, 'STK1001', 'Süt 1 L', 'Süt', 8, 6, 'ADET', 1, 1, 1, 1001, 'H'),
    (59, 'STK1002', 'Yumurta (10''lu)', 'Yumurta', 8, 6, 'ADET', 1, 1, 1, 1002, 'H'),
    (60, 'STK1003', 'Makarna 500 g', 'Makarna', 8, 6, 'ADET', 1, 1, 1, 1003, 'H'),
    (61, 'STK1004', 'Baldo Pirinç 1 kg', 'Pirinç', 8, 6, 'ADET', 1, 1, 1, 1004, 'H'),
    (62, 'STK1005', 'Zeytinyağı 1 L', 'Zeytinyağı', 8, 6, 'ADET', 1, 1, 1, 1005, 'H'),
    (63, 'STK1006', 'Sütlü Çikolata 80 g', 'Çikolata', 8, 6, 'ADET', 10, 10, 2, 1006, 'H'),
    (64, 'STK1007', 'Patates Cipsi 150 g', 'Cips', 8, 6, 'ADET', 10, 10, 2, 1007, 'H'),
    (65, 'STK1008', 'Beyaz Peynir (kg)', 'Beyaz Peynir', 8, 6, 'KG', 1, 1, 1, 1008, 'E'),
    (66, 'STK1009', 'Tulum Peyniri (kg)', 'Tulum Peyniri', 8, 6, 'KG', 1, 1, 1, 1009, 'E'),
    (67, 'STK1010', 'Siyah Zeytin (kg)', 'Siyah Zeytin', 8, 6, 'KG', 1, 1, 1, 1010, 'E'),
    (68, 'STK1011', 'Domates (kg)', 'Domates', 8, 6, 'KG', 1, 1, 1, 1011, 'E');

-- The PLU number for every product; the EAN code of the packaged goods; the label code of the
-- scale (prefix 27 and the 5-digit PLU; the label adds 5 digits of grams and a check digit)
-- for the weighed ones.
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) VALUES
    (58, '1001', 'ADET', 1),
    (58, '8699999010019', 'ADET', 1),
    (59, '1002', 'ADET', 1),
    (59, '8699999010026', 'ADET', 1),
    (60, '1003', 'ADET', 1),
    (60, '8699999010033', 'ADET', 1),
    (61, '1004', 'ADET', 1),
    (61, '8699999010040', 'ADET', 1),
    (62, '1005', 'ADET', 1),
    (62, '8699999010057', 'ADET', 1),
    (63, '1006', 'ADET', 1),
    (63, '8699999010064', 'ADET', 1),
    (64, '1007', 'ADET', 1),
    (64, '8699999010071', 'ADET', 1),
    (65, '1008', 'KG', 1),
    (65, '2701008', 'KG', 1),
    (66, '1009', 'KG', 1),
    (66, '2701009', 'KG', 1),
    (67, '1010', 'KG', 1),
    (67, '2701010', 'KG', 1),
    (68, '1011', 'KG', 1),
    (68, '2701011', 'KG', 1);

-- Prices per price type: 1 purchase, 2 counter, 3 tables, 4 delivery.
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) VALUES
    (58, 1, 28), (58, 2, 38.5), (58, 3, 38.5), (58, 4, 38.5),  -- Süt 1 L
    (59, 1, 52), (59, 2, 69.9), (59, 3, 69.9), (59, 4, 69.9),  -- Yumurta (10'lu)
    (60, 1, 18), (60, 2, 24.75), (60, 3, 24.75), (60, 4, 24.75),  -- Makarna 500 g
    (61, 1, 62), (61, 2, 84.9), (61, 3, 84.9), (61, 4, 84.9),  -- Baldo Pirinç 1 kg
    (62, 1, 290), (62, 2, 389.9), (62, 3, 389.9), (62, 4, 389.9),  -- Zeytinyağı 1 L
    (63, 1, 24), (63, 2, 35), (63, 3, 35), (63, 4, 35),  -- Sütlü Çikolata 80 g
    (64, 1, 31), (64, 2, 45), (64, 3, 45), (64, 4, 45),  -- Patates Cipsi 150 g
    (65, 1, 210), (65, 2, 280), (65, 3, 280), (65, 4, 280),  -- Beyaz Peynir (kg)
    (66, 1, 330), (66, 2, 420), (66, 3, 420), (66, 4, 420),  -- Tulum Peyniri (kg)
    (67, 1, 150), (67, 2, 220), (67, 3, 220), (67, 4, 220),  -- Siyah Zeytin (kg)
    (68, 1, 18), (68, 2, 29.9), (68, 3, 29.9), (68, 4, 29.9);  -- Domates (kg)

-- The morning's delivery of the day the demo was made. With the daily balance of warehouse
-- entries on ([SETTINGS] DEPOGIRISBAKIYE), the till sells a product while what came in today
-- is more than what today's receipts sold.
INSERT INTO TBL_DEPO_GIRIS (TARIH, STOKID, MIKTAR)
SELECT strftime('%Y-%m-%d 07:30:00.000', 'now', 'localtime'), ID, MIKTAR
  FROM (SELECT 58 AS ID, 24 AS MIKTAR UNION ALL SELECT 59, 10 UNION ALL SELECT 60, 30
        UNION ALL SELECT 61, 12 UNION ALL SELECT 62, 12 UNION ALL SELECT 63, 40
        UNION ALL SELECT 64, 20 UNION ALL SELECT 65, 8 UNION ALL SELECT 66, 5
        UNION ALL SELECT 67, 6 UNION ALL SELECT 68, 15);

-- A button on the breakfast page that rings a simit and a tea with one touch: a multi-item
-- code, each item a code, "*" and a quantity, the items separated by double quotes.
INSERT INTO TBL_ADISYON_MENU_DETAY (ID, ADISYONDETAYID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP, FIYAT, RESIM)
VALUES (68, NULL, 3, 10, '306*1"101*1', 'SİMİT + ÇAY', 'U', 0, 'kahvalti.png');
