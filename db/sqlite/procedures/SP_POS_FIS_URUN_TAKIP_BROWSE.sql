-- Receipts and invoices of a customer whose sold items are still to be checked out by
-- scanning (at least one sale line not read yet), newest first, with the customer's main phone.
-- The parameters @CARIADI and @TELEFON are optional filters matched anywhere in their column
-- with the Turkish-aware LIKE. @RECORDCOUNT: at most that many rows.
-- @CARIADI TEXT
-- @TELEFON TEXT
-- @RECORDCOUNT INTEGER
SELECT L.ID, L.BELGEKODU, L.TARIH, L.CARIKODU, L.CARIADI, L.TELEFON, L.TUTAR
  FROM (SELECT F.ID, F.BELGEKODU, F.TARIH, F.CARIKODU, F.CARIADI,
               (SELECT A.TELEFON FROM TBL_CARI_MAIN C JOIN TBL_CARI_ADRES A ON A.CARIID = C.ID
                 WHERE C.CARIKODU = F.CARIKODU ORDER BY A.ID LIMIT 1) AS TELEFON,
               F.TUTAR
          FROM TBL_POS_FIS_MAIN F
         WHERE F.TIP IN (0, 1)
           AND IFNULL(F.CARIKODU, '') <> ''
           AND EXISTS (SELECT 1 FROM TBL_POS_FIS_DETAY D
                        WHERE D.FISID = F.ID AND D.TIP = 'SAT' AND D.OKUTULDU = 0)) L
 WHERE (@CARIADI IS NULL OR L.CARIADI LIKE '%' || @CARIADI || '%')
   AND (@TELEFON IS NULL OR L.TELEFON LIKE '%' || @TELEFON || '%'
        OR replace(L.TELEFON, ' ', '') LIKE '%' || replace(@TELEFON, ' ', '') || '%')
 ORDER BY L.TARIH DESC, L.ID DESC
 LIMIT IFNULL(@RECORDCOUNT, -1);
