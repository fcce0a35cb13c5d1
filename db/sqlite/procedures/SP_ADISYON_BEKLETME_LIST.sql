-- The lines of a parked receipt in line order: product code, quantity times portion, portion.
-- @ISLEMKODU TEXT
SELECT ID, ISLEMKODU, ISLEMTARIHI, SIRANO, BARKOD, MIKTAR, PORSIYON
  FROM TBL_ADISYON_BEKLETME
 WHERE ISLEMKODU = @ISLEMKODU
 ORDER BY SIRANO, ID;
