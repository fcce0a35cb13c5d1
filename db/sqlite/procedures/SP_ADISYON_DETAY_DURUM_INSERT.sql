-- A new kitchen state of a bill line (3 = served): its row in the line's state history, and
-- the line's own state and the time it changed. The bill's state follows its lines
-- (V_ADISYON_DURUM). Both carry the same time. A line no longer stored changes nothing.
-- @ADISYONDETAYID INTEGER
-- @DURUM INTEGER
INSERT INTO TBL_ADISYON_DETAY_DURUM (ADISYONDETAYID, DURUM, TARIH)
SELECT ID, @DURUM, GETDATE() FROM TBL_ADISYON_DETAY WHERE ID = @ADISYONDETAYID;
UPDATE TBL_ADISYON_DETAY
   SET DURUM = @DURUM,
       SONDURUMZAMANI = (SELECT TARIH FROM TBL_ADISYON_DETAY_DURUM WHERE ID = last_insert_rowid())
 WHERE ID = @ADISYONDETAYID;
