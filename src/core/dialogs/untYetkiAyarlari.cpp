#include "core/dialogs/untYetkiAyarlari.h"

#include "core/data/untYetki.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int MinTouchRow = 40;
constexpr int YetkiIndicatorSize = 26;
constexpr int MinYetkiColumns = 2;
constexpr int MinYetkiColumnWidth = 300;

// A database error in a handler is shown and leaves the page as it is.
template <typename Handler> void guarded(Handler handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
    }
}

// The list's tick boxes at a size a finger can hit. The style sheet can draw an item's box
// larger but lays its text out for the small one, so the size comes from the style itself.
class YetkiListStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override
    {
        if (Metric == PM_IndicatorWidth || Metric == PM_IndicatorHeight)
            return YetkiIndicatorSize;
        return QProxyStyle::pixelMetric(Metric, Option, Widget);
    }
};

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
    // Permissions fill as many columns as the page is wide, in rows a finger can hit, and scroll
    // up and down; a tap anywhere on a row ticks or clears it, not only on its box.
    lstYetki = new QListWidget(this);
    lstYetki->setObjectName("lstYetki");
    lstYetki->setFlow(QListView::LeftToRight);
    lstYetki->setWrapping(true);
    lstYetki->setResizeMode(QListView::Adjust);
    lstYetki->setUniformItemSizes(true);
    lstYetki->setSpacing(0);
    auto* style = new YetkiListStyle;
    style->setParent(lstYetki);
    lstYetki->setStyle(style);
    lstYetki->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstYetki->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstYetki->setTextElideMode(Qt::ElideRight);
    lstYetki->viewport()->installEventFilter(this);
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

bool TYetkiAyarlari::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lstYetki->viewport() && Event->type() == QEvent::Resize)
        ArrangeGrid();
    return QWidget::eventFilter(Watched, Event);
}

// Every row takes a whole cell, so a long name is cut short with "…" inside its column and a
// touch anywhere in the cell hits it.
void TYetkiAyarlari::ArrangeGrid()
{
    const int width = lstYetki->viewport()->width() - 1;
    const int columns = std::max(MinYetkiColumns, width / MinYetkiColumnWidth);
    const QSize cell(width / columns, std::max(MinTouchRow, lstYetki->fontMetrics().height() + 16));
    lstYetki->setGridSize(cell);
    for (int i = 0; i < lstYetki->count(); ++i)
        lstYetki->item(i)->setSizeHint(cell);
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
    ArrangeGrid();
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
        switch (AktifKasiyerSifreDegistir(edtAdminPassword->text())) {
        case TSifreDegisimi::Degisti: ShowMessageForm("Kayıt Yapıldı.", mtOk, true); return;
        case TSifreDegisimi::KasiyerYok:
            ShowMessageForm("Admin Şifresi Değiştirilemedi.! Kasiyer Kaydı Bulunamadı.", mtError, true);
            return;
        case TSifreDegisimi::SifreKullanimda:
            ShowMessageForm("Bu Şifre Kullanılamaz.! Lütfen Başka Bir Şifre Giriniz.", mtWarning, true);
            return;
        }
    });
}
