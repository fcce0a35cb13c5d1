#include "tables/forms/untPrintGrup.h"

#include "tables/model/MutfakGruplari.h"

#include "sales/model/payment/TillPrinter.h"

#include "core/data/untNotifier.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/Database.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmPrintGrup::TfrmPrintGrup(const QString& AdisyonID, TillPrinter& Printer, QWidget* parent)
    : QDialog(parent)
    , fAdisyonID(AdisyonID)
    , fPrinter(Printer)
{
    setObjectName("frmPrintGrup");
    setWindowTitle(QStringLiteral("MUTFAK YAZICILARI"));
    lstGrup = new QTreeWidget(this);
    lstGrup->setObjectName("lstGrup");
    lstGrup->setRootIsDecorated(false);
    lstGrup->setSelectionMode(QAbstractItemView::NoSelection);
    lstGrup->setFocusPolicy(Qt::NoFocus);
    lstGrup->setHeaderLabels({QStringLiteral("Ürün Grupları")});
    lstGrup->header()->setSectionsClickable(true);
    QFont kalin = lstGrup->font();
    kalin.setBold(true);
    for (const TMutfakGrubu& grup : ReadMutfakGruplari()) {
        auto* item = new QTreeWidgetItem(lstGrup, {grup.GrupAdi});
        item->setData(0, Qt::UserRole, grup.ID);
        // The box is not the view's to toggle: a touch on it, as on the name, toggles the group once.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setFont(0, kalin);
    }
    btnOk = NewTouchButton(QStringLiteral("YAZDIR"), TouchRole::Ok, this);
    btnOk->setObjectName("btnOk");
    btnClose = NewTouchButton(QStringLiteral("KAPAT"), TouchRole::Cancel, this);
    btnClose->setObjectName("btnClose");
    auto* butonlar = new QHBoxLayout;
    butonlar->addWidget(btnClose);
    butonlar->addWidget(btnOk);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lstGrup, 1);
    column->addLayout(butonlar);

    connect(btnOk, &QPushButton::clicked, this, &TfrmPrintGrup::btnOkClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstGrup, &QTreeWidget::itemClicked, this, &TfrmPrintGrup::lstGrupClick);
    connect(lstGrup->header(), &QHeaderView::sectionClicked, this, &TfrmPrintGrup::lstGrupColumnClick);
    resize(520, 640);
}

void TfrmPrintGrup::lstGrupClick(QTreeWidgetItem* Item)
{
    Item->setCheckState(0, Item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TfrmPrintGrup::lstGrupColumnClick()
{
    for (int i = 0; i < lstGrup->topLevelItemCount(); ++i)
        lstGrup->topLevelItem(i)->setCheckState(0, fTumu ? Qt::Checked : Qt::Unchecked);
    fTumu = !fTumu;
}

void TfrmPrintGrup::btnOkClick()
{
    QStringList gruplar;
    for (int i = 0; i < lstGrup->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstGrup->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            gruplar << QString::number(item->data(0, Qt::UserRole).toInt());
    }
    try {
        fPrinter.ReprintAdisyonGrup(fAdisyonID, gruplar);
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
        return;
    }
    accept();
}
