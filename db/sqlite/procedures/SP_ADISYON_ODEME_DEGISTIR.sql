-- Changes how a closed bill or a counter receipt was paid: @ADISYONID names a bill, @FISID a
-- receipt (a counter sale, or a bill's receipt named directly).
--
-- A stored receipt (the bill's, or @FISID): its payment rows, however many types they were,
-- become one payment of the new type over the receipt's whole amount (negative, as receipts
-- hold payments), without currency or change; the receipt is unpaid (ODENDI 0) exactly when
-- the new type is an open-account type (TBL_POS_KREDI TIP 3), and its invoice owes the
-- invoice's amount less what was collected on it (the collections' credits), nothing otherwise.
-- What the invoice comes to owe more or less than before is a debt or a credit of the invoice on
-- the customer's ledger, and the balance moves by it: the balance stays the ledger's sum, and
-- owes what the invoices owe.
-- A bill still open: its part payments take the new type.
-- A receipt opened again from the bill report (YENIDENACILDI) is not changed.
-- @ADISYONID INTEGER
-- @FISID INTEGER
-- @KREDINO INTEGER = 0
-- @KREDITIPI TEXT
UPDATE TBL_ADISYON_ODEME
   SET KREDINO = @KREDINO
 WHERE ADISYONID IN (SELECT A.ID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID AND A.FISID IS NULL);
DELETE FROM TBL_POS_FIS_ODEME WHERE FISID IN (SELECT F.ID FROM TBL_POS_FIS_MAIN F
                  WHERE F.YENIDENACILDI = 0
                    AND (F.ID = @FISID OR F.ID = (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID)));
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR)
SELECT F.ID, @KREDINO, @KREDITIPI, -F.TUTAR
  FROM TBL_POS_FIS_MAIN F
 WHERE F.ID IN (SELECT F.ID FROM TBL_POS_FIS_MAIN F
                  WHERE F.YENIDENACILDI = 0
                    AND (F.ID = @FISID OR F.ID = (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID)));
UPDATE TBL_POS_FIS_MAIN
   SET PARAUSTU = 0,
       ODENDI = CASE WHEN EXISTS (SELECT 1 FROM TBL_POS_KREDI K WHERE K.KREDINO = @KREDINO AND K.TIP = 3) THEN 0
                     ELSE 1 END
 WHERE ID IN (SELECT F.ID FROM TBL_POS_FIS_MAIN F
                  WHERE F.YENIDENACILDI = 0
                    AND (F.ID = @FISID OR F.ID = (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID)));
WITH FARK AS (
    SELECT FA.ID, FA.CARIID, FA.HAREKETTIPID, FA.BELGEKODU, FA.FISID,
           CASE WHEN EXISTS (SELECT 1 FROM TBL_POS_KREDI K WHERE K.KREDINO = @KREDINO AND K.TIP = 3)
                THEN MAX(0, FA.FATURATUTARI - IFNULL((SELECT SUM(H.ALACAK) FROM TBL_CARI_HAREKET H
                                                       WHERE H.FATURAID = FA.ID AND H.HAREKETTIPID = 6), 0))
                ELSE 0 END - FA.KALANTUTAR AS TUTAR
      FROM TBL_FATURA_MAIN FA
     WHERE FA.FISID IN (SELECT F.ID FROM TBL_POS_FIS_MAIN F
                         WHERE F.YENIDENACILDI = 0
                           AND (F.ID = @FISID
                                OR F.ID = (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID))))
INSERT INTO TBL_CARI_HAREKET (CARIID, TARIH, HAREKETTIPID, BELGEKODU, ACIKLAMA, BORC, ALACAK, FISID, FATURAID)
SELECT CARIID, GETDATE(), HAREKETTIPID, BELGEKODU, 'ÖDEME TİPİ DEĞİŞTİ', MAX(TUTAR, 0), MAX(-TUTAR, 0), FISID, ID
  FROM FARK
 WHERE TUTAR <> 0;
WITH FARK AS (
    SELECT FA.ID, FA.CARIID, FA.HAREKETTIPID, FA.BELGEKODU, FA.FISID,
           CASE WHEN EXISTS (SELECT 1 FROM TBL_POS_KREDI K WHERE K.KREDINO = @KREDINO AND K.TIP = 3)
                THEN MAX(0, FA.FATURATUTARI - IFNULL((SELECT SUM(H.ALACAK) FROM TBL_CARI_HAREKET H
                                                       WHERE H.FATURAID = FA.ID AND H.HAREKETTIPID = 6), 0))
                ELSE 0 END - FA.KALANTUTAR AS TUTAR
      FROM TBL_FATURA_MAIN FA
     WHERE FA.FISID IN (SELECT F.ID FROM TBL_POS_FIS_MAIN F
                         WHERE F.YENIDENACILDI = 0
                           AND (F.ID = @FISID
                                OR F.ID = (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID))))
UPDATE TBL_CARI_MAIN
   SET BAKIYE = BAKIYE + (SELECT SUM(FARK.TUTAR) FROM FARK WHERE FARK.CARIID = TBL_CARI_MAIN.ID)
 WHERE ID IN (SELECT CARIID FROM FARK WHERE TUTAR <> 0);
WITH FARK AS (
    SELECT FA.ID, FA.CARIID, FA.HAREKETTIPID, FA.BELGEKODU, FA.FISID,
           CASE WHEN EXISTS (SELECT 1 FROM TBL_POS_KREDI K WHERE K.KREDINO = @KREDINO AND K.TIP = 3)
                THEN MAX(0, FA.FATURATUTARI - IFNULL((SELECT SUM(H.ALACAK) FROM TBL_CARI_HAREKET H
                                                       WHERE H.FATURAID = FA.ID AND H.HAREKETTIPID = 6), 0))
                ELSE 0 END - FA.KALANTUTAR AS TUTAR
      FROM TBL_FATURA_MAIN FA
     WHERE FA.FISID IN (SELECT F.ID FROM TBL_POS_FIS_MAIN F
                         WHERE F.YENIDENACILDI = 0
                           AND (F.ID = @FISID
                                OR F.ID = (SELECT A.FISID FROM TBL_ADISYON_MAIN A WHERE A.ID = @ADISYONID))))
UPDATE TBL_FATURA_MAIN
   SET KALANTUTAR = KALANTUTAR + (SELECT FARK.TUTAR FROM FARK WHERE FARK.ID = TBL_FATURA_MAIN.ID)
 WHERE ID IN (SELECT ID FROM FARK WHERE TUTAR <> 0);
