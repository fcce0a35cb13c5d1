-- The demo's head office: a catalogue unlike the branch's, so that a transfer shows what it
-- does. New prices for tea and Turkish coffee, a new product (Dibek Kahvesi), a deleted one
-- (Ihlamur), a new cashier and a notice-less customer. Every row changed "now", so that the
-- default range of the transfer form (the last MERKEZTRANSFERGUN days) lists it.
INSERT INTO TBL_SUBE_MAIN (ID, SUBEADI) VALUES (1, 'DEMO ŞUBE');

INSERT INTO TBL_STOK_GRUP (GRUPNO, GRUPADI, KARYUZDE, CHANGEDATE) VALUES
    (1, 'Sıcak İçecekler', 0, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));
INSERT INTO TBL_STOK_REYON (REYONADI, CHANGEDATE) VALUES ('BAR', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));
INSERT INTO TBL_BIRIM (BIRIM, CHANGEDATE) VALUES
    ('BARDAK', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('FİNCAN', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));

INSERT INTO TBL_STOK_MAIN (STOKKODU, BARKOD, STOKADI, KISAADI, TOPTANKDV, PERAKENDEKDV, DEPTNO, BIRIM, GRUPNO,
                           REYONADI, PLUNO, CHANGEDATE) VALUES
    ('STK0101', '101', 'Çay', 'Çay', 10, 10, 2, 'BARDAK', 1, 'BAR', 101, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('STK0103', '103', 'Türk Kahvesi', 'T.Kahvesi', 10, 10, 2, 'FİNCAN', 1, 'BAR', 103,
     strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('STK0199', '199', 'Dibek Kahvesi', 'Dibek', 10, 10, 2, 'FİNCAN', 1, 'BAR', 199,
     strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));
INSERT INTO TBL_STOK_FIYAT (STOKKODU, FIYATTIPID, FIYAT) VALUES
    ('STK0101', 1, 4), ('STK0101', 2, 17.5), ('STK0101', 3, 20), ('STK0101', 4, 20),
    ('STK0103', 1, 14), ('STK0103', 2, 70), ('STK0103', 3, 75), ('STK0103', 4, 75),
    ('STK0199', 1, 16), ('STK0199', 2, 80), ('STK0199', 3, 85), ('STK0199', 4, 85);
INSERT INTO TBL_STOK_OZELLIK (PLUNO, ACIKLAMA, FIYAT) VALUES (199, 'Sütlü', 5), (199, 'Şekerli', 0);
INSERT INTO TBL_SILINEN_KAYIT (TABLO, KOD, TARIH) VALUES ('STOK', 'STK0106', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));

INSERT INTO TBL_KASIYER_MAIN (KASIYERNO, KASIYERADI, KASIYERSIFRESI, YETKI, CHANGEDATE) VALUES
    ('9', 'MERKEZ KASİYER', '9999', 'R', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));

INSERT INTO TBL_CARI_GRUP (GRUPADI, CHANGEDATE) VALUES ('KURUMSAL', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));
INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, GRUPADI, ADRES, IL, TELEFON, CHANGEDATE) VALUES
    ('M0001', 'MERKEZ MÜŞTERİSİ A.Ş.', 'KURUMSAL', 'Bağdat Cad. 10', 'İSTANBUL', '0216 444 00 00',
     strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'));
