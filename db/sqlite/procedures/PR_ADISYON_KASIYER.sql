-- Report data set: who served the bill: the cashier who opened it, the cashier and waiter who
-- took the payment, the waiter, and GARSONADI, who entered the latest of the printed lines.
-- The line filters shared by the bill's data sets: @ISPRINT False = only lines not yet sent to
-- the kitchen (NULL or True: all); @GRUPID one product group (NULL or 0: all); @GRUPIDS
-- comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @ISPRINT BIT
-- @GRUPID INTEGER
-- @GRUPIDS TEXT
SELECT M.ID AS ADISYONID, M.KASIYERKODU, M.KASIYERADI, M.HESAPKASIYERADI, M.HESAPGARSONADI,
       M.PLASIYERKODU, M.PLASIYERADI,
       (SELECT D.CREATEKASIYERADI
          FROM TBL_ADISYON_DETAY D
          LEFT JOIN TBL_STOK_BARKOD SB ON SB.BARKOD = D.BARKOD
          LEFT JOIN TBL_STOK_MAIN S ON S.ID = SB.STOKID
         WHERE D.ADISYONID = M.ID
           AND (@ISPRINT IS NULL OR @ISPRINT = 1 OR D.ISPRINT = 0)
           AND (IFNULL(@GRUPID, 0) <= 0 OR S.GRUPID = @GRUPID)
           AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
         ORDER BY D.CREATEDATE DESC, D.ID DESC
         LIMIT 1) AS GARSONADI
  FROM TBL_ADISYON_MAIN M
 WHERE M.ID = @ID;
