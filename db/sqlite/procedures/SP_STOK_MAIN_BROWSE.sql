-- Products of the product pick list: one row per active product with one of its barcodes.
-- The column-named parameters are optional filters matched anywhere in their column with the
-- Turkish-aware LIKE ("%" and "_" as typed); NULL leaves a column unfiltered. With @BARKOD the
-- row shows the first barcode that matches. @ADISYONDETAYID keeps the products that a choice
-- button of the bill menu offers (the buttons under it) and shows the barcode the button names.
-- FIYAT is the price of the price type @FIYATTIPID (the counter price unless given). With a
-- row count in @RECORDCOUNT the list holds at most that many rows.
-- @STOKADI TEXT
-- @BARKOD TEXT
-- @GRUPADI TEXT
-- @STOKKODU TEXT
-- @PLUNO TEXT
-- @ADISYONDETAYID INTEGER
-- @FIYATTIPID INTEGER = 2
-- @RECORDCOUNT INTEGER
SELECT S.ID, S.STOKKODU, S.STOKADI,
       (SELECT B.BARKOD FROM TBL_STOK_BARKOD B
         WHERE B.STOKID = S.ID
           AND (@BARKOD IS NULL OR B.BARKOD LIKE '%' || @BARKOD || '%')
           AND (@ADISYONDETAYID IS NULL
                OR B.BARKOD IN (SELECT M.BARKOD FROM TBL_ADISYON_MENU_DETAY M
                                 WHERE M.ADISYONDETAYID = @ADISYONDETAYID))
         ORDER BY B.ID LIMIT 1) AS BARKOD,
       G.GRUPADI, F.FIYAT, S.PLUNO, S.TARTILI, S.PERAKENDEKDV AS KDV, S.BIRIM1 AS BIRIM, S.GRUPID
  FROM TBL_STOK_MAIN S
  LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
  LEFT JOIN TBL_STOK_FIYAT F ON F.STOKID = S.ID AND F.FIYATTIPID = @FIYATTIPID
 WHERE S.AKTIF = 1
   AND (@STOKADI IS NULL OR S.STOKADI LIKE '%' || @STOKADI || '%')
   AND (@GRUPADI IS NULL OR G.GRUPADI LIKE '%' || @GRUPADI || '%')
   AND (@STOKKODU IS NULL OR S.STOKKODU LIKE '%' || @STOKKODU || '%')
   AND (@PLUNO IS NULL OR CAST(S.PLUNO AS TEXT) LIKE '%' || @PLUNO || '%')
   AND ((@BARKOD IS NULL AND @ADISYONDETAYID IS NULL)
        OR EXISTS (SELECT 1 FROM TBL_STOK_BARKOD B
                    WHERE B.STOKID = S.ID
                      AND (@BARKOD IS NULL OR B.BARKOD LIKE '%' || @BARKOD || '%')
                      AND (@ADISYONDETAYID IS NULL
                           OR B.BARKOD IN (SELECT M.BARKOD FROM TBL_ADISYON_MENU_DETAY M
                                            WHERE M.ADISYONDETAYID = @ADISYONDETAYID))))
 ORDER BY S.STOKADI, S.ID
 LIMIT IFNULL(@RECORDCOUNT, -1);
