-- Options of products; ID is the option id (OZELLIKID) bills and receipts keep.
INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT, KATEGORI, COKLUSECIM) VALUES
    (1, 3, 1, 'Sade', 1, 0, 'Şeker', 0),  -- Türk Kahvesi
    (2, 3, 2, 'Az Şekerli', 1, 0, 'Şeker', 0),  -- Türk Kahvesi
    (3, 3, 3, 'Orta', 1, 0, 'Şeker', 0),  -- Türk Kahvesi
    (4, 3, 4, 'Şekerli', 1, 0, 'Şeker', 0),  -- Türk Kahvesi
    (5, 8, 1, 'Laktozsuz Süt', 1, 10, 'Süt', 0),  -- Latte
    (6, 8, 2, 'Badem Sütü', 1, 20, 'Süt', 0),  -- Latte
    (7, 8, 3, 'Ekstra Shot', 1, 25, 'Ekstra', 1),  -- Latte
    (8, 21, 1, 'Kaşarlı', 1, 30, 'Ekstra', 1),  -- Menemen
    (9, 21, 2, 'Sucuklu', 1, 50, 'Ekstra', 1),  -- Menemen
    (10, 21, 3, 'Soğanlı', 1, 0, 'Ekstra', 1),  -- Menemen
    (11, 29, 1, 'Sarımsaklı', 1, 0, 'Sos', 1),  -- İşkembe Çorbası
    (12, 29, 2, 'Sirkeli', 1, 0, 'Sos', 1),  -- İşkembe Çorbası
    (13, 31, 1, 'Acılı', 1, 0, 'Acı', 0),  -- Adana Kebap
    (14, 31, 2, 'Acısız', 1, 0, 'Acı', 0),  -- Adana Kebap
    (15, 31, 3, 'Ekstra Lavaş', 1, 15, 'Ekstra', 1),  -- Adana Kebap
    (16, 34, 1, 'Soğansız', 1, 0, 'Ekstra', 1),  -- Izgara Köfte
    (17, 34, 2, 'Ekstra Kaşar', 1, 30, 'Ekstra', 1),  -- Izgara Köfte
    (18, 46, 1, 'Dondurmalı', 1, 35, 'Ekstra', 0),  -- Künefe
    (19, 46, 2, 'Kaymaklı', 1, 40, 'Ekstra', 0);  -- Künefe

-- Portions: MIKTAR is the factor of a full portion, FIYAT the price of that portion.
INSERT INTO TBL_STOK_PORSIYON (STOKID, MIKTAR, FIYAT, ACIKLAMA) VALUES
    (3, 2, 100, 'Duble'),  -- Türk Kahvesi
    (15, 1.5, 120, 'Büyük Boy'),  -- Taze Portakal Suyu
    (27, 0.5, 70, 'Yarım Porsiyon'),  -- Mercimek Çorbası
    (31, 1.5, 560, 'Bir Buçuk Porsiyon'),  -- Adana Kebap
    (31, 2, 740, 'Duble Porsiyon'),  -- Adana Kebap
    (33, 1.5, 620, 'Bir Buçuk Porsiyon'),  -- İskender Kebap
    (45, 0.5, 150, 'Yarım Porsiyon'),  -- Pilav Üstü Tavuk Döner
    (45, 1.5, 360, 'Bir Buçuk Porsiyon');  -- Pilav Üstü Tavuk Döner

-- Cover charge: 30.00 per person, with the tip and table-fee products.
INSERT INTO TBL_ZENTORIA_KUVER_TANIM
    (ID, KUVERTIPI, TUTARORAN, KUVERSTOKID, BAHSISSTOKID, MASABEDELISTOKID, SERVIS, GRUPTIPI,
     GRUPID, URUNADEDI)
VALUES (1, 2, 30, 55, 56, 57, 0, 0, NULL, 0);  -- KUVER, BAHSIS, MASABEDELI
