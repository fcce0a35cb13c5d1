-- One product by any of its barcodes, as ENTER sells it: the price of the asked price type
-- (0 when the product has none), the unit of that barcode (else the product's),
-- the retail VAT rate, the PLU and the fiscal department. No row: no active product for sale
-- has that code.
-- @BARKOD TEXT
-- @FIYATTIPID INTEGER = 2
SELECT IFNULL(F.FIYAT, 0) AS FIYAT, S.STOKADI, IFNULL(NULLIF(B.BIRIM, ''), S.BIRIM1) AS BIRIM,
       S.PERAKENDEKDV AS KDV, S.PLUNO, IFNULL(S.DEPTNO, 1) AS DEPARTMAN
  FROM TBL_STOK_BARKOD B
  JOIN TBL_STOK_MAIN S ON S.ID = B.STOKID
  LEFT JOIN TBL_STOK_FIYAT F ON F.STOKID = S.ID AND F.FIYATTIPID = @FIYATTIPID
 WHERE B.BARKOD = @BARKOD AND S.AKTIF = 1 AND S.SATISAKTIF = 1;
