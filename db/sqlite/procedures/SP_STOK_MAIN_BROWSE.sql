-- Products of the product pick list: one row per active product with one of its barcodes.
-- The column-named parameters are optional filters matched anywhere in their column with the
-- Turkish-aware LIKE ("%" and "_" as typed); NULL leaves a column unfiltered. With @BARKOD the
-- row shows the first barcode that matches. @ADISYONDETAYID keeps the products that a choice
-- button of the bill menu offers (the buttons under it) and shows the barcode the button names.
-- FIYAT is the price of the price type @FIYATTIPID (the counter price unless given). With a
-- row count in @RECORDCOUNT the list holds at most that many rows.
--
-- How the rows are found; they are the rows of LISTE whichever way is taken:
-- * A name, code or PLU number with a run of three or more letters (ARAMA.URUN) is looked up in
--   the trigram index TBL_STOK_ARAMA (SIRAYLA); else a name of runs of one or two letters in the
--   index of letters and pairs TBL_STOK_KISA_ARAMA (KISAYLA), else such a PLU number in
--   TBL_STOK_PLU_ARAMA (PLUYLA) (ARAMA.KISA: neither a menu button nor a barcode given). The
--   rowid of all three is the product's place in name order (TBL_STOK_SIRA): their matches come
--   in the list's order, and the first page costs the reading of its own rows however many
--   products match. Products changed since the indexes were last brought up to date are taken
--   from V_STOK_ARAMA_BEKLEYEN, each at a place between its neighbours, and merged in.
-- * Otherwise a search narrows the products down to candidates (ADAY): those of the menu button,
--   else those with a barcode that matches (looked up in TBL_STOK_BARKOD_ARAMA) and the barcodes
--   changed since that index was last brought up to date. A barcode that one product in twenty
--   or more would match ("8690000") takes no candidates: the walk in name order (TUMU) fills a
--   page sooner than reading them.
-- The index queries leave out the trigrams that most rows hold (SEARCHMATCH): a full barcode or
-- code is found by its rarer part, whose list of rows is short.
-- * Fewer than 2000 candidates: they are read and sorted by name (SIRALA).
-- * 2000 to 24999: the names are read in order from the first candidate's name on (ILKADDAN);
--   that many matches fill a page long before the end, and the names before are skipped.
-- * Nothing the indexes can take (no filter, a group filter alone, runs of one or two letters of
--   a code or barcode), 25000 candidates or more, or a candidate without a name: the names are
--   read in order from the first (TUMU), which a filter that many products pass also fills
--   quickly.
-- Each way is one arm of the query; the arms not taken read nothing (an empty candidate list,
-- AKTIF = NULL, a full-text query that matches nothing).
-- @STOKADI TEXT
-- @BARKOD TEXT
-- @GRUPADI TEXT
-- @STOKKODU TEXT
-- @PLUNO TEXT
-- @ADISYONDETAYID INTEGER
-- @FIYATTIPID INTEGER = 2
-- @RECORDCOUNT INTEGER
WITH ARAMA AS (
         SELECT URUN, BARKOD, ADI, PLU,
                @ADISYONDETAYID IS NULL AND URUN IS NULL AND BARKOD IS NULL
                    AND (ADI IS NOT NULL OR PLU IS NOT NULL) AS KISA
           FROM (SELECT SEARCHMATCH('TBL_STOK_ARAMA', 'STOKADI', @STOKADI, 'STOKKODU', @STOKKODU, 'PLUNO', @PLUNO) AS URUN,
                        SEARCHSPARSE('TBL_STOK_BARKOD_ARAMA', 'BARKOD', @BARKOD) AS BARKOD,
                        SEARCHBIGRAMS(@STOKADI) AS ADI,
                        SEARCHBIGRAMS(@PLUNO) AS PLU)),
     LISTE AS NOT MATERIALIZED (
         SELECT S.AKTIF, S.ID AS ID, S.STOKKODU, S.STOKADI AS STOKADI,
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
          WHERE (@STOKADI IS NULL OR S.STOKADI LIKE '%' || @STOKADI || '%')
            AND (@GRUPADI IS NULL OR G.GRUPADI LIKE '%' || @GRUPADI || '%')
            AND (@STOKKODU IS NULL OR S.STOKKODU LIKE '%' || @STOKKODU || '%')
            AND (@PLUNO IS NULL OR CAST(S.PLUNO AS TEXT) LIKE '%' || @PLUNO || '%')
            AND ((@BARKOD IS NULL AND @ADISYONDETAYID IS NULL)
                 OR EXISTS (SELECT 1 FROM TBL_STOK_BARKOD B
                             WHERE B.STOKID = S.ID
                               AND (@BARKOD IS NULL OR B.BARKOD LIKE '%' || @BARKOD || '%')
                               AND (@ADISYONDETAYID IS NULL
                                    OR B.BARKOD IN (SELECT M.BARKOD FROM TBL_ADISYON_MENU_DETAY M
                                                     WHERE M.ADISYONDETAYID = @ADISYONDETAYID))))),
     ADAY (ID, BEKLIYOR) AS NOT MATERIALIZED (
         SELECT B.STOKID, 0
           FROM TBL_ADISYON_MENU_DETAY M CROSS JOIN TBL_STOK_BARKOD B
          WHERE M.ADISYONDETAYID = @ADISYONDETAYID AND B.BARKOD = M.BARKOD
         UNION ALL
         SELECT B.STOKID, 0
           FROM ARAMA CROSS JOIN TBL_STOK_BARKOD_ARAMA K CROSS JOIN TBL_STOK_BARKOD B
          WHERE @ADISYONDETAYID IS NULL AND ARAMA.URUN IS NULL AND ARAMA.BARKOD IS NOT NULL
            AND TBL_STOK_BARKOD_ARAMA MATCH ARAMA.BARKOD AND B.ID = K.rowid
            AND B.BARKOD LIKE '%' || @BARKOD || '%'
         UNION ALL
         SELECT B.STOKID, 1
           FROM ARAMA CROSS JOIN TBL_STOK_BARKOD_ARAMA_BEKLEYEN P CROSS JOIN TBL_STOK_BARKOD B
          WHERE @ADISYONDETAYID IS NULL AND ARAMA.URUN IS NULL AND ARAMA.BARKOD IS NOT NULL
            AND B.ID = P.BARKODID),
     ILK (ID, BEKLIYOR) AS MATERIALIZED (SELECT ID, BEKLIYOR FROM ADAY LIMIT 25000),
     SAYI (N) AS (SELECT COUNT(*) FROM ILK),
     -- The name the walk starts from: the first of the index's candidates, whose texts hold the
     -- typed runs, and of the waiting ones that pass the filters (they may be any product).
     ADAYAD (ILKAD, ADSIZ) AS MATERIALIZED (
         SELECT MIN(STOKADI), MAX(STOKADI IS NULL)
           FROM (SELECT S.STOKADI
                   FROM SAYI CROSS JOIN ILK I CROSS JOIN TBL_STOK_MAIN S
                  WHERE SAYI.N BETWEEN 2000 AND 24999 AND I.BEKLIYOR = 0 AND S.ID = I.ID
                    AND +S.AKTIF = 1
                 UNION ALL
                 SELECT L.STOKADI
                   FROM SAYI CROSS JOIN ILK I CROSS JOIN LISTE L
                  WHERE SAYI.N BETWEEN 2000 AND 24999 AND I.BEKLIYOR = 1 AND L.ID = I.ID
                    AND +L.AKTIF = 1)),
     YOL (KIP, ILKAD) AS MATERIALIZED (
         SELECT CASE WHEN @ADISYONDETAYID IS NULL AND ARAMA.URUN IS NOT NULL THEN 'SIRAYLA'
                     WHEN ARAMA.KISA AND ARAMA.ADI IS NOT NULL THEN 'KISAYLA'
                     WHEN ARAMA.KISA THEN 'PLUYLA'
                     WHEN @ADISYONDETAYID IS NULL AND ARAMA.BARKOD IS NULL THEN 'TUMU'
                     WHEN SAYI.N < 2000 THEN 'SIRALA'
                     WHEN SAYI.N < 25000 AND IFNULL(ADAYAD.ADSIZ, 0) = 0 THEN 'ILKADDAN'
                     ELSE 'TUMU'
                END,
                ADAYAD.ILKAD
           FROM ARAMA, SAYI, ADAYAD)
SELECT ID, STOKKODU, STOKADI, BARKOD, GRUPADI, FIYAT, PLUNO, TARTILI, KDV, BIRIM, GRUPID FROM (
    -- The full-text query of a way not taken is one that finds nothing: the index cannot be
    -- skipped, and NULL is no query.
    SELECT L.ID, L.STOKKODU, L.STOKADI, L.BARKOD, L.GRUPADI, L.FIYAT, L.PLUNO, L.TARTILI, L.KDV, L.BIRIM, L.GRUPID, A.rowid AS SIRA
      FROM TBL_STOK_ARAMA A CROSS JOIN TBL_STOK_SIRA Z CROSS JOIN LISTE L
     WHERE TBL_STOK_ARAMA MATCH IFNULL((SELECT ARAMA.URUN FROM ARAMA, YOL WHERE YOL.KIP = 'SIRAYLA'),
                                       'STOKADI : "' || char(1, 1, 1) || '"')
       AND Z.SIRA = A.rowid AND Z.STOKID NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)
       AND L.ID = Z.STOKID AND +L.AKTIF = 1
    UNION ALL
    SELECT L.ID, L.STOKKODU, L.STOKADI, L.BARKOD, L.GRUPADI, L.FIYAT, L.PLUNO, L.TARTILI, L.KDV, L.BIRIM, L.GRUPID, K.rowid
      FROM TBL_STOK_KISA_ARAMA K CROSS JOIN TBL_STOK_SIRA Z CROSS JOIN LISTE L
     WHERE TBL_STOK_KISA_ARAMA MATCH IFNULL((SELECT ARAMA.ADI FROM ARAMA, YOL WHERE YOL.KIP = 'KISAYLA'),
                                            '"' || char(1) || '"')
       AND Z.SIRA = K.rowid AND Z.STOKID NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)
       AND L.ID = Z.STOKID AND +L.AKTIF = 1
    UNION ALL
    SELECT L.ID, L.STOKKODU, L.STOKADI, L.BARKOD, L.GRUPADI, L.FIYAT, L.PLUNO, L.TARTILI, L.KDV, L.BIRIM, L.GRUPID, P.rowid
      FROM TBL_STOK_PLU_ARAMA P CROSS JOIN TBL_STOK_SIRA Z CROSS JOIN LISTE L
     WHERE TBL_STOK_PLU_ARAMA MATCH IFNULL((SELECT ARAMA.PLU FROM ARAMA, YOL WHERE YOL.KIP = 'PLUYLA'),
                                           '"' || char(1) || '"')
       AND Z.SIRA = P.rowid AND Z.STOKID NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)
       AND L.ID = Z.STOKID AND +L.AKTIF = 1
    UNION ALL
    -- A waiting product's place: the one before it plus its number among the waiting ones there.
    SELECT ID, STOKKODU, STOKADI, BARKOD, GRUPADI, FIYAT, PLUNO, TARTILI, KDV, BIRIM, GRUPID,
           ONCE + ROW_NUMBER() OVER (PARTITION BY ONCE ORDER BY STOKADI, ID)
      FROM (SELECT L.ID, L.STOKKODU, L.STOKADI, L.BARKOD, L.GRUPADI, L.FIYAT, L.PLUNO, L.TARTILI, L.KDV, L.BIRIM,
                   L.GRUPID, V.ONCE
              FROM YOL CROSS JOIN TBL_STOK_ARAMA_BEKLEYEN P CROSS JOIN LISTE L CROSS JOIN V_STOK_ARAMA_BEKLEYEN V
             WHERE YOL.KIP IN ('SIRAYLA', 'KISAYLA', 'PLUYLA') AND L.ID = P.STOKID AND +L.AKTIF = 1 AND V.STOKID = L.ID)
     ORDER BY SIRA
     LIMIT IFNULL(@RECORDCOUNT, -1))
UNION ALL
-- The candidates sorted by name alone (the LIMIT keeps the sort in the subquery); each row's
-- columns are then read only as far as the list reads.
SELECT ID, STOKKODU, STOKADI, BARKOD, GRUPADI, FIYAT, PLUNO, TARTILI, KDV, BIRIM, GRUPID FROM (
    SELECT L.ID, L.STOKKODU, L.STOKADI, L.BARKOD, L.GRUPADI, L.FIYAT, L.PLUNO, L.TARTILI, L.KDV, L.BIRIM, L.GRUPID
      FROM (SELECT S.ID FROM TBL_STOK_MAIN S
             WHERE S.ID IN (SELECT I.ID FROM YOL CROSS JOIN ILK I WHERE YOL.KIP = 'SIRALA') AND +S.AKTIF = 1
             ORDER BY S.STOKADI, S.ID
             LIMIT 2000) O
     CROSS JOIN LISTE L
     WHERE L.ID = O.ID
     LIMIT IFNULL(@RECORDCOUNT, -1))
UNION ALL
SELECT ID, STOKKODU, STOKADI, BARKOD, GRUPADI, FIYAT, PLUNO, TARTILI, KDV, BIRIM, GRUPID FROM (
    SELECT ID, STOKKODU, STOKADI, BARKOD, GRUPADI, FIYAT, PLUNO, TARTILI, KDV, BIRIM, GRUPID FROM LISTE
     WHERE AKTIF = (SELECT CASE WHEN KIP = 'ILKADDAN' THEN 1 END FROM YOL) AND STOKADI >= (SELECT ILKAD FROM YOL)
    UNION ALL
    SELECT ID, STOKKODU, STOKADI, BARKOD, GRUPADI, FIYAT, PLUNO, TARTILI, KDV, BIRIM, GRUPID FROM LISTE
     WHERE AKTIF = (SELECT CASE WHEN KIP = 'TUMU' THEN 1 END FROM YOL)
     ORDER BY STOKADI, ID
     LIMIT IFNULL(@RECORDCOUNT, -1));
