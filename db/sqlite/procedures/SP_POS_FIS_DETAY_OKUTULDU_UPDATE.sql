-- Marks a line of a stored document as read (checked out by scanning) or not.
-- @ID INTEGER
-- @OKUTULDU BIT = 0
UPDATE TBL_POS_FIS_DETAY SET OKUTULDU = IFNULL(@OKUTULDU, 0) WHERE ID = @ID;
