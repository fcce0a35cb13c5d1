-- Report data set: the payments of a stored document. TUTAR is stored negative as the receipt
-- holds payments; ODENEN is the amount paid. KREDITIPI names the payment type ("NAKİT" for cash).
-- @ID INTEGER
SELECT O.ID, O.FISID, O.KREDINO,
       COALESCE(NULLIF(O.KREDITIPI, ''), CASE WHEN O.KREDINO = 0 THEN 'NAKİT' END, K.ACIKLAMA) AS KREDITIPI,
       O.TUTAR, -O.TUTAR AS ODENEN, O.DOVIZKODU, O.DOVIZKURU, O.DOVIZTUTARI
  FROM TBL_POS_FIS_ODEME O
  LEFT JOIN TBL_POS_KREDI K ON K.KREDINO = O.KREDINO
 WHERE O.FISID = @ID
 ORDER BY O.ID;
