-- Products of the product pick list: one row per active product with one of its barcodes.
-- The column-named parameters are optional filters matched anywhere in their column with the
-- Turkish-aware LIKE ("%" and "_" as typed); NULL leaves a column unfiltered. With @BARKOD the
-- row shows the first barcode that matches. @ADISYONDETAYID keeps the products that a choice
-- button of the bill menu offers (the buttons under it) and shows the barcode the button names.
-- FIYAT is the price of the price type @FIYATTIPID (the counter price unless given). With a
-- row count in @RECORDCOUNT the list holds at most that many rows.
--
-- How the rows are found (the rows are those of LISTE either way): a search narrows the
-- products down to candidates (ADAY): the products of the menu button, else those whose name
-- and code hold every run of three or more typed letters (the trigram index TBL_STOK_ARAMA),
-- else those with a barcode that holds them (TBL_STOK_BARKOD_ARAMA). Up to 2000 candidates are
-- read and sorted by name. Without candidates (no filter, or only runs of one or two letters),
-- or with more than 2000 of them, the products are read in name order through the name index
-- until the list has its rows: a filter that many products pass fills a page quickly.
-- @STOKADI TEXT
-- @BARKOD TEXT
-- @GRUPADI TEXT
-- @STOKKODU TEXT
-- @PLUNO TEXT
-- @ADISYONDETAYID INTEGER
-- @FIYATTIPID INTEGER = 2
-- @RECORDCOUNT INTEGER
WITH ARAMA AS (
         SELECT SEARCHMATCH('STOKADI', @STOKADI, 'STOKKODU', @STOKKODU) AS URUN,
                SEARCHMATCH('BARKOD', @BARKOD) AS BARKOD),
     ADAY (ID) AS NOT MATERIALIZED (
         SELECT B.STOKID
           FROM TBL_ADISYON_MENU_DETAY M JOIN TBL_STOK_BARKOD B ON B.BARKOD = M.BARKOD
          WHERE M.ADISYONDETAYID = @ADISYONDETAYID
         UNION ALL
         SELECT U.rowid
           FROM ARAMA, TBL_STOK_ARAMA U
          WHERE @ADISYONDETAYID IS NULL AND ARAMA.URUN IS NOT NULL AND TBL_STOK_ARAMA MATCH ARAMA.URUN
         UNION ALL
         SELECT B.STOKID
           FROM ARAMA, TBL_STOK_BARKOD_ARAMA K JOIN TBL_STOK_BARKOD B ON B.ID = K.rowid
          WHERE @ADISYONDETAYID IS NULL AND ARAMA.URUN IS NULL AND ARAMA.BARKOD IS NOT NULL
            AND TBL_STOK_BARKOD_ARAMA MATCH ARAMA.BARKOD),
     DIZIN (UYGUN) AS (
         SELECT (@ADISYONDETAYID IS NOT NULL OR URUN IS NOT NULL OR BARKOD IS NOT NULL)
                AND (SELECT COUNT(*) FROM (SELECT 1 FROM ADAY LIMIT 2000)) < 2000
           FROM ARAMA),
     LISTE AS NOT MATERIALIZED (
         SELECT S.ID AS ID, S.STOKKODU, S.STOKADI AS STOKADI,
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
                                                     WHERE M.ADISYONDETAYID = @ADISYONDETAYID)))))
SELECT * FROM LISTE WHERE (SELECT UYGUN FROM DIZIN) AND ID IN (SELECT ID FROM ADAY)
UNION ALL
SELECT * FROM LISTE WHERE NOT (SELECT UYGUN FROM DIZIN)
 ORDER BY STOKADI, ID
 LIMIT IFNULL(@RECORDCOUNT, -1);
