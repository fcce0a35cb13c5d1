-- The couriers in their order: the active ones (@AKTIF 1), the others (@AKTIF 0), or every one.
-- @AKTIF BIT
SELECT ID, KURYEADI
  FROM TBL_ADISYON_KURYE
 WHERE @AKTIF IS NULL OR AKTIF = @AKTIF
 ORDER BY ID;
