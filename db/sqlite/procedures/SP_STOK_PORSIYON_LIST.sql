-- The portions of the product a barcode names: factor (0.5, 1.5, ...) and the portion's own
-- price (0 = priced by the factor), smallest portion first.
-- @BARKOD TEXT
SELECT P.MIKTAR, P.FIYAT, P.ACIKLAMA
  FROM TBL_STOK_PORSIYON P
  JOIN TBL_STOK_BARKOD B ON B.STOKID = P.STOKID
 WHERE B.BARKOD = @BARKOD AND P.SILINDI = 0
 ORDER BY P.MIKTAR;
