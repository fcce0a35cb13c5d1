#include "core/dialogs/untUrunTakip.h"

#include "core/data/untDataModule.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untTouchStyle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* ReadOnlyItem(const QString& Text, Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(Text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Alignment);
    return item;
}

}  // namespace

TfrmUrunTakip::TfrmUrunTakip(int AFisId, QWidget* parent)
    : QDialog(parent)
    , fFisId(AFisId)
{
    setWindowTitle(QStringLiteral("Ürün Takip İşlemi"));
    ApplyTouchStyle(this);
    setStyleSheet(styleSheet()
        + QStringLiteral("QTableWidget { font-size: 20px; } QTableWidget::indicator { width: 30px; height: 30px; }"
                         " QHeaderView::section { font-size: 18px; font-weight: bold; padding: 6px; }"));
    resize(1000, 720);

    edtTarih = new QLineEdit(this);
    edtCariAdi = new QLineEdit(this);
    edtTutar = new QLineEdit(this);
    edtTutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtAciklama = new QLineEdit(this);
    for (QLineEdit* header : {edtTarih, edtCariAdi, edtTutar, edtAciklama}) {
        header->setReadOnly(true);
        header->setFocusPolicy(Qt::NoFocus);
    }
    edtBarkod = new QLineEdit(this);
    edtBarkod->setPlaceholderText(QStringLiteral("Barkod"));
    edtBarkod->installEventFilter(this);
    lblInfo = new QLabel(this);
    lblInfo->setStyleSheet(QStringLiteral("QLabel { color: #c62828; font-weight: bold; font-size: 22px; }"));

    grdMain = new QTableWidget(0, 6, this);
    grdMain->setHorizontalHeaderLabels({QStringLiteral("Barkod"), QStringLiteral("Ürün Adı"), QStringLiteral("Miktar"),
        QStringLiteral("Tutar"), QStringLiteral("Okundu"), QStringLiteral("ID")});
    grdMain->setColumnHidden(colID, true);
    grdMain->verticalHeader()->hide();
    grdMain->verticalHeader()->setDefaultSectionSize(44);
    grdMain->setColumnWidth(colBarkod, 200);
    grdMain->setColumnWidth(colStokAdi, 380);
    grdMain->setColumnWidth(colMiktar, 110);
    grdMain->setColumnWidth(colTutar, 130);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setFocusPolicy(Qt::NoFocus);

    btnOk = NewTouchButton(QStringLiteral("Kaydet"), TouchOkColor, this);
    btnCancel = NewTouchButton(QStringLiteral("Kapat"), TouchCancelColor, this);

    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Tarih"), edtTarih);
    header->addRow(QStringLiteral("Cari Adı"), edtCariAdi);
    header->addRow(QStringLiteral("Tutar"), edtTutar);
    header->addRow(QStringLiteral("Açıklama"), edtAciklama);
    header->addRow(QStringLiteral("Barkod"), edtBarkod);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblInfo, 1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(grdMain, 1);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &TfrmUrunTakip::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUrunTakip::btnCancelClick);
    connect(grdMain->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Column) {
        if (Column == colOkundu)
            grdMainCheckColumnClick();
    });
    FormCreate();
}

void TfrmUrunTakip::FormCreate()
{
    ReadHeader();
    ReadLines();
}

void TfrmUrunTakip::ReadHeader()
{
    db::TStoredProc sp(dmdPrj->connDB);
    sp.setProcedureName(QStringLiteral("SP_POS_FIS_MAIN_LIST;1"));
    sp.refreshParameters();
    sp.paramByName(QStringLiteral("@ID")).setValue(fFisId);
    sp.open();
    if (sp.isEmpty())
        return;
    edtTarih->setText(
        sp.fieldByName(QStringLiteral("TARIH")).asDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    edtCariAdi->setText(sp.fieldByName(QStringLiteral("CARIADI")).asString());
    edtTutar->setText(sp.fieldByName(QStringLiteral("TUTAR")).asCurrency().display(2));
    edtAciklama->setText(sp.fieldByName(QStringLiteral("ACIKLAMA")).asString());
}

void TfrmUrunTakip::ReadLines()
{
    db::TStoredProc sp(dmdPrj->connDB);
    sp.setProcedureName(QStringLiteral("SP_POS_FIS_DETAY_LIST;1"));
    sp.refreshParameters();
    sp.paramByName(QStringLiteral("@FISID")).setValue(fFisId);
    sp.open();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (; !sp.eof(); sp.next()) {
        const int row = grdMain->rowCount();
        grdMain->insertRow(row);
        grdMain->setItem(row, colBarkod, ReadOnlyItem(sp.fieldByName(QStringLiteral("BARKOD")).asString()));
        grdMain->setItem(row, colStokAdi, ReadOnlyItem(sp.fieldByName(QStringLiteral("STOKADI")).asString()));
        grdMain->setItem(
            row, colMiktar, ReadOnlyItem(sp.fieldByName(QStringLiteral("MIKTAR")).asCurrency().toString(), right));
        grdMain->setItem(
            row, colTutar, ReadOnlyItem(sp.fieldByName(QStringLiteral("TUTAR")).asCurrency().display(2), right));
        auto* okundu = new QTableWidgetItem;
        okundu->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        okundu->setCheckState(sp.fieldByName(QStringLiteral("OKUTULDU")).asBoolean() ? Qt::Checked : Qt::Unchecked);
        grdMain->setItem(row, colOkundu, okundu);
        grdMain->setItem(row, colID, ReadOnlyItem(sp.fieldByName(QStringLiteral("ID")).asString()));
    }
}

void TfrmUrunTakip::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtBarkod->setFocus(Qt::OtherFocusReason);
    edtBarkod->selectAll();
}

bool TfrmUrunTakip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtBarkod) {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(edtBarkod, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                edtBarkodEnter();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmUrunTakip::IsTicked(int Row) const
{
    const QTableWidgetItem* item = grdMain->item(Row, colOkundu);
    return item && item->checkState() == Qt::Checked;
}

void TfrmUrunTakip::edtBarkodEnter()
{
    lblInfo->clear();
    const QString barkod = edtBarkod->text().trimmed();
    for (int row = 0; row < grdMain->rowCount(); ++row) {
        if (IsTicked(row) || grdMain->item(row, colBarkod)->text() != barkod)
            continue;
        grdMain->selectRow(row);
        grdMain->scrollToItem(grdMain->item(row, colBarkod));
        grdMain->item(row, colOkundu)->setCheckState(Qt::Checked);
        edtBarkod->setFocus(Qt::OtherFocusReason);
        edtBarkod->selectAll();
        return;
    }
    lblInfo->setText(QStringLiteral("Ürün Bulunamadı"));
    edtBarkod->selectAll();
}

void TfrmUrunTakip::grdMainCheckColumnClick()
{
    for (int row = 0; row < grdMain->rowCount(); ++row)
        grdMain->item(row, colOkundu)->setCheckState(fTickAll ? Qt::Checked : Qt::Unchecked);
    fTickAll = !fTickAll;
}

// Every line's mark is stored in one transaction: all of them or, on an error, none.
void TfrmUrunTakip::SaveTicks()
{
    db::TDbConnection& connection = dmdPrj->connDB;
    connection.beginTrans();
    try {
        db::TStoredProc sp(connection);
        sp.setProcedureName(QStringLiteral("SP_POS_FIS_DETAY_OKUTULDU_UPDATE;1"));
        for (int row = 0; row < grdMain->rowCount(); ++row) {
            const QString id = grdMain->item(row, colID)->text();
            if (id.isEmpty())
                continue;
            sp.refreshParameters();
            sp.paramByName(QStringLiteral("@ID")).setValue(id.toInt());
            sp.paramByName(QStringLiteral("@OKUTULDU")).setValue(IsTicked(row));
            sp.execSQL();
        }
        connection.commitTrans();
    } catch (...) {
        connection.rollbackTrans();
        throw;
    }
}

void TfrmUrunTakip::btnOkClick()
{
    if (!ConfirmYesNo(this, QStringLiteral("Kaydetmek İstiyor musunuz?")))
        return;
    try {
        SaveTicks();
    } catch (const db::EDatabaseError& e) {
        ShowMessage(QStringLiteral("Kayıt Yapılamadı.!\r\n") + e.message(), this);
        return;
    }
    accept();
}

void TfrmUrunTakip::btnCancelClick()
{
    reject();
}
