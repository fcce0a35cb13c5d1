-- The automatic code series of a form for a program user: the prefix, the next number to hand
-- out and the width of the number. No row when the user has no series for the form.
-- @FORMID INTEGER
-- @USERID INTEGER
SELECT ID, BELGESERI, BELGEKODU, UZUNLUK
  FROM TBL_OTOMATIK_KOD
 WHERE FORMID = @FORMID AND USERID = @USERID;
