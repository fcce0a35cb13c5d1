#pragma once
// The table plan as the sales screen's table timer shows it: the plan opened modally over the
// sales screen with the cashier, the settings and the split the previous plan left open, and
// what the plan ends with handed to the sale — the bill chosen (order entry or payment, its
// nickname on the note label, the split to continue), nothing after "KAPAT", or the bill
// dropped without clearing when the plan was closed from outside.

#include <QString>

class ISalesScreen;
class TSaleSession;
struct TMasaSecimi;

class TillMasaPlani {
public:
    static void ShowMasa(TSaleSession& Session, bool IsParcaliTahsilat, const QString& ParcaliTahsilatButtonName);

private:
    // False when the screen did not take the bill.
    static bool Teslim(ISalesScreen& Screen, TMasaSecimi Secim);
};
