-- Report data set: the lines of a stored document in line order ('IPT' follows the 'SAT' it
-- voids; IPTALEDILDI marks a 'SAT' line voided that way). NETTUTAR is the line after its own
-- discount and surcharge (an 'IPT' line's negated: it carries them as its sale did), MATRAH and
-- KDVTUTARI split it into base and VAT, FIYATKDVHARIC is the unit price without VAT. Groups
-- are chosen by @GRUPIDS: comma-separated product groups (NULL, '' or '-1': all).
-- @ID INTEGER
-- @GRUPIDS TEXT
WITH L AS (
    SELECT D.*, G.ID AS GRUPID, G.GRUPADI,
           D.TUTAR + CASE WHEN D.TIP = 'IPT' THEN 1 ELSE -1 END * (ABS(D.INDTUTAR) - ABS(D.ARTTUTAR)) AS NET
      FROM TBL_POS_FIS_DETAY D
      LEFT JOIN TBL_STOK_BARKOD B ON B.BARKOD = D.BARKOD
      LEFT JOIN TBL_STOK_MAIN S ON S.ID = B.STOKID
      LEFT JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID
     WHERE D.FISID = @ID
       AND (IFNULL(@GRUPIDS, '') IN ('', '-1') OR instr(',' || @GRUPIDS || ',', ',' || S.GRUPID || ',') > 0)
)
SELECT L.ID, L.FISID, L.SATIRNO, L.TIP, L.PLUNO, L.BARKOD, L.STOKADI, L.BIRIM, L.KDV, L.DEPARTMAN,
       L.MIKTAR, L.PORSIYON, L.FIYAT, L.TUTAR, L.INDYUZDE, L.INDTUTAR, L.ARTYUZDE, L.ARTTUTAR,
       L.NET AS NETTUTAR,
       ROUND(L.NET / (1 + L.KDV / 100.0), 2) AS MATRAH,
       L.NET - ROUND(L.NET / (1 + L.KDV / 100.0), 2) AS KDVTUTARI,
       ROUND(L.FIYAT / (1 + L.KDV / 100.0), 4) AS FIYATKDVHARIC,
       L.KASIYERADI, L.PLASIYERADI, L.ACIKLAMA, L.BARKODTYPE, L.GRUPID, L.GRUPADI,
       CASE WHEN L.TIP = 'SAT' AND EXISTS (SELECT 1 FROM TBL_POS_FIS_DETAY X
                                            WHERE X.FISID = L.FISID AND X.TIP = 'IPT'
                                              AND X.SATIRNO = L.SATIRNO + 1)
            THEN 1 ELSE 0 END AS IPTALEDILDI
  FROM L
 ORDER BY L.SATIRNO, L.ID;
