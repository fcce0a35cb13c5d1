-- Whether a receipt of this hold identity is stored: a hold-slot file that names it is left
-- over from a program stopped between the store and the file's deletion.
-- RETURN_VALUE: the stored receipt's id, 0 when there is none.
-- @ASKIKIMLIGI TEXT
SELECT IFNULL((SELECT ID FROM TBL_POS_FIS_MAIN WHERE ASKIKIMLIGI = @ASKIKIMLIGI AND @ASKIKIMLIGI <> ''), 0)
           AS RETURN_VALUE;
