-- Report data set: the header of a stored document (receipt, invoice, return, cash movement),
-- with the business, branch and customer details the printed document shows. TUTAR is the
-- document total (the amount in words is read from it). For cash movements INDYUZDE holds the
-- payment type number: ODEMETIPI names it. GONDERENVKN is the business's tax number, given by
-- the print routine or else the setting ISLETMEVERGINO. FISBARKOD is the receipt barcode that
-- recalls the document for a return.
-- @ID INTEGER
-- @GONDERENVKN TEXT
SELECT F.ID, F.KASANO, printf('%03d', F.KASANO) AS KASAKODU, F.BELGEKODU, F.EFATURAKODU, F.UUID, F.TARIH,
       F.TIP,
       CASE F.TIP WHEN 0 THEN 'FİŞ' WHEN 1 THEN 'FATURA' WHEN 2 THEN 'İADE' WHEN 3 THEN 'İPTAL'
                  WHEN 4 THEN 'KASA GİRİŞ' WHEN 5 THEN 'KASA ÇIKIŞ' WHEN 6 THEN 'TAHSİLAT'
                  WHEN 7 THEN 'ÖDEME' ELSE '' END AS TIPADI,
       F.TUTAR, F.INDYUZDE, F.INDTUTAR, F.ARTYUZDE, F.ARTTUTAR, F.PARAUSTU,
       F.ACIKLAMA, F.RUMUZ, F.VERGINO, F.CARIKODU, F.CARIADI,
       C.VERGIDAIRESI, C.ADRES, C.ILCE, C.IL, C.TELEFON, C.EMAIL,
       F.ISEFATURA, F.ALIAS, F.KASIYERKODU, F.KASIYERADI, F.INDIRIMKASIYERADI, F.ODENDI, F.FISBARKOD,
       CASE WHEN F.TIP IN (4, 5, 6, 7)
            THEN IFNULL(K.ACIKLAMA, 'NAKİT') END AS ODEMETIPI,
       S.SUBEADI,
       I.ISLETMEADI, I.ISLETMEADRESI, I.ISLETMETELEFON, I.ISLETMEVERGIDAIRESI,
       COALESCE(NULLIF(@GONDERENVKN, ''), I.ISLETMEVERGINO) AS GONDERENVKN
  FROM TBL_POS_FIS_MAIN F
  CROSS JOIN V_ISLETME I
  LEFT JOIN V_CARI C ON C.CARIKODU = F.CARIKODU
  LEFT JOIN TBL_POS_KREDI K ON F.TIP IN (4, 5, 6, 7) AND K.KREDINO = CAST(F.INDYUZDE AS INTEGER)
  LEFT JOIN TBL_KASA_MAIN KM ON KM.KASAKODU = printf('%03d', F.KASANO)
  LEFT JOIN TBL_SUBE_MAIN S ON S.ID = KM.SUBEID
 WHERE F.ID = @ID;
