/*
 * Builds the payment-type editor in code, hidden, and keeps its controls consistent with each
 * other. Load fills the controls from a TKrediTipi and Read turns them back into one. While Load
 * or SetDovizTipleri runs, m_loading stops the change handlers from reacting to their own updates.
 * Choosing another editor number loads that type from the settings. Choosing a currency clears and
 * locks the ticket and voucher boxes, the name and the bank. The Kaydet and Kapat keys only emit
 * the panel's signals, for whoever owns the panel to act on.
 */
#include "sales/forms/payment/KrediAtamaPanel.h"

#include "sales/model/payment/BankaKodlari.h"

#include "core/widgets/untTouchStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int KrediAdiEnUzun = 17;
// Editor numbers run 0 to 20; edtKrediNoChange never loads number 0.
constexpr int EditorKrediSayisi = 20;
constexpr int PavoOdemeIdEnBuyuk = 50;

// Entry 0 of the currency picker carries empty data, so Read gives an empty currency code when
// nothing is chosen.
QString SecimYok() { return QStringLiteral("< Seçim Yapılmamış >"); }

}  // namespace

KrediAtamaPanel::KrediAtamaPanel(QWidget* Parent)
    : QFrame(Parent)
{
    setObjectName("pnlKrediAtama");
    setFrameShape(QFrame::Box);
    hide();
    edtKrediNo = new QSpinBox(this);
    edtKrediNo->setObjectName("edtKrediNo");
    edtKrediNo->setRange(0, EditorKrediSayisi);
    edtKrediAdi = new QLineEdit(this);
    edtKrediAdi->setObjectName("edtKrediAdi");
    edtKrediAdi->setMaxLength(KrediAdiEnUzun);
    cbxBkmNo = new QComboBox(this);
    cbxBkmNo->setObjectName("cbxBkmNo");
    // Each bank's code is the item's data; Read turns it back with toInt.
    for (const TBanka& banka : BankaKodlari())
        cbxBkmNo->addItem(banka.Adi, banka.Kod);
    // Makes a checkbox parented to the panel and named, so it can be found by object name.
    const auto check = [this](const char* Name, const QString& Caption) {
        auto* box = new QCheckBox(Caption, this);
        box->setObjectName(QString::fromLatin1(Name));
        return box;
    };
    chkTicket = check("chkTicket", QStringLiteral("Ticket"));
    chkPuvenix = check("chkPuvenix", QStringLiteral("Puvenix Yemek Çeki"));
    chkPos = check("chkPos", QStringLiteral("Pos Cihazı"));
    chkEftPos = check("chkEftPos", QStringLiteral("EFT Pos"));
    chkKrediIndirim = check("chkKrediIndirim", QStringLiteral("Ara Toplam İndirimi Olarak İşlem Yapsın"));
    cbxDovizTipi = new QComboBox(this);
    cbxDovizTipi->setObjectName("cbxDovizTipi");
    // Only the none entry until SetDovizTipleri refills the list.
    cbxDovizTipi->addItem(SecimYok(), QString());
    lblPavoOdemeId = new QLabel(QStringLiteral("Pavo Ödeme Id"), this);
    lblPavoOdemeId->setObjectName("lblPavoOdemeId");
    edtPavoOdemeId = new QSpinBox(this);
    edtPavoOdemeId->setObjectName("edtPavoOdemeId");
    edtPavoOdemeId->setRange(0, PavoOdemeIdEnBuyuk);
    btnPavoOdemeId = new QPushButton(QStringLiteral("..."), this);
    btnPavoOdemeId->setObjectName("btnPavoOdemeId");
    btnKrediOk = NewTouchButton(QStringLiteral("Kaydet"), TouchRole::Ok, this);
    btnKrediOk->setObjectName("btnKrediOk");
    btnKrediCancel = NewTouchButton(QStringLiteral("Kapat"), TouchRole::Cancel, this);
    btnKrediCancel->setObjectName("btnKrediCancel");

    // Kept in m_form so that SetPavoVisible can show or hide the Pavo row later.
    m_form = new QFormLayout;
    QFormLayout* form = m_form;
    form->addRow(QStringLiteral("Kredi No"), edtKrediNo);
    form->addRow(QStringLiteral("Kredi Adı"), edtKrediAdi);
    form->addRow(QStringLiteral("Banka (BKM)"), cbxBkmNo);
    form->addRow(QStringLiteral("Döviz Tipi"), cbxDovizTipi);
    auto* pavo = new QHBoxLayout;
    pavo->addWidget(edtPavoOdemeId, 1);
    pavo->addWidget(btnPavoOdemeId);
    // The label is the row's key, so setRowVisible(lblPavoOdemeId, …) hides the label, the spinner
    // and its key together.
    form->addRow(lblPavoOdemeId, pavo);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* box : {chkTicket, chkPuvenix, chkPos, chkEftPos, chkKrediIndirim})
        checks->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnKrediOk);
    buttons->addWidget(btnKrediCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(checks);
    layout->addLayout(buttons);

    // valueChanged also fires from Load's setValue, which the m_loading check in the handler
    // absorbs.
    connect(edtKrediNo, &QSpinBox::valueChanged, this, &KrediAtamaPanel::edtKrediNoChange);
    connect(cbxDovizTipi, &QComboBox::currentIndexChanged, this, &KrediAtamaPanel::cbxDovizTipiChange);
    // clicked, not toggled: only a user's click copies the voucher state to the ticket box, so
    // Load's setChecked calls leave the stored ticket flag alone.
    connect(chkPuvenix, &QCheckBox::clicked, this, &KrediAtamaPanel::chkPuvenixClick);
    // The keys are wired to the panel's own signals, so whoever owns the panel decides what Kaydet
    // and Kapat do.
    connect(btnKrediOk, &QPushButton::clicked, this, &KrediAtamaPanel::krediOk);
    connect(btnKrediCancel, &QPushButton::clicked, this, &KrediAtamaPanel::krediCancel);
}

void KrediAtamaPanel::SetDovizTipleri(const std::vector<TDoviz>& Dovizler)
{
    // Clearing and refilling the picker moves its index; without the flag, cbxDovizTipiChange
    // would run and overwrite the name and bank.
    m_loading = true;
    cbxDovizTipi->clear();
    cbxDovizTipi->addItem(SecimYok(), QString());
    for (const TDoviz& doviz : Dovizler)
        cbxDovizTipi->addItem(doviz.DovizKodu(), doviz.DovizKodu());
    m_loading = false;
}

void KrediAtamaPanel::Load(const TKrediTipi& Tip)
{
    m_loading = true;
    edtKrediNo->setValue(Tip.No);
    edtKrediAdi->setText(Tip.Adi);
    cbxBkmNo->setCurrentIndex(GetBkmIndex(Tip.Bkm));
    chkTicket->setChecked(Tip.IsTicket);
    chkPuvenix->setChecked(Tip.IsPuvenix);
    chkPos->setChecked(Tip.IsPos);
    chkEftPos->setChecked(Tip.EftPos);
    chkKrediIndirim->setChecked(Tip.IsIndirim);
    const int doviz = cbxDovizTipi->findData(Tip.Doviz);
    // An empty code, or a code that is not in the list, falls back to entry 0 (none); a code found
    // at entry 2 shows entry 2.
    cbxDovizTipi->setCurrentIndex(Tip.Doviz.isEmpty() || doviz < 0 ? 0 : doviz);
    edtPavoOdemeId->setValue(Tip.PavoOdemeId);
    // Here only the enabled state follows the currency, without the forced unchecking of
    // cbxDovizTipiChange, so a stored type shows exactly the flags it was saved with.
    const bool dovizli = cbxDovizTipi->currentIndex() > 0;
    for (QWidget* control : {static_cast<QWidget*>(chkTicket), static_cast<QWidget*>(chkPuvenix),
                             static_cast<QWidget*>(edtKrediAdi), static_cast<QWidget*>(cbxBkmNo)})
        control->setEnabled(!dovizli);
    m_loading = false;
}

TKrediTipi KrediAtamaPanel::Read() const
{
    TKrediTipi tip;
    tip.No = edtKrediNo->value();
    tip.Adi = edtKrediAdi->text();
    // currentData holds the bank code, not the row; GetBkmIndex does the reverse in Load.
    tip.Bkm = cbxBkmNo->currentData().toInt();
    tip.IsTicket = chkTicket->isChecked();
    tip.IsPuvenix = chkPuvenix->isChecked();
    tip.IsPos = chkPos->isChecked();
    tip.EftPos = chkEftPos->isChecked();
    tip.IsIndirim = chkKrediIndirim->isChecked();
    // Entry 0's data is an empty string, so a type with no currency reads back with an empty code.
    tip.Doviz = cbxDovizTipi->currentData().toString();
    tip.PavoOdemeId = edtPavoOdemeId->value();
    return tip;
}

void KrediAtamaPanel::SetPavoVisible(bool Visible) { m_form->setRowVisible(lblPavoOdemeId, Visible); }

void KrediAtamaPanel::edtKrediNoChange()
{
    // Number 0 leaves the controls as they are. Any other number replaces every control with that
    // type as stored, dropping unsaved edits.
    if (m_loading || edtKrediNo->value() == 0)
        return;
    // Load sets m_loading, so its own setValue does not run this handler again.
    Load(ReadKrediTipi(edtKrediNo->value()));
}

void KrediAtamaPanel::cbxDovizTipiChange()
{
    if (m_loading)
        return;
    const bool dovizli = cbxDovizTipi->currentIndex() > 0;
    // A currency type can be neither a meal ticket nor a voucher, so both boxes are cleared and
    // locked. Going back to none only unlocks them and leaves them unchecked.
    for (QCheckBox* box : {chkTicket, chkPuvenix}) {
        if (dovizli)
            box->setChecked(false);
        box->setEnabled(!dovizli);
    }
    if (dovizli) {
        // The name becomes the currency code and the bank goes to entry 0. Without a currency, the
        // name is reset to "KREDİ " plus the editor number, e.g. "KREDİ 5" for type 5.
        edtKrediAdi->setText(cbxDovizTipi->currentText());
        cbxBkmNo->setCurrentIndex(0);
    } else {
        edtKrediAdi->setText(QStringLiteral("KREDİ ") + QString::number(edtKrediNo->value()));
    }
    edtKrediAdi->setEnabled(!dovizli);
    cbxBkmNo->setEnabled(!dovizli);
}

// Ticking or unticking the voucher box does the same to Ticket; Ticket alone can still be changed
// afterwards.
void KrediAtamaPanel::chkPuvenixClick() { chkTicket->setChecked(chkPuvenix->isChecked()); }
