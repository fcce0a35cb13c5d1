-- The head office's notices waiting at this branch, oldest first. The dates are given as text in
-- the Turkish date-time form ("dd.MM.yyyy HH:mm:ss"), as the poll reads them.
SELECT ID, MERKEZID, LOGID, MESAJNO,
       strftime('%d.%m.%Y %H:%M:%S', ILKTARIH) AS ILKTARIH, strftime('%d.%m.%Y %H:%M:%S', SONTARIH) AS SONTARIH
  FROM TBL_POS_MESAJ ORDER BY ID;
