#pragma once
// "Pavo Ödeme Tipleri": the payment mediators the Pavo terminal knows, for the payment-type
// editor's mediator-id field. Cash (mediator 1) is not listed. A row double-clicked, or chosen
// and confirmed, closes the list with its id; "Kapat" closes it with none.

#include "payments/model/PavoResponses.h"

#include "core/widgets/TouchDialog.h"

class QTableWidget;
struct PavoTill;

class TfrmPavoMediators : public TouchDialog {
    Q_OBJECT
public:
    // Fills the grid from the terminal's list.
    TfrmPavoMediators(const QList<TPaymentMediator>& Mediators, QWidget* parent = nullptr);

    // The id of the row chosen; 0 when none.
    int ChosenId() const;

    // `btnPavoOdemeIdClick`: asks the terminal for its list and shows it modally; a failure
    // sounds the error signal and shows the terminal's message, and the list opens empty.
    // The id chosen, 0 when none.
    static int Execute(const PavoTill& Till, QWidget* parent);

    QTableWidget* grdMain = nullptr;
    QPushButton* btnSettingsClose = nullptr;
};
