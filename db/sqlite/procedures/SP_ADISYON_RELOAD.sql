-- Opens a bill again that a receipt closed, so that it can be changed and paid anew.
--
-- The bill: open again (BELGETIPI 9, no receipt, no closing date, state waiting) with its
-- lines as they were. The receipt it became: kept with its lines, payments and e-document
-- number, and marked YENIDENACILDI with the moment; from then on it counts nowhere (day's
-- totals, reports, movement files, X and Z), so the sale is never counted twice: paying the
-- reopened bill stores a new receipt. What of that receipt was still owed on open account is no
-- longer owed: its invoice's remaining amount goes to 0 and the customer's ledger and balance
-- take it back; what was collected on it before stays collected.
-- A bill that is open, voided or unknown is left as it is.
-- @ADISYONID INTEGER
UPDATE TBL_CARI_MAIN
   SET BAKIYE = BAKIYE - IFNULL((SELECT SUM(FA.KALANTUTAR) FROM TBL_FATURA_MAIN FA
                                  JOIN TBL_ADISYON_MAIN A ON A.FISID = FA.FISID
                                 WHERE A.ID = @ADISYONID AND A.ISIPTAL = 0 AND FA.CARIID = TBL_CARI_MAIN.ID), 0)
 WHERE ID IN (SELECT FA.CARIID FROM TBL_FATURA_MAIN FA JOIN TBL_ADISYON_MAIN A ON A.FISID = FA.FISID
               WHERE A.ID = @ADISYONID AND A.ISIPTAL = 0 AND FA.KALANTUTAR > 0);
INSERT INTO TBL_CARI_HAREKET (CARIID, TARIH, HAREKETTIPID, BELGEKODU, ACIKLAMA, BORC, ALACAK, FISID, FATURAID)
SELECT FA.CARIID, GETDATE(), FA.HAREKETTIPID, FA.BELGEKODU, 'ADİSYON YENİDEN AÇILDI', 0, FA.KALANTUTAR, FA.FISID, FA.ID
  FROM TBL_FATURA_MAIN FA
  JOIN TBL_ADISYON_MAIN A ON A.FISID = FA.FISID
 WHERE A.ID = @ADISYONID AND A.ISIPTAL = 0 AND FA.KALANTUTAR > 0;
UPDATE TBL_FATURA_MAIN
   SET KALANTUTAR = 0
 WHERE FISID IN (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID AND A.ISIPTAL = 0);
UPDATE TBL_POS_FIS_MAIN
   SET YENIDENACILDI = 1, YENIDENACILMATARIHI = GETDATE()
 WHERE ID IN (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID AND A.ISIPTAL = 0);
UPDATE TBL_ADISYON_MAIN
   SET BELGETIPI = 9, FISID = NULL, KAPANISTARIHI = NULL, ADISYONDURUMU = 0, ADISYONDURUMTARIHI = GETDATE(),
       CHANGEDATE = GETDATE()
 WHERE ID = @ADISYONID AND ISIPTAL = 0 AND FISID IS NOT NULL;
