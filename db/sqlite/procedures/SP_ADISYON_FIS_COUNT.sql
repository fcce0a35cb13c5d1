-- The code the next table bill gets: one above the highest numeric bill code so far (1 for the
-- first bill). Used as it stands.
SELECT IFNULL(MAX(CAST(BELGEKODU AS INTEGER)), 0) + 1 AS FISCOUNT
  FROM TBL_ADISYON_MAIN
 WHERE BELGEKODU GLOB '[0-9]*';
