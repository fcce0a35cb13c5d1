-- Report data set: the header of a back-office invoice (an open-account sale) with the business
-- and the customer the printed invoice shows. TUTAR is the invoice's amount (the amount in words
-- is read from it), KALANTUTAR what is still owed. GONDERENVKN is the business's tax number,
-- given by the print routine or else the setting ISLETMEVERGINO.
-- @ID INTEGER
-- @GONDERENVKN TEXT
SELECT F.ID, F.BELGEKODU, F.BELGETARIHI AS TARIH, F.FATURATUTARI AS TUTAR, F.KALANTUTAR, F.KASAKODU,
       C.CARIKODU, C.CARIADI, C.VERGIDAIRESI, C.VERGINO, C.ADRES, C.ILCE, C.IL, C.TELEFON,
       I.ISLETMEADI, I.ISLETMEADRESI, I.ISLETMETELEFON, I.ISLETMEVERGIDAIRESI,
       COALESCE(NULLIF(@GONDERENVKN, ''), I.ISLETMEVERGINO) AS GONDERENVKN
  FROM TBL_FATURA_MAIN F
  CROSS JOIN V_ISLETME I
  LEFT JOIN V_CARI C ON C.ID = F.CARIID
 WHERE F.ID = @ID;
