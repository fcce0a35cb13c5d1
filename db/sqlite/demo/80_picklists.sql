-- Rows to try the pick lists with: more products and customers with Turkish letters, special
-- codes, customers with debts, credits and e-invoice mailboxes, paid and unpaid receipts with
-- their lines and screen lines, reservations and parked receipts. Ids start at 800 (receipts at
-- 80001) so that they never meet the rows of the other demo files.

-- Special codes of products (list 1: kitchen, list 2: menu marks) and of customers (list 1:
-- customer class, list 2: district).
INSERT INTO TBL_OZEL_KOD_STOK (ID, OZELKODNO, OZELKOD) VALUES
    (801, 1, 'IZGARA'),
    (802, 1, 'FIRIN'),
    (803, 1, 'SOĞUK MUTFAK'),
    (804, 1, 'İÇECEK'),
    (805, 2, 'ÇOK SATAN'),
    (806, 2, 'YENİ ÜRÜN'),
    (807, 2, 'ŞEFİN ÖNERİSİ');

INSERT INTO TBL_OZEL_KOD_CARI (ID, OZELKODNO, OZELKOD) VALUES
    (801, 1, 'VIP'),
    (802, 1, 'DÜZENLİ MÜŞTERİ'),
    (803, 1, 'KURUMSAL ANLAŞMALI'),
    (804, 2, 'KADIKÖY'),
    (805, 2, 'ÜSKÜDAR'),
    (806, 2, 'ŞİŞLİ');

INSERT INTO TBL_STOK_MAIN
    (ID, STOKKODU, STOKADI, KISAADI, GRUPID, REYONID, BIRIM1, TOPTANKDV, PERAKENDEKDV, DEPTNO,
     PLUNO, TARTILI, OZELKOD1ID, OZELKOD2ID)
VALUES
    (801, 'STK0801', 'Şiş Köfte', 'Şiş Köfte', 5, 1, 'PORSİYON', 10, 10, 2, 801, 'H', 801, 805),
    (802, 'STK0802', 'İçli Köfte', 'İçli Köfte', 5, 1, 'ADET', 10, 10, 2, 802, 'H', 802, NULL),
    (803, 'STK0803', 'Çiğ Köfte Dürüm', 'Çiğ Köfte', 5, 2, 'ADET', 10, 10, 2, 803, 'H', 803, 806),
    (804, 'STK0804', 'Ispanaklı Börek', 'Ispanaklı Börek', 3, 4, 'PORSİYON', 10, 10, 2, 804, 'H', 802, NULL),
    (805, 'STK0805', 'Su Böreği', 'Su Böreği', 3, 4, 'PORSİYON', 10, 10, 2, 805, 'H', 802, 805),
    (806, 'STK0806', 'Kaşarlı Tost', 'Kaşarlı Tost', 3, 1, 'ADET', 10, 10, 2, 806, 'H', NULL, NULL),
    (807, 'STK0807', 'Ayvalık Tostu', 'Ayvalık Tostu', 3, 1, 'ADET', 10, 10, 2, 807, 'H', NULL, 806),
    (808, 'STK0808', 'Patlıcan Kebabı', 'Patlıcan Kebabı', 5, 1, 'PORSİYON', 10, 10, 2, 808, 'H', 801, 807),
    (809, 'STK0809', 'Kuru Fasulye', 'Kuru Fasulye', 5, 1, 'PORSİYON', 10, 10, 2, 809, 'H', NULL, NULL),
    (810, 'STK0810', 'Şehriyeli Pirinç Pilavı', 'Pilav', 5, 1, 'PORSİYON', 10, 10, 2, 810, 'H', NULL, NULL),
    (811, 'STK0811', 'Cacık', 'Cacık', 5, 2, 'PORSİYON', 10, 10, 2, 811, 'H', 803, NULL),
    (812, 'STK0812', 'Haydari', 'Haydari', 5, 2, 'PORSİYON', 10, 10, 2, 812, 'H', 803, NULL),
    (813, 'STK0813', 'Şakşuka', 'Şakşuka', 5, 2, 'PORSİYON', 10, 10, 2, 813, 'H', 803, 807),
    (814, 'STK0814', 'Güveçte Kuzu', 'Güveç', 5, 1, 'PORSİYON', 10, 10, 2, 814, 'H', 802, 807),
    (815, 'STK0815', 'Etli Ekmek', 'Etli Ekmek', 5, 1, 'ADET', 10, 10, 2, 815, 'H', 802, 805),
    (816, 'STK0816', 'Kabak Tatlısı', 'Kabak Tatlısı', 6, 4, 'PORSİYON', 10, 10, 2, 816, 'H', NULL, NULL),
    (817, 'STK0817', 'Aşure', 'Aşure', 6, 4, 'PORSİYON', 10, 10, 2, 817, 'H', NULL, NULL),
    (818, 'STK0818', 'Güllaç', 'Güllaç', 6, 4, 'PORSİYON', 10, 10, 2, 818, 'H', NULL, 806),
    (819, 'STK0819', 'İrmik Helvası', 'İrmik Helvası', 6, 4, 'PORSİYON', 10, 10, 2, 819, 'H', NULL, NULL),
    (820, 'STK0820', 'Dağ Çayı', 'Dağ Çayı', 1, 3, 'FİNCAN', 10, 10, 2, 820, 'H', 804, 806),
    (821, 'STK0821', 'Ilık Süt', 'Ilık Süt', 1, 3, 'BARDAK', 10, 10, 2, 821, 'H', 804, NULL),
    (822, 'STK0822', 'Yoğurtlu Ayran (Büyük)', 'Ayran Büyük', 2, 3, 'BARDAK', 10, 10, 2, 822, 'H', 804, NULL),
    (823, 'STK0823', 'Vişne Suyu', 'Vişne Suyu', 2, 3, 'ŞİŞE', 10, 10, 2, 823, 'H', 804, NULL),
    (824, 'STK0824', 'Kestane Şekeri (kg)', 'Kestane Şekeri', 6, 4, 'KG', 10, 10, 2, 824, 'E', NULL, 806);

INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) VALUES
    (801, '801', 'PORSİYON', 1), (802, '802', 'ADET', 1), (803, '803', 'ADET', 1),
    (804, '804', 'PORSİYON', 1), (805, '805', 'PORSİYON', 1), (806, '806', 'ADET', 1),
    (807, '807', 'ADET', 1), (808, '808', 'PORSİYON', 1), (809, '809', 'PORSİYON', 1),
    (810, '810', 'PORSİYON', 1), (811, '811', 'PORSİYON', 1), (812, '812', 'PORSİYON', 1),
    (813, '813', 'PORSİYON', 1), (814, '814', 'PORSİYON', 1), (815, '815', 'ADET', 1),
    (816, '816', 'PORSİYON', 1), (817, '817', 'PORSİYON', 1), (818, '818', 'PORSİYON', 1),
    (819, '819', 'PORSİYON', 1), (820, '820', 'FİNCAN', 1), (821, '821', 'BARDAK', 1),
    (822, '822', 'BARDAK', 1), (823, '823', 'ŞİŞE', 1), (823, '8699999008231', 'ŞİŞE', 1),
    (824, '824', 'KG', 1), (824, '2700824', 'KG', 1);

-- Prices per price type: 1 purchase, 2 counter, 3 tables, 4 delivery.
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) VALUES
    (801, 1, 90), (801, 2, 320), (801, 3, 340), (801, 4, 340),
    (802, 1, 15), (802, 2, 45), (802, 3, 50), (802, 4, 50),
    (803, 1, 20), (803, 2, 75), (803, 3, 80), (803, 4, 80),
    (804, 1, 30), (804, 2, 110), (804, 3, 120), (804, 4, 120),
    (805, 1, 35), (805, 2, 130), (805, 3, 140), (805, 4, 140),
    (806, 1, 25), (806, 2, 90), (806, 3, 95), (806, 4, 95),
    (807, 1, 40), (807, 2, 150), (807, 3, 160), (807, 4, 160),
    (808, 1, 110), (808, 2, 380), (808, 3, 400), (808, 4, 400),
    (809, 1, 30), (809, 2, 140), (809, 3, 150), (809, 4, 150),
    (810, 1, 12), (810, 2, 60), (810, 3, 65), (810, 4, 65),
    (811, 1, 10), (811, 2, 55), (811, 3, 60), (811, 4, 60),
    (812, 1, 12), (812, 2, 65), (812, 3, 70), (812, 4, 70),
    (813, 1, 18), (813, 2, 85), (813, 3, 90), (813, 4, 90),
    (814, 1, 150), (814, 2, 480), (814, 3, 500), (814, 4, 500),
    (815, 1, 45), (815, 2, 170), (815, 3, 180), (815, 4, 180),
    (816, 1, 25), (816, 2, 110), (816, 3, 120), (816, 4, 120),
    (817, 1, 20), (817, 2, 90), (817, 3, 95), (817, 4, 95),
    (818, 1, 25), (818, 2, 110), (818, 3, 120), (818, 4, 120),
    (819, 1, 15), (819, 2, 80), (819, 3, 85), (819, 4, 85),
    (820, 1, 5), (820, 2, 40), (820, 3, 45), (820, 4, 45),
    (821, 1, 6), (821, 2, 35), (821, 3, 40), (821, 4, 40),
    (822, 1, 9), (822, 2, 35), (822, 3, 40), (822, 4, 40),
    (823, 1, 12), (823, 2, 45), (823, 3, 50), (823, 4, 50),
    (824, 1, 400), (824, 2, 1200), (824, 3, 1200), (824, 4, 1200);

-- Customers. C0801-C0805 owe for unpaid open-account receipts (below); C0806 and C0807 paid in
-- advance (negative balance); C0808-C0810 are registered for e-invoices; C0815 is inactive.
INSERT INTO TBL_CARI_MAIN
    (ID, CARIKODU, CARIADI, AKTIF, TIPID, GRUPID, DOVIZID, ALISFIYATID, SATISFIYATID,
     VERGIDAIRESI, VERGINO, EMAIL, KREDILIMITI, RISKLIMITI, INDIRIM, BAKIYE, ISVERESIYE,
     OZELKOD1ID, OZELKOD2ID, CREATEDATE)
VALUES
    (801, 'C0801', 'İlker Şahin', 1, 1, 1, 1, 1, 2, NULL, NULL, NULL, 3000, 3000, 0, 20, 1,
     802, 804, '2025-01-03 10:00:00.000'),
    (802, 'C0802', 'Gülşen Ağaoğlu', 1, 1, 1, 1, 1, 2, NULL, NULL, NULL, 2000, 2000, 0, 645, 1,
     801, 805, '2025-01-03 10:00:00.000'),
    (803, 'C0803', 'Irmak Işıkçı', 1, 1, 3, 1, 1, 4, NULL, NULL, NULL, 1000, 1000, 0, 380, 1,
     NULL, 804, '2025-01-03 10:00:00.000'),
    (804, 'C0804', 'Oğuz Çağatay', 1, 1, 1, 1, 1, 2, NULL, NULL, NULL, 1500, 1500, 0, 90, 1,
     802, 806, '2025-01-03 10:00:00.000'),
    (805, 'C0805', 'Şule Gündoğdu', 1, 1, 3, 1, 1, 4, NULL, NULL, NULL, 1000, 1000, 0, 140, 1,
     NULL, 805, '2025-01-03 10:00:00.000'),
    (806, 'C0806', 'Ümit İnce', 1, 1, 1, 1, 1, 2, NULL, NULL, NULL, 0, 0, 0, -500, 1,
     801, 804, '2025-01-03 10:00:00.000'),
    (807, 'C0807', 'Büşra Yıldırım', 1, 1, 1, 1, 1, 2, NULL, NULL, NULL, 0, 0, 0, -150, 1,
     NULL, 806, '2025-01-03 10:00:00.000'),
    (808, 'C0808', 'Doğa Gıda San. ve Tic. A.Ş.', 1, 1, 2, 1, 1, 2, 'KOZYATAĞI', '3210987654',
     'fatura@dogagida.com.tr', 20000, 25000, 5, 0, 1, 803, 804, '2025-01-03 10:00:00.000'),
    (809, 'C0809', 'Işık Mimarlık Ltd. Şti.', 1, 1, 2, 1, 1, 2, 'ÜSKÜDAR', '5550001112',
     'muhasebe@isikmimarlik.com.tr', 5000, 5000, 0, 0, 1, 803, 805, '2025-01-03 10:00:00.000'),
    (810, 'C0810', 'Çınar Eğitim Kurumları A.Ş.', 1, 1, 2, 1, 1, 2, 'BEŞİKTAŞ', '1234567801',
     'fatura@cinaregitim.com.tr', 10000, 10000, 0, 0, 1, 803, 806, '2025-01-03 10:00:00.000'),
    (811, 'C0811', 'Ahmet Öğüt', 1, 1, 1, 1, 1, 2, NULL, NULL, NULL, 0, 0, 0, 0, 0,
     NULL, NULL, '2025-01-03 10:00:00.000'),
    (812, 'C0812', 'Zeynep Çelik', 1, 1, 3, 1, 1, 4, NULL, NULL, NULL, 0, 0, 0, 0, 0,
     NULL, 805, '2025-01-03 10:00:00.000'),
    (813, 'C0813', 'Mehmet Ali Şen', 1, 2, 2, 1, 1, 2, 'KADIKÖY', '7778889990', NULL, 0, 0, 0, 0, 0,
     NULL, NULL, '2025-01-03 10:00:00.000'),
    (814, 'C0814', 'Istakoz Balık Evi', 1, 2, 2, 1, 1, 2, 'KARTAL', '6665554443', NULL, 0, 0, 0, 0, 0,
     NULL, NULL, '2025-01-03 10:00:00.000'),
    (815, 'C0815', 'Eski Müşteri Kaydı', 0, 1, 1, 1, 1, 2, NULL, NULL, NULL, 0, 0, 0, 0, 0,
     NULL, NULL, '2025-01-03 10:00:00.000');

INSERT INTO TBL_CARI_ADRES
    (ID, CARIID, ADRES, IL, ILCE, POSTAKODU, TELEFON, BOLGEID, ISMERKEZ, CREATEDATE)
VALUES
    (801, 801, 'Caddebostan Mah. Bağdat Cad. No:300', 'İSTANBUL', 'KADIKÖY', '34728',
     '0532 801 01 01', 1, 1, '2025-01-03 10:00:00.000'),
    (802, 802, 'Altunizade Mah. Kuşbakışı Cad. No:14', 'İSTANBUL', 'ÜSKÜDAR', '34662',
     '0533 802 02 02', 2, 1, '2025-01-03 10:00:00.000'),
    (803, 803, 'Moda Cad. Şair Nefi Sok. No:5', 'İSTANBUL', 'KADIKÖY', '34710',
     '0544 803 03 03', 1, 1, '2025-01-03 10:00:00.000'),
    (804, 804, 'Mecidiyeköy Mah. Büyükdere Cad. No:80', 'İSTANBUL', 'ŞİŞLİ', '34387',
     '0505 804 04 04', NULL, 1, '2025-01-03 10:00:00.000'),
    (805, 805, 'Kuzguncuk Mah. İcadiye Cad. No:22', 'İSTANBUL', 'ÜSKÜDAR', '34674',
     '0546 805 05 05', 2, 1, '2025-01-03 10:00:00.000'),
    (806, 806, 'Fikirtepe Mah. Dumlupınar Cad. No:9', 'İSTANBUL', 'KADIKÖY', '34720',
     '0530 806 06 06', 1, 1, '2025-01-03 10:00:00.000'),
    (807, 807, 'Halaskargazi Cad. No:150 D:4', 'İSTANBUL', 'ŞİŞLİ', '34371',
     '0532 807 07 07', NULL, 1, '2025-01-03 10:00:00.000'),
    (808, 808, 'Kozyatağı Mah. Kaya Sultan Sok. No:51', 'İSTANBUL', 'KADIKÖY', '34742',
     '0216 808 08 08', 1, 1, '2025-01-03 10:00:00.000'),
    (809, 809, 'Selimiye Mah. Tıbbiye Cad. No:33', 'İSTANBUL', 'ÜSKÜDAR', '34668',
     '0216 809 09 09', 2, 1, '2025-01-03 10:00:00.000'),
    (810, 810, 'Levent Mah. Çarşı Cad. No:7', 'İSTANBUL', 'BEŞİKTAŞ', '34330',
     '0212 810 10 10', NULL, 1, '2025-01-03 10:00:00.000'),
    (811, 811, 'Göztepe Mah. Tütüncü Mehmet Efendi Cad. No:41', 'İSTANBUL', 'KADIKÖY', '34730',
     '0535 811 11 11', 1, 1, '2025-01-03 10:00:00.000'),
    (812, 812, 'Barbaros Mah. Mor Sümbül Sok. No:2', 'İSTANBUL', 'ATAŞEHİR', '34746',
     '0538 812 12 12', 3, 1, '2025-01-03 10:00:00.000'),
    (813, 813, 'Acıbadem Cad. No:104', 'İSTANBUL', 'KADIKÖY', '34718',
     '0216 813 13 13', 1, 1, '2025-01-03 10:00:00.000'),
    (814, 814, 'Sahil Yolu No:12', 'İSTANBUL', 'KARTAL', '34860',
     '0216 814 14 14', NULL, 1, '2025-01-03 10:00:00.000'),
    (815, 815, 'Moda Cad. No:1', 'İSTANBUL', 'KADIKÖY', '34710',
     '0530 815 15 15', 1, 1, '2025-01-03 10:00:00.000');

INSERT INTO TBL_CARI_EFATURA_STATUS (IDENTIFIER, ALIAS, TITLE, TYPE, CREATEDATE) VALUES
    ('3210987654', 'urn:mail:defaultpk@dogagida.com.tr', 'DOĞA GIDA SANAYİ VE TİCARET ANONİM ŞİRKETİ',
     'Özel', '2025-01-19 23:00:00.000'),
    ('5550001112', 'urn:mail:defaultpk@isikmimarlik.com.tr', 'IŞIK MİMARLIK LİMİTED ŞİRKETİ',
     'Özel', '2025-01-19 23:00:00.000');

-- Stored documents. Open-account receipts (ODENDI 0) of C0801-C0805 make up their balances;
-- C0801 has two small ones (12,50 and 7,50) and a paid one. The takeaway receipts 80012-80014
-- still have items to be checked out by scanning (80013 sells the same product on two lines).
INSERT INTO TBL_POS_FIS_MAIN
    (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, ACIKLAMA, VERGINO, CARIKODU, CARIADI, ISEFATURA,
     ALIAS, EFATURAKODU, KASIYERKODU, KASIYERADI, ODENDI)
VALUES
    (80001, 1, '000801', '2025-01-21 12:10:00.000', 0, 12.5, NULL, NULL, 'C0801', 'İlker Şahin', 0,
     NULL, NULL, '1', 'ADMIN', 0),
    (80002, 1, '000802', '2025-01-21 18:40:00.000', 0, 7.5, NULL, NULL, 'C0801', 'İlker Şahin', 0,
     NULL, NULL, '1', 'ADMIN', 0),
    (80003, 1, '000803', '2025-01-20 13:05:00.000', 0, 45, NULL, NULL, 'C0801', 'İlker Şahin', 0,
     NULL, NULL, '1', 'ADMIN', 1),
    (80004, 1, '000804', '2025-01-19 20:15:00.000', 0, 425, NULL, NULL, 'C0802', 'Gülşen Ağaoğlu', 0,
     NULL, NULL, '1', 'ADMIN', 0),
    (80005, 1, '000805', '2025-01-21 13:30:00.000', 0, 220, NULL, NULL, 'C0802', 'Gülşen Ağaoğlu', 0,
     NULL, NULL, '1', 'ADMIN', 0),
    (80006, 1, '000806', '2025-01-20 19:50:00.000', 1, 380, NULL, '11111111111', 'C0803',
     'Irmak Işıkçı', 0, NULL, 'ZNT2025000000801', '1', 'ADMIN', 0),
    (80007, 1, '000807', '2025-01-21 09:20:00.000', 0, 90, NULL, NULL, 'C0804', 'Oğuz Çağatay', 0,
     NULL, NULL, '1', 'ADMIN', 0),
    (80008, 1, '000808', '2025-01-21 21:00:00.000', 0, 140, NULL, NULL, 'C0805', 'Şule Gündoğdu', 0,
     NULL, NULL, '1', 'ADMIN', 0),
    (80009, 1, '000809', '2025-01-21 14:45:00.000', 1, 1680, NULL, '3210987654', 'C0808',
     'Doğa Gıda San. ve Tic. A.Ş.', 1, 'urn:mail:defaultpk@dogagida.com.tr', 'ZNE2025000000801', '1',
     'ADMIN', 1),
    (80010, 1, '000810', '2025-01-21 11:00:00.000', 0, 75, NULL, NULL, NULL, NULL, 0, NULL, NULL, '1',
     'ADMIN', 1),
    (80011, 1, '000811', '2025-01-21 11:20:00.000', 4, 500, 'KASAYA PARA GİRİŞİ', NULL, NULL, NULL, 0,
     NULL, NULL, '1', 'ADMIN', 1),
    (80012, 1, '000812', '2025-01-22 19:05:00.000', 0, 700, NULL, NULL, 'C0811', 'Ahmet Öğüt', 0,
     NULL, NULL, '1', 'ADMIN', 1),
    (80013, 1, '000813', '2025-01-22 19:30:00.000', 0, 485, NULL, NULL, 'C0812', 'Zeynep Çelik', 0,
     NULL, NULL, '1', 'ADMIN', 1),
    (80014, 1, '000814', '2025-01-22 20:10:00.000', 0, 340, NULL, NULL, 'C0806', 'Ümit İnce', 0,
     NULL, NULL, '1', 'ADMIN', 1);

INSERT INTO TBL_POS_FIS_DETAY
    (ID, FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, PORSIYON, FIYAT,
     TUTAR, KASIYERKODU, KASIYERADI, OKUTULDU)
VALUES
    (800001, 80001, 1, 'SAT', 102, '102', 'Fincan Çay', 'FİNCAN', 10, 2, 0.5, 1, 25, 12.5, '1', 'ADMIN', 1),
    (800002, 80002, 1, 'SAT', 101, '101', 'Çay', 'BARDAK', 10, 2, 0.5, 1, 15, 7.5, '1', 'ADMIN', 1),
    (800003, 80003, 1, 'SAT', 802, '802', 'İçli Köfte', 'ADET', 10, 2, 1, 1, 45, 45, '1', 'ADMIN', 1),
    (800004, 80004, 1, 'SAT', 801, '801', 'Şiş Köfte', 'PORSİYON', 10, 2, 1, 1, 320, 320, '1', 'ADMIN', 1),
    (800005, 80004, 2, 'SAT', 804, '804', 'Ispanaklı Börek', 'PORSİYON', 10, 2, 1, 1, 110, 110, '1', 'ADMIN', 1),
    (800006, 80004, 3, 'SAT', 820, '820', 'Dağ Çayı', 'FİNCAN', 10, 2, 1, 1, 40, 40, '1', 'ADMIN', 1),
    (800007, 80004, 4, 'IPT', 820, '820', 'Dağ Çayı', 'FİNCAN', 10, 2, -1, -1, 40, -40, '1', 'ADMIN', 1),
    (800008, 80005, 1, 'SAT', 805, '805', 'Su Böreği', 'PORSİYON', 10, 2, 1, 1, 130, 130, '1', 'ADMIN', 1),
    (800009, 80005, 2, 'SAT', 806, '806', 'Kaşarlı Tost', 'ADET', 10, 2, 1, 1, 90, 90, '1', 'ADMIN', 1),
    (800010, 80006, 1, 'SAT', 808, '808', 'Patlıcan Kebabı', 'PORSİYON', 10, 2, 1, 1, 380, 380, '1', 'ADMIN', 1),
    (800011, 80007, 1, 'SAT', 806, '806', 'Kaşarlı Tost', 'ADET', 10, 2, 1, 1, 90, 90, '1', 'ADMIN', 1),
    (800012, 80008, 1, 'SAT', 809, '809', 'Kuru Fasulye', 'PORSİYON', 10, 2, 1, 1, 140, 140, '1', 'ADMIN', 1),
    (800013, 80009, 1, 'SAT', 814, '814', 'Güveçte Kuzu', 'PORSİYON', 10, 2, 3, 1, 480, 1440, '1', 'ADMIN', 1),
    (800014, 80009, 2, 'SAT', 811, '811', 'Cacık', 'PORSİYON', 10, 2, 3, 1, 55, 165, '1', 'ADMIN', 1),
    (800015, 80009, 3, 'SAT', 11, '203', 'Ayran', 'BARDAK', 10, 2, 3, 1, 25, 75, '1', 'ADMIN', 1),
    (800016, 80010, 1, 'SAT', 803, '803', 'Çiğ Köfte Dürüm', 'ADET', 10, 2, 1, 1, 75, 75, '1', 'ADMIN', 1),
    (800017, 80012, 1, 'SAT', 801, '801', 'Şiş Köfte', 'PORSİYON', 10, 2, 1, 1, 320, 320, '1', 'ADMIN', 0),
    (800018, 80012, 2, 'SAT', 808, '808', 'Patlıcan Kebabı', 'PORSİYON', 10, 2, 1, 1, 380, 380, '1', 'ADMIN', 0),
    (800019, 80012, 3, 'SAT', 820, '820', 'Dağ Çayı', 'FİNCAN', 10, 2, 1, 1, 40, 40, '1', 'ADMIN', 1),
    (800020, 80012, 4, 'IPT', 820, '820', 'Dağ Çayı', 'FİNCAN', 10, 2, -1, -1, 40, -40, '1', 'ADMIN', 0),
    (800021, 80013, 1, 'SAT', 815, '815', 'Etli Ekmek', 'ADET', 10, 2, 1, 1, 170, 170, '1', 'ADMIN', 0),
    (800022, 80013, 2, 'SAT', 811, '811', 'Cacık', 'PORSİYON', 10, 2, 1, 1, 55, 55, '1', 'ADMIN', 0),
    (800023, 80013, 3, 'SAT', 815, '815', 'Etli Ekmek', 'ADET', 10, 2, 1, 1, 170, 170, '1', 'ADMIN', 0),
    (800024, 80013, 4, 'SAT', 823, '8699999008231', 'Vişne Suyu', 'ŞİŞE', 10, 2, 2, 1, 45, 90, '1', 'ADMIN', 0),
    (800025, 80014, 1, 'SAT', 801, '801', 'Şiş Köfte', 'PORSİYON', 10, 2, 1, 1, 320, 320, '1', 'ADMIN', 0),
    (800026, 80014, 2, 'SAT', 821, '821', 'Ilık Süt', 'BARDAK', 10, 2, 0.5, 1, 40, 20, '1', 'ADMIN', 0);

INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) VALUES
    (80001, 3, 'VERESİYE', -12.5), (80002, 3, 'VERESİYE', -7.5), (80003, 0, 'NAKİT', -45),
    (80004, 3, 'VERESİYE', -425), (80005, 3, 'VERESİYE', -220), (80006, 3, 'VERESİYE', -380),
    (80007, 3, 'VERESİYE', -90), (80008, 3, 'VERESİYE', -140), (80009, 1, 'KREDİ KARTI', -1680),
    (80010, 0, 'NAKİT', -75), (80011, 0, 'NAKİT', -500), (80012, 1, 'KREDİ KARTI', -700),
    (80013, 0, 'NAKİT', -485), (80014, 0, 'NAKİT', -340);

-- The screen lines of a few receipts (the receipt list's detail).
INSERT INTO TBL_POS_FIS_LOG (FISID, SIRANO, TIP, ACIKLAMA) VALUES
    (80001, 1, 'SAT', 'Fincan Çay          0,5 x 25,00'),
    (80001, 2, 'TOP', 'TOPLAM                    12,50'),
    (80001, 3, 'ODM', 'VERESİYE                  12,50'),
    (80002, 1, 'SAT', 'Çay                 0,5 x 15,00'),
    (80002, 2, 'TOP', 'TOPLAM                     7,50'),
    (80002, 3, 'ODM', 'VERESİYE                   7,50'),
    (80004, 1, 'SAT', 'Şiş Köfte                 320,00'),
    (80004, 2, 'SAT', 'Ispanaklı Börek           110,00'),
    (80004, 3, 'SAT', 'Dağ Çayı                   40,00'),
    (80004, 4, 'SAT', 'İPTAL Dağ Çayı            -40,00'),
    (80004, 5, 'INU', 'İNDİRİM                    -5,00'),
    (80004, 6, 'TOP', 'TOPLAM                    425,00'),
    (80004, 7, 'ODM', 'VERESİYE                  425,00');

-- The ledger rows behind the balances above.
INSERT INTO TBL_CARI_HAREKET (CARIID, TARIH, HAREKETTIPID, BELGEKODU, ACIKLAMA, BORC, ALACAK, FISID, KREDINO)
VALUES
    (801, '2025-01-21 12:10:00.000', 2, '000801', 'VERESİYE SATIŞ', 12.5, 0, 80001, 3),
    (801, '2025-01-21 18:40:00.000', 2, '000802', 'VERESİYE SATIŞ', 7.5, 0, 80002, 3),
    (802, '2025-01-19 20:15:00.000', 2, '000804', 'VERESİYE SATIŞ', 425, 0, 80004, 3),
    (802, '2025-01-21 13:30:00.000', 2, '000805', 'VERESİYE SATIŞ', 220, 0, 80005, 3),
    (803, '2025-01-20 19:50:00.000', 2, '000806', 'VERESİYE SATIŞ', 380, 0, 80006, 3),
    (804, '2025-01-21 09:20:00.000', 2, '000807', 'VERESİYE SATIŞ', 90, 0, 80007, 3),
    (805, '2025-01-21 21:00:00.000', 2, '000808', 'VERESİYE SATIŞ', 140, 0, 80008, 3),
    (806, '2025-01-15 10:00:00.000', NULL, 'AVANS-806', 'PEŞİN TAHSİLAT', 0, 500, NULL, 0),
    (807, '2025-01-16 10:00:00.000', NULL, 'AVANS-807', 'PEŞİN TAHSİLAT', 0, 150, NULL, 0);

-- Reservations: active ones with and without a table, one closed, one cancelled.
INSERT INTO TBL_ADISYON_REZERVASYON
    (ID, DURUM, MASAID, MASANO, MASAADI, BASLANGICTARIHI, BITISTARIHI, MUSTERIADI, TELEFON, ACIKLAMA,
     CREATEDATE)
VALUES
    (801, 0, 3, 3, 'SALON 3', '2025-01-22 19:00:00.000', '2025-01-22 21:00:00.000', 'Gülşen Ağaoğlu',
     '0533 802 02 02', 'Doğum günü, pasta getirecekler', '2025-01-20 10:00:00.000'),
    (802, 0, 3, 3, 'SALON 3', '2025-01-24 20:00:00.000', '2025-01-24 22:30:00.000', 'İlker Şahin',
     '0532 801 01 01', NULL, '2025-01-20 11:00:00.000'),
    (803, 0, 14, 22, 'BAHÇE 22', '2025-01-23 13:00:00.000', '2025-01-23 15:00:00.000', 'Işıl Ünal',
     '0542 666 77 88', 'Çocuk sandalyesi', '2025-01-20 12:00:00.000'),
    (804, 0, NULL, NULL, NULL, '2025-01-25 12:00:00.000', '2025-01-25 16:00:00.000', 'Şirket Yemeği',
     '0216 808 08 08', '20 kişi, salonun yarısı', '2025-01-20 13:00:00.000'),
    (805, 1, 5, 5, 'SALON 5', '2025-01-18 19:00:00.000', '2025-01-18 21:00:00.000', 'Oğuz Çağatay',
     '0505 804 04 04', NULL, '2025-01-15 09:00:00.000'),
    (806, 2, 3, 3, 'SALON 3', '2025-01-22 19:30:00.000', '2025-01-22 21:00:00.000', 'Ümit İnce',
     '0530 806 06 06', 'İptal etti', '2025-01-16 09:00:00.000');

-- Parked receipts (quantity x portion per line).
INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, ISLEMTARIHI, SIRANO, BARKOD, MIKTAR, PORSIYON) VALUES
    ('25012212300000000', '2025-01-22 12:30:00.000', 1, '801', 2, 1),
    ('25012212300000000', '2025-01-22 12:30:00.000', 2, '203', 2, 1),
    ('25012212300000000', '2025-01-22 12:30:00.000', 3, '811', 1, 1),
    ('KART-0042', '2025-01-22 13:15:00.000', 1, '103', 1, 1),
    ('KART-0042', '2025-01-22 13:15:00.000', 2, '604', 0.5, 0.5);
