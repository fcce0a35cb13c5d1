-- Pages of the bill-screen buttons: one per product group and one of commands; 8-15 hidden.
INSERT INTO TBL_ADISYON_MENU (SIRANO, MENU, VISIBLE) VALUES
    (1, 'SICAK İÇECEK', 1),
    (2, 'SOĞUK İÇECEK', 1),
    (3, 'KAHVALTI', 1),
    (4, 'ÇORBA', 1),
    (5, 'ANA YEMEK', 1),
    (6, 'TATLI', 1),
    (7, 'İŞLEMLER', 1),
    (8, 'MENÜ 8', 0),
    (9, 'MENÜ 9', 0),
    (10, 'MENÜ 10', 0),
    (11, 'MENÜ 11', 0),
    (12, 'MENÜ 12', 0),
    (13, 'MENÜ 13', 0),
    (14, 'MENÜ 14', 0),
    (15, 'MENÜ 15', 0);

-- Buttons. TIP 'U' sells BARKOD (weighed products by their scale code, so that they are
-- weighed), 'G' opens a group whose buttons name it in ADISYONDETAYID, 'A' goes back to the
-- page. FIYAT 0 shows the product's own price.
INSERT INTO TBL_ADISYON_MENU_DETAY (ID, ADISYONDETAYID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP, FIYAT) VALUES
    (1, NULL, 1, 1, '101', 'Çay', 'U', 0),
    (2, NULL, 1, 2, '102', 'Fincan Çay', 'U', 0),
    (3, NULL, 1, 3, '103', 'Türk Kahvesi', 'U', 0),
    (4, NULL, 1, 4, '104', 'Filtre Kahve', 'U', 0),
    (5, NULL, 1, 5, '105', 'Sahlep', 'U', 0),
    (6, NULL, 1, 6, '106', 'Ihlamur', 'U', 0),
    (7, NULL, 1, 7, '107', 'Sıcak Çikolata', 'U', 0),
    (8, NULL, 1, 8, '108', 'Latte', 'U', 0),
    (9, NULL, 2, 1, '201', 'Su 0,5 L', 'U', 0),
    (10, NULL, 2, 2, '202', 'Maden Suyu', 'U', 0),
    (11, NULL, 2, 3, '203', 'Ayran', 'U', 0),
    (12, NULL, 2, 4, '204', 'Kola 33 cl', 'U', 0),
    (13, NULL, 2, 5, '205', 'Gazoz', 'U', 0),
    (14, NULL, 2, 6, '206', 'Şalgam Suyu', 'U', 0),
    (15, NULL, 2, 7, '207', 'Taze Portakal Suyu', 'U', 0),
    (16, NULL, 2, 8, '208', 'Limonata', 'U', 0),
    (17, NULL, 2, 9, '209', 'Şeftalili Soğuk Çay', 'U', 0),
    (18, NULL, 2, 10, '210', 'Fıçı Bira 50 cl', 'U', 0),
    (19, NULL, 3, 1, '301', 'Serpme Kahvaltı (2 Kişilik)', 'U', 0),
    (20, NULL, 3, 2, '302', 'Kahvaltı Tabağı', 'U', 0),
    (21, NULL, 3, 3, '303', 'Menemen', 'U', 0),
    (22, NULL, 3, 4, '304', 'Sucuklu Yumurta', 'U', 0),
    (23, NULL, 3, 5, '305', 'Peynirli Omlet', 'U', 0),
    (24, NULL, 3, 6, '306', 'Simit', 'U', 0),
    (25, NULL, 3, 7, '307', 'Ekmek', 'U', 0),
    (26, NULL, 3, 8, '308', 'Peynirli Gözleme', 'U', 0),
    (27, NULL, 4, 1, '401', 'Mercimek Çorbası', 'U', 0),
    (28, NULL, 4, 2, '402', 'Ezogelin Çorbası', 'U', 0),
    (29, NULL, 4, 3, '403', 'İşkembe Çorbası', 'U', 0),
    (30, NULL, 4, 4, '404', 'Yayla Çorbası', 'U', 0),
    (31, NULL, 5, 1, NULL, 'KEBAPLAR', 'G', 0),
    (32, 31, 5, 1, '501', 'Adana Kebap', 'U', 0),
    (33, 31, 5, 2, '502', 'Urfa Kebap', 'U', 0),
    (34, 31, 5, 3, '503', 'İskender Kebap', 'U', 0),
    (35, 31, 5, 4, '504', 'Izgara Köfte', 'U', 0),
    (36, 31, 5, 5, '505', 'Tavuk Şiş', 'U', 0),
    (37, 31, 5, 6, '506', 'Kuzu Şiş', 'U', 0),
    (38, 31, 5, 7, NULL, 'GERİ', 'A', 0),
    (39, NULL, 5, 2, '507', 'Lahmacun', 'U', 0),
    (40, NULL, 5, 3, '508', 'Kıymalı Pide', 'U', 0),
    (41, NULL, 5, 4, '509', 'Kaşarlı Pide', 'U', 0),
    (42, NULL, 5, 5, '510', 'Mantı', 'U', 0),
    (43, NULL, 5, 6, '511', 'Karnıyarık', 'U', 0),
    (44, NULL, 5, 7, '512', 'Hünkâr Beğendi', 'U', 0),
    (45, NULL, 5, 8, '513', 'Çoban Salata', 'U', 0),
    (46, NULL, 5, 9, '514', 'Mevsim Salata', 'U', 0),
    (47, NULL, 5, 10, '515', 'Pilav Üstü Tavuk Döner', 'U', 0),
    (48, NULL, 6, 1, '601', 'Künefe', 'U', 0),
    (49, NULL, 6, 2, '602', 'Sütlaç', 'U', 0),
    (50, NULL, 6, 3, '603', 'Kazandibi', 'U', 0),
    (51, NULL, 6, 4, '604', 'Trileçe', 'U', 0),
    (52, NULL, 6, 5, '2700605', 'Fıstıklı Baklava (kg)', 'U', 0),
    (53, NULL, 6, 6, '2700606', 'Cevizli Baklava (kg)', 'U', 0),
    (54, NULL, 6, 7, '2700607', 'Antep Fıstıklı Lokum (kg)', 'U', 0),
    (55, NULL, 6, 8, '608', 'Porsiyon Baklava (4 Dilim)', 'U', 0),
    (56, NULL, 6, 9, '609', 'Dondurma (Top)', 'U', 0),
    (57, NULL, 7, 1, 'CEKMECEAC', 'ÇEKMECE AÇ', 'U', 0),
    (58, NULL, 7, 2, 'CARIKART', 'MÜŞTERİ TANIMLAMA', 'U', 0),
    (59, NULL, 7, 3, 'BEKLETME', 'ÜRÜN BEKLETME', 'U', 0),
    (60, NULL, 7, 4, 'BEKLETMELISTESI', 'BEKLETME LİSTESİ', 'U', 0),
    (61, NULL, 7, 5, 'YUVARLAMA', 'YUVARLAMA İŞLEMİ', 'U', 0),
    (62, NULL, 7, 6, 'BAHSIS', 'Bahşiş', 'U', 0);

-- A breakfast menu sold at its own price (its items share it), half portions, and the
-- pictures of the pages (drawn into the picture folder by the demo maker).
INSERT INTO TBL_ADISYON_MENU_DETAY (ID, ADISYONDETAYID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP, FIYAT) VALUES
    (63, NULL, 3, 9, NULL, 'KAHVALTI MENÜSÜ', 'M', 330),
    (64, 63, 3, 1, '302', 'Kahvaltı Tabağı', 'U', 0),
    (65, 63, 3, 2, '306', 'Simit', 'U', 0),
    (66, 63, 3, 3, '101', 'Çay', 'U', 0),
    (67, NULL, 7, 7, '0,5', 'YARIM PORSİYON', 'P', 0);
UPDATE TBL_ADISYON_MENU_DETAY SET RESIM = CASE
        WHEN ID = 31 OR ADISYONDETAYID = 31 THEN 'kebap.png'
        WHEN MENUSIRANO = 1 THEN 'sicak.png'
        WHEN MENUSIRANO = 2 THEN 'soguk.png'
        WHEN MENUSIRANO = 3 THEN 'kahvalti.png'
        WHEN MENUSIRANO = 4 THEN 'corba.png'
        WHEN MENUSIRANO = 5 THEN 'yemek.png'
        WHEN MENUSIRANO = 6 THEN 'tatli.png'
    END
 WHERE TIP IN ('U', 'G', 'M') AND MENUSIRANO BETWEEN 1 AND 6;
