-- Receipt-level promotions for a receipt subtotal: every amount promotion (TUR 'TUTAR')
-- running now for this kind of customer (the same date, hour, week-day and CARITIPI rules as
-- the product promotions), with its highest tier whose threshold ARATOPLAM the subtotal
-- reaches. With the persons of a table bill the threshold is per person. A tier gives a
-- percentage (INDIRIMYUZDE) of the subtotal or a fixed amount (INDIRIMTUTAR), never more than
-- the subtotal; amounts come back positive and rounded to 2 decimals, type '10'.
-- @CARITIPI TEXT
-- @ARATOPLAM MONEY
-- @KISISAYISI INTEGER
WITH SIMDI AS (
    SELECT date(GETDATE()) AS GUN,
           strftime('%H:%M', GETDATE()) AS SAAT,
           CASE strftime('%w', GETDATE()) WHEN '0' THEN '7' ELSE strftime('%w', GETDATE()) END AS HAFTAGUNU
),
KADEME AS (
    SELECT M.ID,
           M.ACIKLAMA,
           D.INDIRIMYUZDE,
           D.INDIRIMTUTAR,
           ROW_NUMBER() OVER (PARTITION BY M.ID ORDER BY D.ARATOPLAM DESC, D.ID) AS SIRA
      FROM TBL_POS_PROMOSYON_MAIN M
      JOIN TBL_POS_PROMOSYON_DETAY D ON D.BELGEID = M.ID
      CROSS JOIN SIMDI
     WHERE M.TUR = 'TUTAR'
       AND @ARATOPLAM > 0
       AND (M.ILKTARIH IS NULL OR date(M.ILKTARIH) <= SIMDI.GUN)
       AND (M.SONTARIH IS NULL OR date(M.SONTARIH) >= SIMDI.GUN)
       AND (IFNULL(M.ILKSAAT, '') = '' OR M.ILKSAAT <= SIMDI.SAAT)
       AND (IFNULL(M.SONSAAT, '') = '' OR M.SONSAAT >= SIMDI.SAAT)
       AND (IFNULL(M.GUNLER, '') = '' OR instr(M.GUNLER, SIMDI.HAFTAGUNU) > 0)
       AND (IFNULL(M.CARITIPI, '') = '' OR M.CARITIPI = @CARITIPI)
       AND @ARATOPLAM >= D.ARATOPLAM * MAX(IFNULL(@KISISAYISI, 1), 1)
       AND (D.INDIRIMYUZDE > 0 OR D.INDIRIMTUTAR > 0)
)
SELECT '10' AS PROMOSYONTIPI,
       ACIKLAMA,
       INDIRIMYUZDE AS INDYUZDE,
       CASE WHEN INDIRIMYUZDE > 0 THEN ROUND(@ARATOPLAM * INDIRIMYUZDE / 100, 2)
            ELSE ROUND(MIN(INDIRIMTUTAR, @ARATOPLAM), 2)
       END AS INDTUTAR
  FROM KADEME
 WHERE SIRA = 1
 ORDER BY ID;
