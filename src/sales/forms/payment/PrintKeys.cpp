/*
 * Reprints receipts and opens the cash drawer from till keys, each through TillPrinter; the drawer
 * opens only after a check with the code CKMCAC passes.
 */
#include "sales/forms/payment/PrintKeys.h"

#include "sales/model/payment/TillPrinter.h"

#include "core/dialogs/untKasiyerYetki.h"
#include "core/lists/untlstFis.h"

void ShowAndPrintFisList(TillPrinter& Printer, int FisID, int Tip, bool IsEArsiv, QWidget* Parent)
{
    bool fromList = false;
    // A given FisID above 0 prints once. With 0, each receipt picked from the list prints and the
    // list opens again, until it is cancelled or empty.
    do {
        fromList = false;
        if (FisID == 0) {
            TfrmlstFis list(false, QString(), QString(), QString(), Parent);
            if (list.exec() == QDialog::Accepted && !list.spList.eof()) {
                FisID = list.spList.fieldByName("ID").asInteger();
                Tip = list.spList.fieldByName("TIP").asInteger();
                IsEArsiv = list.spList.fieldByName("ISEARSIV").asInteger() != 0;
                fromList = true;
            }
        }
        if (FisID > 0)
            Printer.ReprintFis(FisID, Tip, IsEArsiv);
        // Reset so the next pass shows the list.
        FisID = 0;
    } while (fromList);
}

void CekmeceAcKey(TillPrinter& Printer, QWidget* Parent)
{
    if (!YetkiVeyaYetkiliOnayi(QStringLiteral("CKMCAC"), Parent))
        return;
    Printer.CekmeceAc(true);
}
