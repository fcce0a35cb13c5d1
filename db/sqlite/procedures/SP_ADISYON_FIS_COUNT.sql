-- Draws the code of the next table bill and reserves it: one above the last code drawn and
-- never below one above the highest numeric bill code stored (1 for the first bill). Used as
-- it stands.
INSERT INTO TBL_ADISYON_SAYAC (ID, SONKOD)
SELECT 1, IFNULL(MAX(CAST(BELGEKODU AS INTEGER)), 0) + 1
  FROM TBL_ADISYON_MAIN
 WHERE BELGEKODU GLOB '[0-9]*'
    ON CONFLICT (ID) DO UPDATE SET SONKOD = MAX(SONKOD + 1, excluded.SONKOD);
SELECT SONKOD AS FISCOUNT FROM TBL_ADISYON_SAYAC WHERE ID = 1;
