-- Stored documents for the receipt list, newest first: one document (@ID), the documents of a
-- customer (@CARIKODU, compared as a code) and, with @ODENDI = 0, only the unpaid ones. The other
-- column-named parameters are optional filters matched anywhere in their column with the
-- Turkish-aware LIKE; @TARIH matches the date as the till shows it ("05.03.2025 14:30").
-- ISEARSIV: the document has an e-archive invoice. @RECORDCOUNT: at most that many rows.
-- @ID INTEGER
-- @CARIKODU TEXT
-- @ODENDI BIT
-- @BELGEKODU TEXT
-- @TIPADI TEXT
-- @TARIH TEXT
-- @CARIADI TEXT
-- @RECORDCOUNT INTEGER
SELECT L.ID, L.BELGEKODU, L.TIPADI, L.TARIH, L.CARIADI, L.TUTAR, L.TIP, L.ISEARSIV, L.ODENDI, L.CARIKODU,
       L.KASANO
  FROM (SELECT F.ID, F.BELGEKODU,
               CASE F.TIP WHEN 0 THEN 'FİŞ' WHEN 1 THEN 'FATURA' WHEN 2 THEN 'İADE' WHEN 3 THEN 'İPTAL'
                          WHEN 4 THEN 'KASA GİRİŞ' WHEN 5 THEN 'KASA ÇIKIŞ' WHEN 6 THEN 'TAHSİLAT'
                          WHEN 7 THEN 'ÖDEME' WHEN 9 THEN 'ADİSYON' ELSE CAST(F.TIP AS TEXT)
               END AS TIPADI,
               F.TARIH, F.CARIADI, F.TUTAR, F.TIP,
               CASE WHEN IFNULL(F.EFATURAKODU, '') <> '' AND F.ISEFATURA = 0 THEN 1 ELSE 0 END AS ISEARSIV,
               F.ODENDI, F.CARIKODU, F.KASANO
          FROM TBL_POS_FIS_MAIN F
         WHERE (@ID IS NULL OR F.ID = @ID)
           AND (@CARIKODU IS NULL OR F.CARIKODU = @CARIKODU)
           AND (@ODENDI IS NULL OR F.ODENDI = @ODENDI)) L
 WHERE (@BELGEKODU IS NULL OR L.BELGEKODU LIKE '%' || @BELGEKODU || '%')
   AND (@TIPADI IS NULL OR L.TIPADI LIKE '%' || @TIPADI || '%')
   AND (@CARIADI IS NULL OR L.CARIADI LIKE '%' || @CARIADI || '%')
   AND (@TARIH IS NULL OR strftime('%d.%m.%Y %H:%M', L.TARIH) LIKE '%' || @TARIH || '%')
 ORDER BY L.TARIH DESC, L.ID DESC
 LIMIT IFNULL(@RECORDCOUNT, -1);
