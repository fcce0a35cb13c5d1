#pragma once
// A barcode text that holds several items: items separated by double quotes, each a product
// code, "*" and a quantity ("101*2\"203*1.5" is two of 101 and one and a half of 203). The
// quantity takes "." or "," as decimal mark and is 1 when missing or not a number.

#include "platform/Currency.h"

#include <QList>
#include <QString>

struct TMultiBarkodItem {
    QString Barkod;
    Currency Miktar;
};

// The items in order; empty items (two quotes in a row) are left out.
QList<TMultiBarkodItem> ParseMultiBarkod(const QString& text);
