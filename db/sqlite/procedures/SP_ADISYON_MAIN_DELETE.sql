-- Voids a whole open bill: it leaves the open lists and stays with ISIPTAL 1 and its reason,
-- for the bill report and the kitchen's void tickets. A bill a receipt closed is not voided.
-- @ID INTEGER
-- @IPTALACIKLAMA TEXT
UPDATE TBL_ADISYON_MAIN
   SET ISIPTAL = 1, IPTALACIKLAMA = @IPTALACIKLAMA, CHANGEDATE = GETDATE()
 WHERE ID = @ID AND ISIPTAL = 0 AND FISID IS NULL;
