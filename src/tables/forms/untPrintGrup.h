#pragma once
// "MUTFAK YAZICILARI": one table bill's lines sent again to the kitchen and bar printers, for
// the product groups the waiter leaves ticked. Every group with a main printer is offered,
// ticked. "YAZDIR" prints and closes; "KAPAT" closes.

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TillPrinter;

class TfrmPrintGrup : public QDialog {
    Q_OBJECT
public:
    // Reads the groups at once; database errors pass to the caller.
    TfrmPrintGrup(const QString& AdisyonID, TillPrinter& Printer, QWidget* parent = nullptr);

    QTreeWidget* lstGrup;
    QPushButton* btnOk;
    QPushButton* btnClose;

    void btnOkClick();
    void lstGrupClick(QTreeWidgetItem* Item);
    // The column header: every group cleared, the next time every group ticked.
    void lstGrupColumnClick();

private:
    QString fAdisyonID;
    TillPrinter& fPrinter;
    bool fTumu = false;  // what the next header click gives every group
};
