-- Second prices from the special codes: with the database setting IKINCIFIYATOZELKODNO naming
-- one of the ten product code lists, a product whose code in that list carries a second-price
-- percentage gets as sale price 2 its sale price 1 raised by that percentage, to the kuruş.
WITH AYAR AS (SELECT CAST(VALUE AS INTEGER) AS NO FROM TBL_SETTINGS WHERE NAME = 'IKINCIFIYATOZELKODNO'),
     YUZDE AS (
         SELECT S.ID AS STOKID, K.IKINCIFIYATYUZDE AS ORAN
           FROM TBL_STOK_MAIN S CROSS JOIN AYAR
           JOIN TBL_OZEL_KOD_STOK K ON K.ID = CASE AYAR.NO WHEN 1 THEN S.OZELKOD1ID WHEN 2 THEN S.OZELKOD2ID
                                                 WHEN 3 THEN S.OZELKOD3ID WHEN 4 THEN S.OZELKOD4ID
                                                 WHEN 5 THEN S.OZELKOD5ID WHEN 6 THEN S.OZELKOD6ID
                                                 WHEN 7 THEN S.OZELKOD7ID WHEN 8 THEN S.OZELKOD8ID
                                                 WHEN 9 THEN S.OZELKOD9ID WHEN 10 THEN S.OZELKOD10ID END
          WHERE K.IKINCIFIYATYUZDE > 0)
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT)
SELECT Y.STOKID, T2.ID, ROUND(F1.FIYAT * (100 + Y.ORAN) / 100, 2)
  FROM YUZDE Y
  JOIN TBL_FIYAT_TIP T1 ON T1.SIRA = 1
  JOIN TBL_FIYAT_TIP T2 ON T2.SIRA = 2
  JOIN TBL_STOK_FIYAT F1 ON F1.STOKID = Y.STOKID AND F1.FIYATTIPID = T1.ID
 WHERE true
ON CONFLICT (STOKID, FIYATTIPID) DO UPDATE SET FIYAT = excluded.FIYAT;
