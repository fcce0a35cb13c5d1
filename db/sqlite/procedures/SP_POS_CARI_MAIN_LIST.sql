-- The customers of the sales screen's customer key, found by one of: the tax or identity
-- number, the code, a phone number of any of the customer's addresses (typed without its
-- leading "0"; a number stored with or without that "0" matches) or a part of the name. AKTIF
-- given as 1 leaves inactive customers out. A customer without a sale price type gets type 2.
-- @VERGINO TEXT
-- @CARIKODU TEXT
-- @TELEFON TEXT
-- @CARIADI TEXT
-- @AKTIF BIT
SELECT C.ID, C.CARIKODU, C.CARIADI, C.BAKIYE, C.ADRESID, C.VERGINO, IFNULL(C.FIYATTIPID, 2) AS FIYATTIPID,
       C.ISEFATURA, C.EMAIL, C.ADRES
  FROM V_CARI C
 WHERE (@AKTIF IS NULL OR @AKTIF = 0 OR C.AKTIF = 1)
   AND (@VERGINO IS NULL OR C.VERGINO = @VERGINO)
   AND (@CARIKODU IS NULL OR C.CARIKODU = @CARIKODU)
   AND (@TELEFON IS NULL
        OR EXISTS (SELECT 1 FROM TBL_CARI_ADRES A
                    WHERE A.CARIID = C.ID
                      AND (instr(',' || A.TELEFONARAMA, ',' || replace(@TELEFON, ' ', '') || ',') > 0
                           OR instr(',' || A.TELEFONARAMA, ',0' || replace(@TELEFON, ' ', '') || ',') > 0)))
   AND (@CARIADI IS NULL OR C.CARIADI LIKE '%' || @CARIADI || '%')
 ORDER BY C.CARIADI, C.ID;
