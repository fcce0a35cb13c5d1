-- Open table bills of the demo day: SALON 2 with four guests (ordered and sent to the kitchen),
-- BAHÇE 21 with two guests who have already paid 200,00 in cash, and a delivery order of
-- Ahmet Yılmaz to his main address, written as the till writes one (the delivery pseudo table,
-- no guests). Ids from 9001.
INSERT INTO TBL_ADISYON_MAIN
    (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASAID, MASANO, MASAADI, KISISAYISI, CARIID, CARIKODU,
     CARIADI, ADRESID, TUTAR, KASIYERKODU, KASIYERADI, ACIKLAMA, APPNAME)
VALUES
    (9001, '00009001', 9, '2025-03-01 12:10:00.000', 1, 2, 2, 'SALON 2', 4, NULL, NULL, NULL, NULL, 1055,
     '2', 'Zeynep Şen', NULL, 'EXE'),
    (9002, '00009002', 9, '2025-03-01 12:25:00.000', 1, 13, 21, 'BAHÇE 21', 2, NULL, NULL, NULL, NULL, 600,
     '2', 'Zeynep Şen', 'Pencere kenarı', 'EXE'),
    (9003, '00009003', 9, '2025-03-01 12:40:00.000', 1, NULL, 0, 'PAKET SERVİS', 0, 2, 'C0002', 'Ahmet Yılmaz',
     1, 485, '1', 'Kemal Aksoy', 'Kapıda kartla ödeme', 'EXE');

INSERT INTO TBL_ADISYON_DETAY
    (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, PORSIYON, FIYAT,
     TUTAR, ISPRINT, KASIYERKODU, KASIYERADI, CREATEKASIYERADI, DURUM, CREATEDATE)
VALUES
    (90001, 9001, 1, 501, '501', 'Adana Kebap', 'PORSİYON', 10, 1, 2, 1, 380, 760, 1, '2', 'Zeynep Şen',
     'Zeynep Şen', 1, '2025-03-01 12:10:00.000'),
    (90002, 9001, 2, 513, '513', 'Çoban Salata', 'PORSİYON', 10, 1, 1, 1, 120, 120, 1, '2', 'Zeynep Şen',
     'Zeynep Şen', 1, '2025-03-01 12:10:00.000'),
    (90003, 9001, 3, 101, '101', 'Çay', 'BARDAK', 10, 1, 4, 1, 15, 60, 1, '2', 'Zeynep Şen', 'Zeynep Şen', 0,
     '2025-03-01 12:10:00.000'),
    (90004, 9001, 4, 108, '108', 'Latte', 'FİNCAN', 10, 1, 1, 1, 90, 90, 1, '2', 'Zeynep Şen', 'Zeynep Şen', 0,
     '2025-03-01 12:10:00.000'),
    (90005, 9002, 1, 401, '401', 'Mercimek Çorbası', 'PORSİYON', 10, 1, 2, 1, 110, 220, 1, '2', 'Zeynep Şen',
     'Zeynep Şen', 3, '2025-03-01 12:25:00.000'),
    (90006, 9002, 2, 501, '501', 'Adana Kebap', 'PORSİYON', 10, 1, 1, 1, 380, 380, 1, '2', 'Zeynep Şen',
     'Zeynep Şen', 1, '2025-03-01 12:25:00.000'),
    (90007, 9003, 1, 501, '501', 'Adana Kebap', 'PORSİYON', 10, 1, 1, 1, 380, 380, 1, '1', 'Kemal Aksoy',
     'Kemal Aksoy', 0, '2025-03-01 12:40:00.000'),
    (90008, 9003, 2, 108, '108', 'Latte', 'FİNCAN', 10, 1, 1, 1, 90, 90, 1, '1', 'Kemal Aksoy', 'Kemal Aksoy', 0,
     '2025-03-01 12:40:00.000'),
    (90009, 9003, 3, 101, '101', 'Çay', 'BARDAK', 10, 1, 1, 1, 15, 15, 1, '1', 'Kemal Aksoy', 'Kemal Aksoy', 0,
     '2025-03-01 12:40:00.000');

-- The latte of SALON 2 with an extra shot.
INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) VALUES
    (90004, 7, 25, 'Ekstra Shot');

INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR, TARIH) VALUES
    (9002, 0, -200, '2025-03-01 12:50:00.000');

-- What the kitchen has done with those lines: the kebabs and the salad of SALON 2 and the kebab
-- of BAHÇE 21 are being prepared, the soup of BAHÇE 21 was served.
INSERT INTO TBL_ADISYON_DETAY_DURUM (ADISYONDETAYID, DURUM, TARIH, KASIYERADI) VALUES
    (90001, 1, '2025-03-01 12:18:00.000', 'Mutfak'),
    (90002, 1, '2025-03-01 12:14:30.000', 'Mutfak'),
    (90005, 1, '2025-03-01 12:29:00.000', 'Mutfak'),
    (90005, 2, '2025-03-01 12:36:00.000', 'Mutfak'),
    (90005, 3, '2025-03-01 12:41:20.000', 'Zeynep Şen'),
    (90006, 1, '2025-03-01 12:33:00.000', 'Mutfak');
UPDATE TBL_ADISYON_DETAY
   SET SONDURUMZAMANI = (SELECT MAX(S.TARIH) FROM TBL_ADISYON_DETAY_DURUM S
                          WHERE S.ADISYONDETAYID = TBL_ADISYON_DETAY.ID)
 WHERE ID IN (SELECT ADISYONDETAYID FROM TBL_ADISYON_DETAY_DURUM);
