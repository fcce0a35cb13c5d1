/*
 * Four frames are built from Designer forms as children of Area. Every key that acts on a line or
 * a discount is wired to the single keyClicked signal with its TLineKey. The line edits call
 * SetSatir or SetIndirim before showing a panel and read the kept row back through the getters,
 * and HideAll forgets both rows. The reason panel's edit and list are watched so that a double
 * touch raises aciklamaDoubleClicked. ShowOver sizes and places a panel from the receipt list's
 * geometry on Area.
 */
#include "sales/forms/lineedits/LinePopup.h"

#include "ui_AciklamaPanel.h"
#include "ui_IndirimIptalPanel.h"
#include "ui_LinePopup.h"
#include "ui_OzellikPanel.h"

#include "sales/forms/lineedits/OzellikListDelegate.h"
#include "sales/model/receipt/untFisRows.h"

#include "core/widgets/untTouchStyle.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRect>

#include <algorithm>
#include <utility>

namespace {

const QString IkramCaption = QStringLiteral("İKRAM");
const QString IkramIptalCaption = QStringLiteral("İKRAM İPTAL");

}  // namespace

// Area owns the frames through Qt parenting. The Ui structs only point at the widgets that setupUi
// makes in them, so freeing a struct leaves its widgets alone.
TLinePopup::TLinePopup(QWidget* Area, const QWidget* Liste)
    : QObject(Area)
    , m_area(Area)
    , m_liste(Liste)
    , m_popupFrame(new QFrame(Area))
    , m_indirimFrame(new QFrame(Area))
    , m_ozellikFrame(new QFrame(Area))
    , m_aciklamaFrame(new QFrame(Area))
    , m_popup(std::make_unique<Ui::LinePopup>())
    , m_indirimIptal(std::make_unique<Ui::IndirimIptalPanel>())
    , m_ozellik(std::make_unique<Ui::OzellikPanel>())
    , m_aciklama(std::make_unique<Ui::AciklamaPanel>())
{
    setObjectName(QStringLiteral("LinePopup"));
    m_popup->setupUi(m_popupFrame);
    m_indirimIptal->setupUi(m_indirimFrame);
    m_ozellik->setupUi(m_ozellikFrame);
    m_aciklama->setupUi(m_aciklamaFrame);
    // Each option's price stays in view at the right edge; a long option is cut short instead.
    m_ozellik->lstOzellik->setItemDelegate(new OzellikListDelegate(m_ozellik->lstOzellik));
    m_aciklama->edtAciklama->installEventFilter(this);
    // A list's mouse events arrive at its viewport, so the filter goes there rather than on the
    // list.
    m_aciklama->lstAciklama->viewport()->installEventFilter(this);
    ConnectKeys();
}

TLinePopup::~TLinePopup() = default;

void TLinePopup::ConnectKeys()
{
    const std::pair<QPushButton*, TLineKey> keys[] = {
        {m_popup->btnIkram, TLineKey::Ikram},
        {m_popup->btnTekrar, TLineKey::Tekrar},
        {m_popup->btnAzalt, TLineKey::Azalt},
        {m_popup->btnPorsiyonArttir, TLineKey::PorsiyonArttir},
        {m_popup->btnPorsiyonAzalt, TLineKey::PorsiyonAzalt},
        {m_popup->btnMiktarDegistir, TLineKey::MiktarDegistir},
        {m_popup->btnOzellikler, TLineKey::Ozellikler},
        {m_popup->btnSatirIptal, TLineKey::SatirIptal},
        {m_popup->btnFiyatDegistir, TLineKey::FiyatDegistir},
        {m_popup->btnTutarDegistir, TLineKey::TutarDegistir},
        {m_popup->btnUrunNotu, TLineKey::UrunNotu},
        {m_aciklama->btnAciklamaOk, TLineKey::AciklamaOk},
        {m_aciklama->btnAciklamaVazgec, TLineKey::AciklamaVazgec},
        {m_indirimIptal->btnIndirimIptal, TLineKey::IndirimIptal},
        {m_ozellik->btnOzellikOk, TLineKey::OzellikOk},
        {m_ozellik->btnOzellikClose, TLineKey::OzellikClose},
    };
    for (const auto& [button, key] : keys)
        connect(button, &QPushButton::clicked, this, [this, key = key] { emit keyClicked(key); });
    // The close keys hide their frame directly and emit nothing, so the kept row stays until it is
    // replaced or HideAll runs.
    connect(m_popup->btnPopupClose, &QPushButton::clicked, m_popupFrame, &QWidget::hide);
    connect(m_indirimIptal->btnCancelIndirim, &QPushButton::clicked, m_indirimFrame, &QWidget::hide);
    // Any touch on an item is forwarded signal to signal, without the item.
    connect(m_ozellik->lstOzellik, &QListWidget::itemClicked, this, &TLinePopup::ozellikClicked);
}

bool TLinePopup::eventFilter(QObject* Watched, QEvent* Event)
{
    // The double touch is only reported. The base filter's result is returned, so the widgets
    // still receive the event.
    if (Event->type() == QEvent::MouseButtonDblClick
        && (Watched == m_aciklama->edtAciklama || Watched == m_aciklama->lstAciklama->viewport()))
        emit aciklamaDoubleClicked();
    return QObject::eventFilter(Watched, Event);
}

QFrame* TLinePopup::Popup() const { return m_popupFrame; }
QFrame* TLinePopup::IndirimIptalPanel() const { return m_indirimFrame; }
QFrame* TLinePopup::OzellikPanel() const { return m_ozellikFrame; }
QFrame* TLinePopup::AciklamaPanel() const { return m_aciklamaFrame; }

// Pop-up and discount-cancel panel ------------------------------------------------------------------

void TLinePopup::SetSatir(TSatisRow& Line, bool OzellikVar, bool MiktarKilitli)
{
    m_popup->btnOzellikler->setEnabled(OzellikVar);
    m_satir = &Line;
    m_popup->btnIkram->setText(Line.IsIkram() ? IkramIptalCaption : IkramCaption);
    // A locked quantity switches off only these four keys; the quantity-change key follows
    // SetMiktarDegistirEnabled instead.
    for (QWidget* key : {m_popup->btnAzalt, m_popup->btnTekrar, m_popup->btnPorsiyonAzalt, m_popup->btnPorsiyonArttir})
        key->setEnabled(!MiktarKilitli);
}

void TLinePopup::SetMiktarDegistirVisible(bool Visible) { m_popup->btnMiktarDegistir->setVisible(Visible); }

void TLinePopup::SetMiktarDegistirEnabled(bool Enabled) { m_popup->btnMiktarDegistir->setEnabled(Enabled); }

void TLinePopup::HidePopup() { m_popupFrame->hide(); }

void TLinePopup::SetIndirim(TIndirimRow& Indirim)
{
    m_indirim = &Indirim;
    // Both keys are switched on again for each new discount row.
    m_indirimIptal->btnIndirimIptal->setEnabled(true);
    m_indirimIptal->btnCancelIndirim->setEnabled(true);
}

// The kept row is returned and cleared in one step, so a second press of the cancel key gets
// nullptr.
TIndirimRow* TLinePopup::TakeIndirimIptalRow() { return std::exchange(m_indirim, nullptr); }

void TLinePopup::HideIndirimIptal() { m_indirimFrame->hide(); }

void TLinePopup::HideAll()
{
    for (QWidget* panel : {m_popupFrame, m_aciklamaFrame, m_ozellikFrame, m_indirimFrame})
        panel->hide();
    m_satir = nullptr;
    m_indirim = nullptr;
}

QRect TLinePopup::ListeAlani(bool Alt) const
{
    // The list's rectangle on Area. With the list at (0,100) and size 400×300, the result starts
    // at (40,130) and is 320 wide, 270 high without Alt and 240 high with it.
    const QRect list(m_liste->mapTo(m_area, QPoint(0, 0)), m_liste->size());
    return list.adjusted(list.width() / 10, list.height() / 10, -list.width() / 10, Alt ? -list.height() / 10 : 0);
}

void TLinePopup::ShowOver(QFrame* Panel, bool Alt)
{
    // A panel keeps room for all it holds: on a small screen it grows past its share of the list,
    // downwards to the list's bottom edge and then upwards over the display, never over the
    // keys below the list nor out of the form.
    QRect area = ListeAlani(Alt);
    const QRect form = m_area->rect();
    const int listBottom = m_liste->mapTo(m_area, QPoint(0, m_liste->height() - 1)).y();
    // The height is the larger of the list share and the panel's minimum size hint, capped at the
    // form's height.
    area.setHeight(std::min(std::max(area.height(), Panel->minimumSizeHint().height()), form.height()));
    if (area.bottom() > listBottom)
        area.moveBottom(listBottom);
    if (area.top() < 0)
        area.moveTop(0);
    Panel->setGeometry(area);
    // The panel is raised so it lies above the list and its other sibling widgets.
    Panel->raise();
    Panel->show();
}

// Option panel ---------------------------------------------------------------------------------------

QListWidget* TLinePopup::OzellikListesi() const { return m_ozellik->lstOzellik; }

void TLinePopup::SetOzellikBaslik(const QString& Text) { m_ozellik->lblOzellikBaslik->setText(Text); }

void TLinePopup::SetBirimFiyat(const QString& Text) { m_ozellik->lblBirimFiyat->setText(Text); }

void TLinePopup::SetBirimFiyatVisible(bool Visible) { m_ozellik->lblBirimFiyat->setVisible(Visible); }

void TLinePopup::ShowOzellik() { ShowOver(m_ozellikFrame, false); }

void TLinePopup::HideOzellik() { m_ozellikFrame->hide(); }

bool TLinePopup::IsOzellikVisible() const { return m_ozellikFrame->isVisible(); }

int TLinePopup::OzellikSayisi() const { return m_ozellik->lstOzellik->count(); }

// An option is ticked as a click on it would: the line's unit price follows.
bool TLinePopup::OzellikSec(int OzellikID)
{
    QListWidget* list = m_ozellik->lstOzellik;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // Items without a candidate are skipped.
        const auto* aday = static_cast<const TOzellikRow*>(item->data(AdayRole).value<void*>());
        if (!aday || aday->OzellikID() != OzellikID)
            continue;
        // An option already ticked is not clicked again, and the result is still true. Otherwise
        // the list's own itemClicked is emitted, so the same handlers run as for a touch,
        // ozellikClicked among them.
        if (item->checkState() != Qt::Checked) {
            list->setCurrentItem(item);
            emit list->itemClicked(item);
        }
        return true;
    }
    return false;
}

// Reason panel -----------------------------------------------------------------------------------------

void TLinePopup::ShowAciklama(const QString& StokAdi, const QStringList& Nedenler, const char* State)
{
    QListWidget* list = m_aciklama->lstAciklama;
    list->clear();
    list->addItems(Nedenler);
    m_aciklama->lblAciklama->setText(StokAdi);
    SetTouchState(list, State);
    // The panel is shown before the pop-up hides and before the edit takes focus, which it gets
    // only once the panel is visible.
    ShowOver(m_aciklamaFrame, true);
    m_popupFrame->hide();
    if (list->count() > 0)
        list->setCurrentRow(0);
    m_aciklama->edtAciklama->clear();
    m_aciklama->edtAciklama->setFocus();
}

void TLinePopup::HideAciklama() { m_aciklamaFrame->hide(); }

bool TLinePopup::IsAciklamaVisible() const { return m_aciklamaFrame->isVisible(); }

// Text typed only as spaces reads as empty.
QString TLinePopup::YazilanNeden() const { return m_aciklama->edtAciklama->text().trimmed(); }

std::optional<QString> TLinePopup::SecilenNeden() const
{
    const QListWidgetItem* secilen = m_aciklama->lstAciklama->currentItem();
    // A current item that is not selected counts as no reason chosen.
    if (!secilen || !secilen->isSelected())
        return std::nullopt;
    return secilen->text();
}

void TLinePopup::ClearYazilanNeden() { m_aciklama->edtAciklama->clear(); }

void TLinePopup::FocusYazilanNeden() { m_aciklama->edtAciklama->setFocus(); }
