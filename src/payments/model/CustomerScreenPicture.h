#pragma once
// The pictures of the customer screen: a product's, found by its barcode in the product-picture
// folder as ".png", ".jpg", then ".bmp"; the default "MusteriEkrani.Png" beside the program when
// the product has none; and the bottom picture "MusteriEkraniAlt.Png". "" means none: the screen
// then shows its logo (or, at the bottom, nothing).

#include <QString>

// The product's picture in PathResim ([SETTINGS] `PATHRESIM`), else the default picture.
QString UrunResmi(const QString& PathResim, const QString& Barkod);
QString VarsayilanResim();
QString AltResim();
