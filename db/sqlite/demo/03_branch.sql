-- The branch and its till (KASANO 1).
INSERT INTO TBL_SUBE_MAIN (ID, SUBEADI) VALUES (1, 'KADIKÖY ŞUBESİ');

INSERT INTO TBL_KASA_MAIN (ID, KASAKODU, SUBEID, ACIKLAMA) VALUES (1, '001', 1, 'KASA 1');

-- Currencies besides TL, with the day's rates.
INSERT INTO TBL_DOVIZ_MAIN (ID, DOVIZKODU, DOVIZADI) VALUES
    (2, 'USD', 'AMERİKAN DOLARI'),
    (3, 'EUR', 'EURO');

INSERT INTO TBL_DOVIZ_KUR
    (DOVIZID, TARIH, DOVIZALIS, DOVIZSATIS, EFEKTIFALIS, EFEKTIFSATIS, LASTUPDATE)
VALUES
    (2, '2025-01-20 00:00:00.000', 35.348, 35.4117, 35.3233, 35.4648, '2025-01-20 15:30:00.000'),
    (3, '2025-01-20 00:00:00.000', 36.5877, 36.6536, 36.5621, 36.7086, '2025-01-20 15:30:00.000');

-- Names of the price types: counter, tables, delivery.
UPDATE TBL_FIYAT_TIP SET ADI = 'TEZGAH FİYATI' WHERE ID = 2;
UPDATE TBL_FIYAT_TIP SET ADI = 'MASA FİYATI' WHERE ID = 3;
UPDATE TBL_FIYAT_TIP SET ADI = 'PAKET FİYATI' WHERE ID = 4;

-- Payment types, as defined in "Program.ini" [KREDI] of the demo till (cash is type 0).
-- TIP: 0 cash, 1 card, 2 meal ticket or voucher, 3 open account.
INSERT INTO TBL_POS_KREDI (KREDINO, ACIKLAMA, TIP) VALUES
    (1, 'KREDİ KARTI', 1),
    (2, 'YEMEK KARTI', 2),
    (3, 'VERESİYE', 3),
    (4, 'USD', 0),
    (5, 'EUR', 0),
    (6, 'BANKA KARTI', 1),
    (98, 'PUVENIX', 2);

-- VAT rates, the fiscal device's departments and units.
INSERT INTO TBL_KDV_MAIN (ID, KDV, ACIKLAMA) VALUES
    (1, 1, '%1 KDV'),
    (2, 10, '%10 KDV'),
    (3, 20, '%20 KDV');

INSERT INTO TBL_KDV_DEPARTMAN (ID, DEPTNO, KDV, KOD, ACIKLAMA) VALUES
    (1, 1, 1, '01', 'TEMEL GIDA %1'),
    (2, 2, 10, '02', 'YİYECEK İÇECEK %10'),
    (3, 3, 20, '03', 'ALKOLLÜ İÇECEK %20');

INSERT INTO TBL_BIRIM (ID, BIRIM) VALUES
    (1, 'ADET'),
    (2, 'PORSİYON'),
    (3, 'KG'),
    (4, 'BARDAK'),
    (5, 'FİNCAN'),
    (6, 'ŞİŞE');
