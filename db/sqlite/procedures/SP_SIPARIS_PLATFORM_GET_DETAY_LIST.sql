-- The lines of an online order in the order they were sold: product rows (TIP 'U') each
-- followed by its options.
-- @SIPARISID INTEGER
SELECT TIP, BARKOD, MIKTAR, TUTAR
  FROM TBL_SIPARIS_PLATFORM_DETAY
 WHERE SIPARISID = @SIPARISID
 ORDER BY SIRANO, ID;
