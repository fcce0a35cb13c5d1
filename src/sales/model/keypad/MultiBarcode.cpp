/*
 * Splits the text on double quotes, then each part on '*', taking the first piece as the code and
 * the second as the quantity.
 */
#include "sales/model/keypad/MultiBarcode.h"

#include <QStringList>

QList<TMultiBarkodItem> ParseMultiBarkod(const QString& text)
{
    QList<TMultiBarkodItem> items;
    for (const QString& part : text.split(u'"')) {
        if (part.isEmpty())
            continue;
        const QStringList pieces = part.split(u'*');
        Currency miktar(1);
        if (pieces.size() < 2 || !Currency::tryParse(pieces[1], miktar))
            miktar = Currency(1);
        items.append({pieces[0], miktar});
    }
    return items;
}
