/*
 * Groups product-group ids by printer name, storing each id followed by a comma so that membership
 * is a substring test.
 */
#include "sales/model/payment/untPrinterGrupList.h"

#include <algorithm>

QString TPrinterGrup::GrupIDList() const { return GrupIDs.endsWith(u',') ? GrupIDs.chopped(1) : GrupIDs; }

void TPrinterGrupList::AddPrinterGrup(const QString& PrinterAdi, const QString& GrupID)
{
    const auto found = std::find_if(fItems.begin(), fItems.end(),
                                    [&](const TPrinterGrup& item) { return item.PrinterAdi == PrinterAdi; });
    if (found == fItems.end()) {
        fItems.push_back({PrinterAdi, GrupID + u','});
        return;
    }
    // Both sides get a leading comma so that an id matches only whole: ",13," does not contain
    // ",3,", so group 3 is still added beside 13.
    if (!(u',' + found->GrupIDs).contains(u',' + GrupID + u','))
        found->GrupIDs += GrupID + u',';
}
