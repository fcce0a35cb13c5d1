-- The header of an online order: the customer as the platform gave it, the order's price change
-- in hundredths and, once it was sold, the receipt it was sold on.
-- @ID INTEGER
SELECT ID, PLATFORM, CUSTOMERPHONE, CUSTOMERNAME, ADDRESS, CITY, REGION, CHANGEINTOTAL, POSFISID
  FROM TBL_SIPARIS_PLATFORM_MAIN
 WHERE ID = @ID;
