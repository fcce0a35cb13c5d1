-- Stand-in: the back office reports 3 changed promotions, whatever the time asked about.
-- @TARIH DATETIME
SELECT 3 AS ADET;
