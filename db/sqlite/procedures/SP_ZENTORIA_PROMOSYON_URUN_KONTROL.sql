-- Item promotion of one receipt line: among the product promotions (TUR 'URUN') running now
-- for this kind of customer, the detail rows of the line's product whose minimum quantity
-- (MIKTAR, 0 = any) the line reaches; the one that gives the most comes first.
-- A promotion runs between ILKTARIH and SONTARIH (days, either may be empty), between ILKSAAT
-- and SONSAAT ('HH:MM', either may be empty), on the week days listed in GUNLER ('1' Monday to
-- '7' Sunday, e.g. '12345'; empty = every day), for CARITIPI 'M' (customers), 'H' (walk-in) or
-- both when empty.
-- A percentage (INDIRIMYUZDE) applies to the line amount @TUTAR; otherwise INDIRIMTUTAR is an
-- amount per unit of @MIKTAR, never more than the line amount. Amounts come back rounded to
-- 2 decimals; the type of a product promotion is '11'.
-- @CARITIPI TEXT
-- @PLUNO INTEGER
-- @MIKTAR MONEY
-- @TUTAR MONEY
-- @CARIKODU TEXT
WITH SIMDI AS (
    SELECT date(GETDATE()) AS GUN,
           strftime('%H:%M', GETDATE()) AS SAAT,
           CASE strftime('%w', GETDATE()) WHEN '0' THEN '7' ELSE strftime('%w', GETDATE()) END AS HAFTAGUNU
)
SELECT '11' AS PROMOSYONTIPI,
       M.ACIKLAMA,
       CAST(D.INDIRIMYUZDE AS INTEGER) AS INDYUZDE,
       CASE WHEN D.INDIRIMYUZDE > 0 THEN ROUND(@TUTAR * D.INDIRIMYUZDE / 100, 2)
            ELSE ROUND(MIN(D.INDIRIMTUTAR * @MIKTAR, @TUTAR), 2)
       END AS INDTUTAR
  FROM TBL_POS_PROMOSYON_MAIN M
  JOIN TBL_POS_PROMOSYON_DETAY D ON D.BELGEID = M.ID
  JOIN TBL_STOK_MAIN S ON S.STOKKODU = D.STOKKODU
  CROSS JOIN SIMDI
 WHERE M.TUR = 'URUN'
   AND S.PLUNO = @PLUNO
   AND (M.ILKTARIH IS NULL OR date(M.ILKTARIH) <= SIMDI.GUN)
   AND (M.SONTARIH IS NULL OR date(M.SONTARIH) >= SIMDI.GUN)
   AND (IFNULL(M.ILKSAAT, '') = '' OR M.ILKSAAT <= SIMDI.SAAT)
   AND (IFNULL(M.SONSAAT, '') = '' OR M.SONSAAT >= SIMDI.SAAT)
   AND (IFNULL(M.GUNLER, '') = '' OR instr(M.GUNLER, SIMDI.HAFTAGUNU) > 0)
   AND (IFNULL(M.CARITIPI, '') = '' OR M.CARITIPI = @CARITIPI)
   AND (D.MIKTAR <= 0 OR @MIKTAR >= D.MIKTAR)
   AND (D.INDIRIMYUZDE > 0 OR D.INDIRIMTUTAR > 0)
 ORDER BY INDTUTAR DESC, M.ID
 LIMIT 1;
