-- Marks an online order sold with the receipt that sold it, only when no receipt has sold it
-- yet. UPDATED is 1 when this call marked it, 0 when another till's receipt came first.
-- @ID INTEGER
-- @POSFISID INTEGER
UPDATE TBL_SIPARIS_PLATFORM_MAIN SET POSFISID = @POSFISID WHERE ID = @ID AND POSFISID IS NULL;
SELECT changes() AS UPDATED;
