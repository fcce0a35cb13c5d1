#pragma once
// The receipt list ("Fiş Listesi") with the screen lines of the current receipt below. Opened
// for a collection (FisListeCariKodu set) it lists that customer's receipts, by default the
// unpaid ones, with a tick column: the ticked unpaid receipts and their total are left in
// SecilenFisler and SecilenFisTutari for the collection. A list closed without OK leaves no
// receipt chosen and a total of 0, so a cancelled choice can never book a collection.

#include "core/lists/untlstMain.h"
#include "platform/Currency.h"

#include <QMap>

class QCheckBox;
class TDetailList;

class TfrmlstFis : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstFis(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                        const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                        QWidget* parent = nullptr);

    // Set before the list opens: the customer whose receipts are listed for a collection; empty
    // for the plain receipt list.
    QString FisListeCariKodu;
    // Receipt id -> ticked, and the total of the ticked unpaid receipts; read by the collection
    // after the list closed with OK.
    QMap<int, bool> SecilenFisler;
    Currency SecilenFisTutari;

    // A click on the "Seç" cell of a row: ticks or unticks an unpaid receipt.
    void ToggleRow(int Row);

    static constexpr int colCheck = 0;  // the tick column "Seç"
    static const QColor PaidColor;
    QPushButton* btnAllSelect;  // "Tümünü Seç"
    QCheckBox* chkOdenmeyenler;  // "Sadece Ödenmeyenler"
    QLabel* lblBelgeTotal;
    TDetailList* spDetay;  // "SP_POS_FIS_LOG_LIST;1" of the current receipt

public slots:
    void btnAllSelectClick();
    void chkOdenmeyenlerClick();

protected:
    void FormCreate() override;
    void FormClose(int Result) override;
    void spListBeforeOpen() override;
    void spListAfterScroll() override;
    QVariant CellDecoration(int Row, int Column, int Role) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ForCollection() const;
    int RowID(int Row) const;
    bool RowIsPaid(int Row) const;
    void SetRowTicked(int Row, bool Ticked);
    void ShowTotal();

    int fAllSelectTag = 0;  // 0: the button ticks all, 1: it unticks all
};
