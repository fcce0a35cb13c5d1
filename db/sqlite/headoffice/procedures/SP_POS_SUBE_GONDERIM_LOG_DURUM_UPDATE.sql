-- The branch's status of a sending: 1 import started, 2 ended without an import. Id 0 (no log
-- row) changes nothing.
-- @ID INTEGER = 0
-- @DURUM INTEGER
UPDATE TBL_POS_SUBE_GONDERIM_LOG SET DURUM = @DURUM WHERE ID = @ID;
