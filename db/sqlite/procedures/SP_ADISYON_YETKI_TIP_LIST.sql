-- The permissions of one permission type: with a code, that code's grant row (none refuses);
-- without, every permission of the type for the editor.
-- @TIP TEXT
-- @YETKIKODU TEXT
SELECT T.ID, D.YETKIADI, T.AKTIF, T.TIP, T.YETKIKODU
  FROM TBL_ADISYON_YETKI_TIP T
  JOIN TBL_ADISYON_YETKI_TANIM D ON D.YETKIKODU = T.YETKIKODU
 WHERE T.TIP = @TIP
   AND (@YETKIKODU IS NULL OR T.YETKIKODU = @YETKIKODU)
 ORDER BY D.YETKIADI;
