-- Stand-in: the back office reports 0 changed promotions, whatever the time asked about.
-- @TARIH DATETIME
SELECT 0 AS ADET;
