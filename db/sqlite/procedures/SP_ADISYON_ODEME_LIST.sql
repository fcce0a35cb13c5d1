-- The part payments taken on a bill; TUTAR is negative, as the receipt holds payments.
-- @ADISYONID INTEGER
SELECT O.ID, O.KREDINO, O.TUTAR, O.TARIH
  FROM TBL_ADISYON_ODEME O
 WHERE O.ADISYONID = @ADISYONID
 ORDER BY O.ID;
