-- Each courier's delivery sales of the day on one till: the delivery bills opened today (by the
-- server's date) on the till that were sent out with the courier, on the road or paid, not
-- voided. Couriers without such a bill have no row.
-- @KASANO INTEGER = 0
SELECT A.KURYEID, SUM(A.TUTAR) AS TUTAR
  FROM TBL_ADISYON_MAIN A
 WHERE A.KURYEID IS NOT NULL
   AND A.MASANO = 0
   AND A.ISIPTAL = 0
   AND A.ADISYONDURUMU IN (1, 2)
   AND IFNULL(A.KASANO, 0) = @KASANO
   AND date(A.TARIH) = date(GETDATE())
 GROUP BY A.KURYEID
 ORDER BY A.KURYEID;
