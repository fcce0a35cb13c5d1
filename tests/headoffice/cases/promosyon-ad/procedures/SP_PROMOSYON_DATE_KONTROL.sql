-- Stand-in: the back office reports 1 changed promotions, whatever the time asked about.
-- @TARIH DATETIME
SELECT 1 AS ADET;
