#pragma once
// The words the benchmarks' large catalogues name their products from ("Adana Kebap No 12"): a
// script that follows these statements finds 25 words in the temporary table W1 and 16 in W2,
// each by its number I.

inline constexpr char DishWordTables[] = R"(
CREATE TEMP TABLE W1 (I INTEGER PRIMARY KEY, W TEXT);
CREATE TEMP TABLE W2 (I INTEGER PRIMARY KEY, W TEXT);
INSERT INTO W1 (I, W) VALUES (0, 'Adana'), (1, 'Urfa'), (2, 'İskender'), (3, 'Şiş'), (4, 'Kuzu'),
    (5, 'Tavuk'), (6, 'Dana'), (7, 'Izgara'), (8, 'Fırın'), (9, 'Güveç'), (10, 'Çıtır'), (11, 'Közlenmiş'),
    (12, 'Ispanaklı'), (13, 'Peynirli'), (14, 'Kaşarlı'), (15, 'Sucuklu'), (16, 'Etli'), (17, 'Kıymalı'),
    (18, 'Mantarlı'), (19, 'Acılı'), (20, 'Ev Yapımı'), (21, 'Bahçe'), (22, 'Yoğurtlu'), (23, 'Ballı'),
    (24, 'Fıstıklı');
INSERT INTO W2 (I, W) VALUES (0, 'Kebap'), (1, 'Köfte'), (2, 'Pide'), (3, 'Börek'), (4, 'Dürüm'),
    (5, 'Salata'), (6, 'Çorba'), (7, 'Tost'), (8, 'Gözleme'), (9, 'Lahmacun'), (10, 'Pilav'),
    (11, 'Makarna'), (12, 'Omlet'), (13, 'Tatlı'), (14, 'Baklava'), (15, 'Şerbet');
)";
