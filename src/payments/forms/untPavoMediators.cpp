/*
 * Builds the Pavo payment-mediator picker. Execute asks the terminal for its mediators through the
 * Pavo client and builds the dialog from that list, or from an empty list on failure. It then runs
 * the dialog modally and returns ChosenId. The constructor fills a two-column, read-only,
 * single-row-selection grid. ChosenId reads the id cell of the current row only when the dialog
 * was accepted.
 */
#include "payments/forms/untPavoMediators.h"

#include "payments/model/PavoClient.h"

#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untShowMessage.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int NakitMediator = 1;

}  // namespace

TfrmPavoMediators::TfrmPavoMediators(const QList<TPaymentMediator>& Mediators, QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Pavo Ödeme Tipleri"),
                   .ok = QStringLiteral("SEÇ"),
                   .cancel = QStringLiteral("Kapat"),
                   .keepInFront = true},
                  parent)
    , btnSettingsClose(cancelButton())
{
    btnSettingsClose->setObjectName(QStringLiteral("btnSettingsClose"));
    grdMain = new QTableWidget(int(Mediators.size()), 2, this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Taksit Sayısı")});
    grdMain->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdMain->verticalHeader()->hide();
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setMinimumSize(420, 300);
    int row = 0;
    for (const TPaymentMediator& mediator : Mediators) {
        // Ids of 1 and below are left out. Rows are filled from the top, so a grid row's index
        // need not match its index in Mediators.
        if (mediator.Id <= NakitMediator)
            continue;
        grdMain->setItem(row, 0, new QTableWidgetItem(QString::number(mediator.Id)));
        grdMain->setItem(row, 1, new QTableWidgetItem(mediator.Name));
        ++row;
    }
    fieldArea()->addWidget(grdMain);
    // A double-click accepts the dialog, and ChosenId then reads whatever row is current.
    connect(grdMain, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    setFirstField(grdMain);
}

int TfrmPavoMediators::ChosenId() const
{
    const QTableWidgetItem* id = grdMain->item(grdMain->currentRow(), 0);
    // With no current row, currentRow is -1 and item() gives null, so the result is 0; a cancel
    // also gives 0.
    return result() == Accepted && id ? id->text().toInt() : 0;
}

int TfrmPavoMediators::Execute(const PavoTill& Till, QWidget* parent)
{
    const TPaymentMediatorResponse response = TPavoVerEvozaZiza(Till).PaymentMediators();
    if (response.HasError) {
        Buzzer();
        ShowMessage(response.Message, parent);
    }
    // On failure the list still opens, empty, so the cashier closes it and the caller gets 0.
    TfrmPavoMediators form(
        response.HasError ? QList<TPaymentMediator>() : response.Data.value_or(QList<TPaymentMediator>()), parent);
    form.exec();
    return form.ChosenId();
}
