-- The lines of a parked receipt in line order, with the product name of each barcode. The
-- print routine hands the parking code over as @ID; the pick list's detail as @ISLEMKODU.
-- @ISLEMKODU TEXT
-- @ID TEXT
SELECT B.ISLEMKODU, B.ISLEMTARIHI, B.SIRANO, B.BARKOD, S.STOKADI, B.MIKTAR, B.PORSIYON
  FROM TBL_ADISYON_BEKLETME B
  LEFT JOIN TBL_STOK_BARKOD K ON K.BARKOD = B.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = K.STOKID
 WHERE B.ISLEMKODU = IFNULL(@ISLEMKODU, @ID)
 ORDER BY B.SIRANO, B.ID;
