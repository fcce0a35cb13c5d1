#pragma once
// The kitchen and bar printers of one printer section ([PRINTERS], [COPYPRINTERS], …) for one
// bill: each printer once, with the product groups it prints, in the order they came. Groups 3
// and 7 both sent to "MUTFAK" make one entry, so one ticket, with GrupIDs "3,7,".

#include <QString>

#include <vector>

struct TPrinterGrup {
    QString PrinterAdi;  // a printer name as the printer list gives it
    QString GrupIDs;  // product-group ids, each followed by a comma: "3,7,"

    // The ids without the last comma, as a procedure's @GRUPIDS takes them: "3,7".
    QString GrupIDList() const;
};

class TPrinterGrupList {
public:
    // Adds the group to the first entry of that printer (names compared exactly), unless the
    // entry has it already; a printer not yet listed gets a new entry at the end.
    void AddPrinterGrup(const QString& PrinterAdi, const QString& GrupID);

    const std::vector<TPrinterGrup>& Items() const { return fItems; }
    int Count() const { return int(fItems.size()); }

private:
    std::vector<TPrinterGrup> fItems;
};
