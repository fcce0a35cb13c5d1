#pragma once
// The UN/ECE unit code of a line's unit text ("ADET" NIU, "KG" KGM, "Gram" GRM ...). The
// tests run in a fixed order and compare exactly, except the gram and metre tests, which
// compare with A to Z lower-cased; anything else is NIU.

#include <QString>

QString UnitCodeOf(const QString& Birim);
