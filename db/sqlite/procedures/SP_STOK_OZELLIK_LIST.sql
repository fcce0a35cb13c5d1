-- The options of the product a barcode names, in their order (SIRALAMATURU 1: by SIRANO,
-- otherwise by text). ID is the option id that bills and receipts keep.
-- @BARKOD TEXT
-- @SIRALAMATURU INTEGER = 1
SELECT O.ID, O.ACIKLAMA, O.FIYAT, O.GENELOZELLIK
  FROM TBL_STOK_OZELLIK O
  JOIN TBL_STOK_BARKOD B ON B.STOKID = O.STOKID
 WHERE B.BARKOD = @BARKOD
 ORDER BY CASE WHEN @SIRALAMATURU = 1 THEN O.SIRANO ELSE 0 END, O.ACIKLAMA, O.ID;
