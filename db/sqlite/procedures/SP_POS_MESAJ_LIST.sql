-- The head office's notices waiting at this branch, oldest first. The dates are given as text in
-- the Turkish date-time form ("dd.MM.yyyy HH:mm:ss"), as the poll reads them; a stored value that
-- is no date comes as it stands.
SELECT ID, MERKEZID, LOGID, MESAJNO,
       IFNULL(strftime('%d.%m.%Y %H:%M:%S', ILKTARIH), ILKTARIH) AS ILKTARIH,
       IFNULL(strftime('%d.%m.%Y %H:%M:%S', SONTARIH), SONTARIH) AS SONTARIH
  FROM TBL_POS_MESAJ ORDER BY ID;
