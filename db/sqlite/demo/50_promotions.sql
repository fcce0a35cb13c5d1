-- Promotions of the demo restaurant, evaluated by the two promotion procedures.
-- Product promotions (TUR 'URUN') give a line discount when the product is rung up: a
-- percentage of the line, or an amount per piece from a minimum quantity. Amount promotions
-- (TUR 'TUTAR') give a receipt discount at the subtotal from a threshold, the highest tier
-- reached. GUNLER lists the week days ('1' Monday ... '7' Sunday); CARITIPI 'M' is for receipts
-- with a customer only.
INSERT INTO TBL_POS_PROMOSYON_MAIN
    (ID, TUR, BELGEKODU, ILKTARIH, ILKSAAT, SONTARIH, SONSAAT, CARITIPI, GUNLER, ACIKLAMA)
VALUES
    (1, 'URUN', 'PRM0001', '2025-01-01 00:00:00.000', '15:00', '2030-12-31 00:00:00.000', '17:00', '', '',
     'İKİNDİ ÇAYI'),
    (2, 'URUN', 'PRM0002', '2025-01-01 00:00:00.000', '12:00', '2030-12-31 00:00:00.000', '14:00', '', '12345',
     'HAFTA İÇİ ÖĞLE ÇORBASI'),
    (3, 'TUTAR', 'PRM0003', '2025-01-01 00:00:00.000', '', '2030-12-31 00:00:00.000', '', '', '',
     'BÜYÜK HESAP İNDİRİMİ'),
    (4, 'TUTAR', 'PRM0004', '2025-01-01 00:00:00.000', '', '2030-12-31 00:00:00.000', '', 'M', '',
     'MÜŞTERİ KARTI İNDİRİMİ');

INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, ARATOPLAM, MIKTAR, INDIRIMYUZDE, INDIRIMTUTAR) VALUES
    -- Tea 20 % off in the afternoon; 2.50 off each simit from two pieces.
    (1, 'STK0101', 0, 0, 20, 0),
    (1, 'STK0306', 0, 2, 0, 2.5),
    -- Lentil soup 10 % off at weekday lunch.
    (2, 'STK0401', 0, 0, 10, 0),
    -- 5 % from 1000.00, 10 % from 2000.00.
    (3, NULL, 1000, 0, 5, 0),
    (3, NULL, 2000, 0, 10, 0),
    -- Customers: 25.00 off from 500.00.
    (4, NULL, 500, 0, 0, 25);
