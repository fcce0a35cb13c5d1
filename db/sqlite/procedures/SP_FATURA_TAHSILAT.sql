-- Books a collection from a customer that the fiscal device has already registered, against
-- the customer's invoices listed in @FATURAVALUES ("31~1450.75,47~99.25": invoice id "~"
-- amount with "." decimals, entries separated by ","). @TOPLAMTUTAR is the amount collected.
--
-- Each listed invoice owes its amount less (never below 0); the customer's ledger takes one
-- collection row (ALACAK) per invoice with the payment type and @ACIKLAMA, and the balance
-- (BAKIYE) falls by the amount collected; the till @KASAKODU takes one collection (TIP 6) of the
-- whole amount (@TOPLAMTUTAR) in that payment type. An invoice that is not the customer's, or not an
-- open-account sale, fails the whole call: the caller's transaction then books nothing.
-- @KREDINO INTEGER = 0
-- @KASAKODU TEXT
-- @CARIID INTEGER
-- @FATURAVALUES TEXT
-- @TOPLAMTUTAR MONEY = 0
-- @ACIKLAMA TEXT
INSERT INTO TBL_CARI_HAREKET (CARIID, TARIH, HAREKETTIPID, BELGEKODU, ACIKLAMA, BORC, ALACAK, FATURAID, KREDINO)
SELECT (SELECT F.CARIID FROM TBL_FATURA_MAIN F WHERE F.ID = L.FATURAID AND F.CARIID = @CARIID AND F.HAREKETTIPID = 2),
       GETDATE(), 6, (SELECT F.BELGEKODU FROM TBL_FATURA_MAIN F WHERE F.ID = L.FATURAID), @ACIKLAMA, 0, L.TUTAR,
       L.FATURAID, @KREDINO
  FROM (SELECT CAST(substr(CODE, 1, instr(CODE, '~') - 1) AS INTEGER) AS FATURAID,
               CAST(substr(CODE, instr(CODE, '~') + 1) AS NUMERIC) AS TUTAR
          FROM GETPARAMS(@FATURAVALUES)) L;
UPDATE TBL_FATURA_MAIN
   SET KALANTUTAR = MAX(0, KALANTUTAR - (SELECT SUM(CAST(substr(CODE, instr(CODE, '~') + 1) AS NUMERIC))
                                           FROM GETPARAMS(@FATURAVALUES)
                                          WHERE CAST(substr(CODE, 1, instr(CODE, '~') - 1) AS INTEGER)
                                                = TBL_FATURA_MAIN.ID))
 WHERE CARIID = @CARIID
   AND ID IN (SELECT CAST(substr(CODE, 1, instr(CODE, '~') - 1) AS INTEGER) FROM GETPARAMS(@FATURAVALUES));
UPDATE TBL_CARI_MAIN SET BAKIYE = BAKIYE - @TOPLAMTUTAR WHERE ID = @CARIID;
INSERT INTO TBL_KASA_HAREKET (KASAKODU, TARIH, TIP, KREDINO, TUTAR, ACIKLAMA)
VALUES (@KASAKODU, GETDATE(), 6, @KREDINO, @TOPLAMTUTAR, @ACIKLAMA);
