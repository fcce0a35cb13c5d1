-- The day of the stored documents above was closed with a Z report: the demo's first X and Z
-- count only what is sold after it, never the history.
INSERT INTO TBL_POS_XZ_LOG (TIP, FISNO, KASANO, TARIH, TOPLAM, TOPKDV, KDVHRC, ADET, KASIYERADI) VALUES
    ('Z', '0001', 1, '2025-01-22 23:59:59.000', 4600, 418.2, 4181.8, 13, 'ADMIN');
