-- Demo procedure (a real back office brings its own files): the promotion files of a branch's
-- touch terminals as record sets in pairs, the file's name (FILENAME) and then its lines, which
-- the till writes column by column as they come. Here one file, "PROMOSYON.TXT", with a line per
-- product of a product promotion: BELGEKODU, STOKKODU, MIKTAR (three decimals), INDIRIMYUZDE,
-- INDIRIMTUTAR (two decimals, with ","), ACIKLAMA. The demo database holds one branch, so the
-- branch id selects nothing. Without product promotions there is no file.
-- @SUBEID INTEGER
SELECT 'PROMOSYON.TXT' AS FILENAME
 WHERE EXISTS (SELECT 1 FROM TBL_POS_PROMOSYON_MAIN WHERE TUR = 'URUN');
SELECT M.BELGEKODU,
       D.STOKKODU,
       replace(printf('%.3f', D.MIKTAR), '.', ',') AS MIKTAR,
       replace(printf('%.2f', D.INDIRIMYUZDE), '.', ',') AS INDIRIMYUZDE,
       replace(printf('%.2f', D.INDIRIMTUTAR), '.', ',') AS INDIRIMTUTAR,
       M.ACIKLAMA
  FROM TBL_POS_PROMOSYON_MAIN M
  JOIN TBL_POS_PROMOSYON_DETAY D ON D.BELGEID = M.ID
 WHERE M.TUR = 'URUN'
 ORDER BY M.ID, D.ID;
