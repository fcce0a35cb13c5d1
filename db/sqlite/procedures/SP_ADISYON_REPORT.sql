-- The bill report: the bills and counter receipts of a time range, one row each, oldest first.
-- The kind (@ISLEMTIPI): 0 all, 1 table bills, 2 delivery bills (no table), 3 counter receipts
-- (stored receipts that closed no bill). The state (@ADISYONTIPI): 0 all, 1 open, 2 closed (a
-- counter receipt is closed). The range applies to the bill's date, or with @ISPOSFISTARIH to its closing date
-- (an open bill has none). Voided bills, cash movements and receipts opened again
-- (YENIDENACILDI) are not listed.
--
-- ID: the bill, or for a counter receipt the receipt (then ID = FISID). FISID: the receipt the
-- row became, 0 while the bill is open. BELGETIPI: the document type of that receipt (0
-- receipt, 1 invoice, 2 return), 9 for an open bill. TUTAR and INDTUTAR: the receipt's when
-- closed, else the bill's. ODEMETIPI: the receipt's payment types, e.g. "NAKİT, KREDİ KARTI".
-- @ILKTARIH DATETIME
-- @SONTARIH DATETIME
-- @ISLEMTIPI INTEGER = 0
-- @ADISYONTIPI INTEGER = 0
-- @ISPOSFISTARIH BIT = 0
WITH SATIR AS (
    SELECT A.ID, IFNULL(F.TIP, A.BELGETIPI) AS BELGETIPI, A.TARIH, A.BELGEKODU, A.MASAADI, A.KASANO,
           A.KISISAYISI, A.CARIADI, IFNULL(F.TUTAR, A.TUTAR) AS TUTAR, IFNULL(F.INDTUTAR, A.INDTUTAR) AS INDTUTAR,
           A.ACIKLAMA, CASE WHEN A.FISID IS NULL THEN 'AÇIK' ELSE 'KAPALI' END AS DURUM,
           IFNULL(A.FISID, 0) AS FISID, CASE WHEN A.MASANO = 0 THEN 2 ELSE 1 END AS TUR,
           A.KASIYERADI, A.KAPANISTARIHI, A.HESAPKASIYERADI
      FROM TBL_ADISYON_MAIN A
      LEFT JOIN TBL_POS_FIS_MAIN F ON F.ID = A.FISID
     WHERE A.ISIPTAL = 0
    UNION ALL
    SELECT F.ID, F.TIP, F.TARIH, F.BELGEKODU, NULL, F.KASANO, 0, F.CARIADI, F.TUTAR, F.INDTUTAR, F.ACIKLAMA,
           'KAPALI', F.ID, 3, F.KASIYERADI, F.TARIH, F.KASIYERADI
      FROM TBL_POS_FIS_MAIN F
     WHERE F.TIP IN (0, 1, 2) AND F.YENIDENACILDI = 0
       AND NOT EXISTS (SELECT 1 FROM TBL_ADISYON_MAIN A WHERE A.FISID = F.ID)
)
SELECT S.ID, S.BELGETIPI, S.TARIH, S.BELGEKODU, S.MASAADI, S.KASANO, S.KISISAYISI, S.CARIADI, S.TUTAR, S.INDTUTAR,
       S.ACIKLAMA, S.DURUM, S.FISID,
       CASE S.TUR WHEN 1 THEN 'ADİSYON' WHEN 2 THEN 'PAKET' ELSE 'TEZGAH' END AS ISLEMTIPI,
       S.KASIYERADI,
       (SELECT group_concat(CASE WHEN O.KREDINO = 0 THEN 'NAKİT' ELSE IFNULL(O.KREDITIPI, K.ACIKLAMA) END, ', ')
          FROM TBL_POS_FIS_ODEME O
          LEFT JOIN TBL_POS_KREDI K ON K.KREDINO = O.KREDINO
         WHERE O.FISID = S.FISID) AS ODEMETIPI,
       S.KAPANISTARIHI, S.HESAPKASIYERADI
  FROM SATIR S
 WHERE (@ISLEMTIPI = 0 OR S.TUR = @ISLEMTIPI)
   AND (@ADISYONTIPI = 0 OR (@ADISYONTIPI = 1 AND S.DURUM = 'AÇIK') OR (@ADISYONTIPI = 2 AND S.DURUM = 'KAPALI'))
   AND CASE WHEN @ISPOSFISTARIH = 1 THEN S.KAPANISTARIHI ELSE S.TARIH END BETWEEN @ILKTARIH AND @SONTARIH
 ORDER BY S.TARIH, S.ID;
