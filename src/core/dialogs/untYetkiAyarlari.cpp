#include "core/dialogs/untYetkiAyarlari.h"

#include "core/data/untYetki.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A database error in a handler is shown and leaves the page as it is.
template <typename Handler> void guarded(Handler handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
    }
}

}  // namespace

TYetkiAyarlari::TYetkiAyarlari(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    auto* tipRow = new QHBoxLayout;
    cbxYetkiTipi = new QComboBox(this);
    cbxYetkiTipi->addItems({"R", "X", "Z"});
    btnYetkiSave = new QPushButton("Yetki Tiplerini Kaydet", this);
    tipRow->addWidget(cbxYetkiTipi);
    tipRow->addStretch(1);
    tipRow->addWidget(btnYetkiSave);
    column->addLayout(tipRow);
    // Permissions run down in columns, so a till screen shows all of them with touch-sized rows;
    // a tap anywhere on a row ticks or clears it, not only on its small box.
    lstYetki = new QListWidget(this);
    lstYetki->setObjectName("lstYetki");
    lstYetki->setFlow(QListView::TopToBottom);
    lstYetki->setWrapping(true);
    lstYetki->setResizeMode(QListView::Adjust);
    lstYetki->setUniformItemSizes(true);
    column->addWidget(lstYetki, 1);

    grpAdminSifre = new QGroupBox("Admin Şifre Değiştirme", this);
    auto* sifreRow = new QHBoxLayout(grpAdminSifre);
    edtAdminPassword = new QLineEdit(grpAdminSifre);
    edtAdminPassword->setEchoMode(QLineEdit::Password);
    btnAdminPasswordSave = new QPushButton("Kaydet", grpAdminSifre);
    sifreRow->addWidget(edtAdminPassword, 1);
    sifreRow->addWidget(btnAdminPasswordSave);
    column->addWidget(grpAdminSifre);

    connect(cbxYetkiTipi, &QComboBox::currentIndexChanged, this, &TYetkiAyarlari::cbxYetkiTipiChange);
    connect(lstYetki, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(btnYetkiSave, &QPushButton::clicked, this, &TYetkiAyarlari::btnYetkiSaveClick);
    connect(btnAdminPasswordSave, &QPushButton::clicked, this, &TYetkiAyarlari::btnAdminPasswordSaveClick);
}

void TYetkiAyarlari::cbxYetkiTipiChange()
{
    lstYetki->clear();
    guarded([this] { fillList(); });
}

void TYetkiAyarlari::fillList()
{
    for (const TYetkiTipSatiri& satir : YetkiTipListesi(cbxYetkiTipi->currentText())) {
        auto* item = new QListWidgetItem(satir.YetkiAdi, lstYetki);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(satir.Aktif ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, satir.ID);
    }
}

void TYetkiAyarlari::btnYetkiSaveClick()
{
    if (!ConfirmYesNo(this, "Yetkileri Kaydetmek İstiyor musunuz?"))
        return;
    guarded([this] {
        for (int i = 0; i < lstYetki->count(); ++i) {
            const QListWidgetItem* item = lstYetki->item(i);
            YetkiTipGuncelle(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
        }
        ShowMessageForm("Kayıt Yapıldı.", mtOk, true);
    });
}

void TYetkiAyarlari::btnAdminPasswordSaveClick()
{
    if (edtAdminPassword->text().trimmed().isEmpty()) {
        ShowMessageForm("Lütfen Şifreyi Giriniz.!", mtWarning, true);
        return;
    }
    if (!ConfirmYesNo(this, "Admin Şifresini Değiştirmek İstiyor musunuz?"))
        return;
    guarded([this] {
        if (AktifKasiyerSifreDegistir(edtAdminPassword->text()))
            ShowMessageForm("Kayıt Yapıldı.", mtOk, true);
        else
            ShowMessageForm("Admin Şifresi Değiştirilemedi.! Kasiyer Kaydı Bulunamadı.", mtError, true);
    });
}
