-- Customer types, groups and regions used by the quick customer card.
INSERT INTO TBL_CARI_TIP (ID, TIP, ACIKLAMA) VALUES
    (1, 'M', 'MÜŞTERİ'),
    (2, 'T', 'TEDARİKÇİ');

INSERT INTO TBL_CARI_GRUP (ID, GRUPADI) VALUES
    (1, 'GENEL'),
    (2, 'KURUMSAL'),
    (3, 'PAKET SERVİS');

INSERT INTO TBL_BOLGE (ID, BOLGE) VALUES
    (1, 'KADIKÖY'),
    (2, 'ÜSKÜDAR'),
    (3, 'ATAŞEHİR');

-- Customers. C0001 is the cash customer. C0002 and C0005 owe money (see the invoices below);
-- C0003 pays no cover, C0004 is not held to the spending limit; C0005 and C0006 are registered
-- for e-invoices (C0006 with two mailboxes), C0007 gets e-archive invoices; C0009 is inactive.
INSERT INTO TBL_CARI_MAIN
    (ID, CARIKODU, CARIADI, AKTIF, TIPID, GRUPID, DOVIZID, ALISFIYATID, SATISFIYATID,
     VERGIDAIRESI, VERGINO, EMAIL, KREDILIMITI, RISKLIMITI, INDIRIM, BAKIYE, ISVERESIYE,
     ISKUVER, ISHARCAMALIMITI, CREATEDATE)
VALUES
    (1, 'C0001', 'PEŞİN SATIŞ MÜŞTERİSİ', 1, 1, 1, 1, 1, 2,
     NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL, NULL, '2025-01-02 09:00:00.000'),
    (2, 'C0002', 'Ahmet Yılmaz', 1, 1, 1, 1, 1, 2,
     NULL, NULL, NULL, 2000, 2500, 0, 1270, 1, NULL, NULL, '2025-01-02 09:00:00.000'),
    (3, 'C0003', 'Ayşe Öztürk', 1, 1, 1, 1, 1, 2,
     NULL, NULL, NULL, 1500, 1500, 0, 0, 1, 0, NULL, '2025-01-02 09:00:00.000'),
    (4, 'C0004', 'Şükrü Çelik', 1, 1, 1, 1, 1, 2,
     NULL, NULL, NULL, 0, 0, 5, 0, 0, 1, 0, '2025-01-02 09:00:00.000'),
    (5, 'C0005', 'Güneş Yazılım Ltd. Şti.', 1, 1, 2, 1, 1, 2,
     'KADIKÖY', '4560123457', 'muhasebe@gunesyazilim.com.tr', 10000, 12000, 10, 3450, 1,
     NULL, NULL, '2025-01-02 09:00:00.000'),
    (6, 'C0006', 'İstanbul Lojistik A.Ş.', 1, 1, 2, 1, 1, 2,
     'ERENKÖY', '4810234569', 'fatura@istanbullojistik.com.tr', 0, 0, 0, 0, 1,
     NULL, NULL, '2025-01-02 09:00:00.000'),
    (7, 'C0007', 'Işıl Ünal', 1, 1, 1, 1, 1, 2,
     NULL, '12345678950', 'isil.unal@example.com', 0, 0, 0, 0, 0, NULL, NULL,
     '2025-01-02 09:00:00.000'),
    (8, 'C0008', 'Çağlar Doğan', 1, 1, 3, 1, 1, 4,
     NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL, NULL, '2025-01-02 09:00:00.000'),
    (9, 'C0009', 'Özlem Kılıç', 0, 1, 1, 1, 1, 2,
     NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL, NULL, '2025-01-02 09:00:00.000');

-- Addresses; the first of each customer is its main address. C0004 has two numbers on one
-- address, C0008 a second (work) address.
INSERT INTO TBL_CARI_ADRES
    (ID, CARIID, ADRES, IL, ILCE, POSTAKODU, TELEFON, BOLGEID, ISMERKEZ, CREATEDATE)
VALUES
    (1, 2, 'Caferağa Mah. Moda Cad. No:12 D:3', 'İSTANBUL', 'KADIKÖY', '34710',
     '0532 111 22 33', 1, 1, '2025-01-02 09:00:00.000'),
    (2, 3, 'Osmanağa Mah. Söğütlüçeşme Cad. No:45', 'İSTANBUL', 'KADIKÖY', '34714',
     '0533 222 33 44', 1, 1, '2025-01-02 09:00:00.000'),
    (3, 4, 'Fenerbahçe Mah. Bağdat Cad. No:210 D:8', 'İSTANBUL', 'KADIKÖY', '34726',
     '0533 444 55 66 - 0216 555 66 77', 1, 1, '2025-01-02 09:00:00.000'),
    (4, 5, 'Koşuyolu Mah. Mahmut Baba Sok. No:7 Kat:2', 'İSTANBUL', 'KADIKÖY', '34718',
     '0216 333 44 55', 1, 1, '2025-01-02 09:00:00.000'),
    (5, 6, 'Küçükbakkalköy Mah. Kayışdağı Cad. No:120', 'İSTANBUL', 'ATAŞEHİR', '34750',
     '0216 777 88 99', 3, 1, '2025-01-02 09:00:00.000'),
    (6, 7, 'Rasimpaşa Mah. Rıhtım Cad. No:3', 'İSTANBUL', 'KADIKÖY', '34716',
     '0542 666 77 88', 1, 1, '2025-01-02 09:00:00.000'),
    (7, 8, 'Acıbadem Mah. Çeçen Sok. No:18 D:5', 'İSTANBUL', 'ÜSKÜDAR', '34660',
     '0555 999 00 11', 2, 1, '2025-01-02 09:00:00.000'),
    (8, 8, 'İş: Kozyatağı Mah. Değirmen Sok. No:24 Kat:6', 'İSTANBUL', 'KADIKÖY', '34742',
     '0216 444 12 34', 1, 0, '2025-01-02 09:00:00.000'),
    (9, 9, 'Moda Cad. No:80', 'İSTANBUL', 'KADIKÖY', '34710',
     '0535 123 45 67', 1, 1, '2025-01-02 09:00:00.000');

-- The e-invoice register (mailboxes of registered tax numbers).
INSERT INTO TBL_CARI_EFATURA_STATUS (IDENTIFIER, ALIAS, TITLE, TYPE, CREATEDATE) VALUES
    ('4560123457', 'urn:mail:defaultpk@gunesyazilim.com.tr', 'GÜNEŞ YAZILIM LİMİTED ŞİRKETİ',
     'Özel', '2025-01-19 23:00:00.000'),
    ('4810234569', 'urn:mail:defaultpk@istanbullojistik.com.tr', 'İSTANBUL LOJİSTİK ANONİM ŞİRKETİ',
     'Özel', '2025-01-19 23:00:00.000'),
    ('4810234569', 'urn:mail:faturapk@istanbullojistik.com.tr', 'İSTANBUL LOJİSTİK ANONİM ŞİRKETİ',
     'Özel', '2025-01-19 23:00:00.000'),
    ('1234567801', 'urn:mail:defaultpk@ornekticaret.com.tr', 'ÖRNEK TİCARET ANONİM ŞİRKETİ',
     'Özel', '2025-01-19 23:00:00.000');

-- Open-account invoices still due, and the ledger rows that make up the balances above.
INSERT INTO TBL_FATURA_MAIN
    (ID, BELGEKODU, BELGETARIHI, CARIID, HAREKETTIPID, FATURATUTARI, KALANTUTAR, KASAKODU,
     CREATEDATE)
VALUES
    (1, 'FTR2025000001', '2025-01-10 13:20:00.000', 2, 2, 850, 850, '001', '2025-01-10 13:20:00.000'),
    (2, 'FTR2025000002', '2025-01-15 20:45:00.000', 2, 2, 420, 420, '001', '2025-01-15 20:45:00.000'),
    (3, 'FTR2025000003', '2025-01-20 12:30:00.000', 5, 2, 3450, 3450, '001', '2025-01-20 12:30:00.000');

INSERT INTO TBL_FATURA_DETAY (FATURAID, SATIRNO, STOKID, STOKADI, MIKTAR, FIYAT, KDV, TUTAR) VALUES
    (1, 1, 31, 'Adana Kebap', 2, 400, 10, 800),
    (1, 2, 11, 'Ayran', 2, 25, 10, 50),
    (2, 1, 33, 'İskender Kebap', 1, 420, 10, 420),
    (3, 1, 35, 'Tavuk Şiş', 10, 300, 10, 3000),
    (3, 2, 11, 'Ayran', 10, 25, 10, 250),
    (3, 3, 46, 'Künefe', 1, 200, 10, 200);

INSERT INTO TBL_CARI_HAREKET
    (CARIID, TARIH, HAREKETTIPID, BELGEKODU, ACIKLAMA, BORC, ALACAK, FATURAID)
VALUES
    (2, '2025-01-10 13:20:00.000', 2, 'FTR2025000001', 'VERESİYE SATIŞ', 850, 0, 1),
    (2, '2025-01-15 20:45:00.000', 2, 'FTR2025000002', 'VERESİYE SATIŞ', 420, 0, 2),
    (5, '2025-01-20 12:30:00.000', 2, 'FTR2025000003', 'VERESİYE SATIŞ', 3450, 0, 3);
