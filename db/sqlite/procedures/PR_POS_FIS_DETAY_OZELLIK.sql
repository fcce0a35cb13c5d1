-- Report data set: the options of the lines of a stored document (POSFISDETAYID is the line's
-- ID in PR_POS_FIS_DETAY). FIYAT is the option's price, TUTAR what it charged on its line: the
-- price for every piece and portion (the line's MIKTAR holds quantity × portion, negative on a
-- void). @GRUPIDS: comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @GRUPIDS TEXT
SELECT O.ID, O.POSFISDETAYID, O.OZELLIKID, O.ACIKLAMA, O.FIYAT, O.FIYAT * D.MIKTAR AS TUTAR, S.GRUPID
  FROM TBL_POS_FIS_DETAY_OZELLIK O
  JOIN TBL_POS_FIS_DETAY D ON D.ID = O.POSFISDETAYID
  LEFT JOIN TBL_STOK_BARKOD B ON B.BARKOD = D.BARKOD
  LEFT JOIN TBL_STOK_MAIN S ON S.ID = B.STOKID
 WHERE D.FISID = @ID
   AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
 ORDER BY D.SATIRNO, O.ID;
