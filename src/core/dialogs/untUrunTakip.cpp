#include "core/dialogs/untUrunTakip.h"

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
#include <QTableView>
#include <QVBoxLayout>

TfrmUrunTakip::TfrmUrunTakip(int AFisId, QWidget* parent)
    : QDialog(parent)
    , fFisId(AFisId)
{
    setWindowTitle(QStringLiteral("Ürün Takip İşlemi"));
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
    lblInfo->setObjectName(QStringLiteral("lblInfo"));

    Lines = new TUrunTakipModel(UrunTakipSatirlari(AFisId), this);
    grdMain = new QTableView(this);
    grdMain->setModel(Lines);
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

    btnOk = NewTouchButton(QStringLiteral("Kaydet"), TouchRole::Ok, this);
    btnCancel = NewTouchButton(QStringLiteral("Kapat"), TouchRole::Cancel, this);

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
    ReadHeader();
}

void TfrmUrunTakip::ReadHeader()
{
    const std::optional<TUrunTakipBasligi> baslik = UrunTakipBasligi(fFisId);
    if (!baslik)
        return;
    edtTarih->setText(baslik->Tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    edtCariAdi->setText(baslik->CariAdi);
    edtTutar->setText(baslik->Tutar.display(2));
    edtAciklama->setText(baslik->Aciklama);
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

bool TfrmUrunTakip::IsTicked(int Row) const { return Lines->Okundu(Row); }

void TfrmUrunTakip::edtBarkodEnter()
{
    lblInfo->clear();
    const int row = Lines->Okut(edtBarkod->text().trimmed());
    if (row < 0) {
        lblInfo->setText(QStringLiteral("Ürün Bulunamadı"));
        edtBarkod->selectAll();
        return;
    }
    grdMain->selectRow(row);
    grdMain->scrollTo(Lines->index(row, colBarkod));
    edtBarkod->setFocus(Qt::OtherFocusReason);
    edtBarkod->selectAll();
}

void TfrmUrunTakip::grdMainCheckColumnClick()
{
    Lines->HepsiniIsaretle(fTickAll);
    fTickAll = !fTickAll;
}

void TfrmUrunTakip::btnOkClick()
{
    if (!ConfirmYesNo(this, QStringLiteral("Kaydetmek İstiyor musunuz?")))
        return;
    if (const QString hata = UrunTakipKaydet(Lines->Satirlar()); !hata.isEmpty()) {
        ShowMessage(hata, this);
        return;
    }
    accept();
}

void TfrmUrunTakip::btnCancelClick() { reject(); }
