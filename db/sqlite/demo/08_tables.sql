-- Two sections of the table plan. Tables are laid out as the plan's generator lays them out:
-- four to a row in 150 x 110 cells, named after the section and numbered across the restaurant.
INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, RESIM, SIRANO) VALUES
    (1, 'SALON', NULL, 1),
    (2, 'BAHÇE', NULL, 2);

INSERT INTO TBL_ADISYON_MASA
    (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME, BUTTONTOP, BUTTONLEFT, BUTTONWIDTH, BUTTONHEIGHT,
     MASAADIFONTSIZE, KISIFONTSIZE, TUTARFONTSIZE, ACIKLAMAFONTSIZE)
VALUES
    (1, 1, 1, 'SALON 1', 'btnMasa1001', 0, 0, 150, 110, 10, 10, 10, 10),
    (2, 1, 2, 'SALON 2', 'btnMasa1002', 0, 150, 150, 110, 10, 10, 10, 10),
    (3, 1, 3, 'SALON 3', 'btnMasa1003', 0, 300, 150, 110, 10, 10, 10, 10),
    (4, 1, 4, 'SALON 4', 'btnMasa1004', 0, 450, 150, 110, 10, 10, 10, 10),
    (5, 1, 5, 'SALON 5', 'btnMasa1005', 110, 0, 150, 110, 10, 10, 10, 10),
    (6, 1, 6, 'SALON 6', 'btnMasa1006', 110, 150, 150, 110, 10, 10, 10, 10),
    (7, 1, 7, 'SALON 7', 'btnMasa1007', 110, 300, 150, 110, 10, 10, 10, 10),
    (8, 1, 8, 'SALON 8', 'btnMasa1008', 110, 450, 150, 110, 10, 10, 10, 10),
    (9, 1, 9, 'SALON 9', 'btnMasa1009', 220, 0, 150, 110, 10, 10, 10, 10),
    (10, 1, 10, 'SALON 10', 'btnMasa1010', 220, 150, 150, 110, 10, 10, 10, 10),
    (11, 1, 11, 'SALON 11', 'btnMasa1011', 220, 300, 150, 110, 10, 10, 10, 10),
    (12, 1, 12, 'SALON 12', 'btnMasa1012', 220, 450, 150, 110, 10, 10, 10, 10),
    (13, 2, 21, 'BAHÇE 21', 'btnMasa2021', 0, 0, 150, 110, 10, 10, 10, 10),
    (14, 2, 22, 'BAHÇE 22', 'btnMasa2022', 0, 150, 150, 110, 10, 10, 10, 10),
    (15, 2, 23, 'BAHÇE 23', 'btnMasa2023', 0, 300, 150, 110, 10, 10, 10, 10),
    (16, 2, 24, 'BAHÇE 24', 'btnMasa2024', 0, 450, 150, 110, 10, 10, 10, 10),
    (17, 2, 25, 'BAHÇE 25', 'btnMasa2025', 110, 0, 150, 110, 10, 10, 10, 10),
    (18, 2, 26, 'BAHÇE 26', 'btnMasa2026', 110, 150, 150, 110, 10, 10, 10, 10),
    (19, 2, 27, 'BAHÇE 27', 'btnMasa2027', 110, 300, 150, 110, 10, 10, 10, 10),
    (20, 2, 28, 'BAHÇE 28', 'btnMasa2028', 110, 450, 150, 110, 10, 10, 10, 10),
    (21, 2, 29, 'BAHÇE 29', 'btnMasa2029', 220, 0, 150, 110, 10, 10, 10, 10),
    (22, 2, 30, 'BAHÇE 30', 'btnMasa2030', 220, 150, 150, 110, 10, 10, 10, 10);

-- Couriers of the delivery service (Oğuz no longer works).
INSERT INTO TBL_ADISYON_KURYE (ID, KURYEADI, AKTIF) VALUES
    (1, 'Murat Kaya', 1),
    (2, 'Emre Şahin', 1),
    (3, 'Oğuz Aydın', 0);

-- Reasons offered for complimentary lines and line voids.
INSERT INTO TBL_ACIKLAMA_TANIM (TIP, SIRANO, ACIKLAMA) VALUES
    ('IKRAM', 1, 'Müdür İkramı'),
    ('IKRAM', 2, 'Müşteri Memnuniyeti'),
    ('IKRAM', 3, 'Doğum Günü'),
    ('IKRAM', 4, 'Personel Yemeği'),
    ('SATIRIPTAL', 1, 'Yanlış Sipariş'),
    ('SATIRIPTAL', 2, 'Müşteri Vazgeçti'),
    ('SATIRIPTAL', 3, 'Ürün Kalmadı'),
    ('SATIRIPTAL', 4, 'Geç Servis');
