/*
 * Sends keypad-mode work to four owners (customer, documents, cash and questions), which are built
 * from the shared parts handed in. ENTER reaches an owner through the table that maps each mode to
 * its owner. Entering, leaving and arrow events are routed by explicit mode checks, so modes not
 * named there are ignored. CreateModeKeys adds the MÜŞTERİ, BELGE, FİYAT and TUTAR keys, wires
 * them to the owners, and then has the customer and documents owners build their panels.
 */
#include "sales/forms/keypad/TillModeEntry.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/model/session/SaleSession.h"

#include <QBoxLayout>
#include <QPushButton>

#include <optional>

namespace {

using M = TKeypadMode;

enum class Owner { Customer, Documents, Cash, Questions };

struct TModeOwner {
    M Mode;
    Owner Part;
};

// Modes missing from this table are sent to the questions owner by btnEnterClick.
constexpr TModeOwner ModeOwners[] = {
    {M::IsMusteriGor, Owner::Customer},
    {M::IsEMailGirisi, Owner::Customer},
    {M::IsVergiDairesiGirisi, Owner::Customer},
    {M::IsAliasSelect, Owner::Customer},
    {M::IsBelgeTekrar, Owner::Documents},
    {M::IsFaturaNo, Owner::Documents},
    {M::IsKisi, Owner::Documents},
    {M::IsKasaGiris, Owner::Cash},
    {M::IsKasaCikis, Owner::Cash},
    {M::IsTahsilat, Owner::Cash},
    {M::IsOdeme, Owner::Cash},
    {M::HareketDosyaOlusturma, Owner::Cash},
    {M::EArsivDosyaOlusturma, Owner::Cash},
    {M::IsSayimLoadSoru, Owner::Questions},
    {M::IsRestartPCSoru, Owner::Questions},
    {M::IsPosRaporuSoru, Owner::Questions},
    {M::IsXRaporu, Owner::Questions},
    {M::IsZRaporu, Owner::Questions},
    {M::IsShowMenu, Owner::Questions},
    {M::IsShowRapor, Owner::Questions},
    {M::IsKrediMenu, Owner::Questions},
};

// Linear search in which the first matching row wins; an unlisted mode gives nullopt.
std::optional<Owner> OwnerOf(M Mode)
{
    for (const TModeOwner& row : ModeOwners) {
        if (row.Mode == Mode)
            return row.Part;
    }
    return std::nullopt;
}

// With NoFocus, pressing the key leaves keyboard focus where it was; the Expanding vertical policy
// lets the key stretch to fill its column's height.
QPushButton* NewModeKey(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* key = new QPushButton(QString::fromUtf8(Caption), Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return key;
}

}  // namespace

// The documents owner is handed the customer owner, and the cash owner is handed this object
// itself.
TillModeEntry::TillModeEntry(const TModeEntryParts& Parts)
    : m_customer(Parts.Entry, Parts.ShortCuts, Parts.EInvoiceUsers, Parts.PaymentKeys)
    , m_documents(
          {Parts.Devices, m_customer, Parts.Entry, Parts.TableBill, Parts.FisStore, Parts.HeadOffice, Parts.Parked})
    , m_cash(Parts.Devices, *this, Parts.Entry, Parts.FisStore, Parts.HeadOffice, Parts.EInvoiceUsers)
    , m_questions(Parts.Entry, Parts.HeadOffice, Parts.SettingsCommands, Parts.PaymentKeys)
{
}

void TillModeEntry::CreateModeKeys(TSaleSession& Session, KomutPanel& Komut)
{
    // Without a form, no keys are created and nothing is connected.
    QWidget* form = Session.Screen().Form();
    if (!form)
        return;
    // MÜŞTERİ and BELGE above ENTER, under the drawer and table keys.
    QPushButton* musteri = NewModeKey(&Komut, "btnMusteri", "MÜŞTERİ");
    QPushButton* belge = NewModeKey(&Komut, "btnBelge", "BELGE");
    Komut.AddAboveEnter(musteri);
    Komut.AddAboveEnter(belge);
    // The function keys' bar at the top has room for two more; a form without it gets them
    // above ENTER too.
    auto* islem = form->findChild<QWidget*>(QStringLiteral("pnlIslemKeys"));
    // The bar is used only when pnlIslemKeys exists and its layout is a box layout; otherwise both
    // keys go above ENTER with Komut as parent.
    auto* bar = islem ? qobject_cast<QBoxLayout*>(islem->layout()) : nullptr;
    QWidget* fiyatParent = bar ? islem : static_cast<QWidget*>(&Komut);
    QPushButton* fiyat = NewModeKey(fiyatParent, "btnFiyat", "FİYAT");
    QPushButton* tutar = NewModeKey(fiyatParent, "btnTutar", "TUTAR");
    if (bar) {
        // Both are inserted at index 0, TUTAR first, so FİYAT ends up first and TUTAR second,
        // ahead of the bar's existing keys.
        bar->insertWidget(0, tutar);
        bar->insertWidget(0, fiyat);
    } else {
        Komut.AddAboveEnter(fiyat);
        Komut.AddAboveEnter(tutar);
    }
    // Because the form is the connection's context, the slots are dropped when the form is
    // destroyed; each handler runs through RunGuarded.
    const auto on = [form](QPushButton* Key, auto Handler) {
        QObject::connect(Key, &QAbstractButton::clicked, form, [Handler] { RunGuarded(Handler); });
    };
    on(musteri, [this, &Session] { m_customer.btnMusteriClick(Session); });
    on(belge, [this, &Session] { m_documents.btnBelgeClick(Session); });
    on(fiyat, [this, &Session] { m_documents.btnFiyatClick(Session); });
    on(tutar, [this, &Session] { m_documents.btnTutarClick(Session); });
    // The customer owner receives the MÜŞTERİ key together with the session.
    m_customer.CreatePanels(Session, *musteri);
    m_documents.CreatePanels(Session);
}

void TillModeEntry::btnEnterClick(TSaleSession& Session, TKeypadMode Mode)
{
    // A mode found in no table row falls back to the questions owner.
    switch (OwnerOf(Mode).value_or(Owner::Questions)) {
    case Owner::Customer: m_customer.btnEnterClick(Session, Mode); return;
    case Owner::Documents: m_documents.btnEnterClick(Session, Mode); return;
    case Owner::Cash: m_cash.btnEnterClick(Session, Mode); return;
    case Owner::Questions: m_questions.btnEnterClick(Session, Mode); return;
    }
}

void TillModeEntry::ModeEntered(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    // Collection and payment start on any entry value, but BelgeTekrar reacts only to a positive
    // one.
    if (Mode == M::IsTahsilat || Mode == M::IsOdeme)
        m_cash.StartTahsilatOdeme(Session, Mode);
    else if (Mode == M::IsBelgeTekrar && Value > 0)
        m_documents.BelgeTekrarEntered(Session);
}

void TillModeEntry::ModeLeft(TSaleSession& Session, TKeypadMode Mode)
{
    if (Mode == M::IsBelgeTekrar)
        m_documents.BelgeTekrarLeft(Session);
}

void TillModeEntry::Arrow(TSaleSession& Session, TKeypadMode Mode, bool Up)
{
    // Only BelgeTekrar, AliasSelect and MusteriGor handle arrows here; any other mode ignores
    // them.
    if (Mode == M::IsBelgeTekrar)
        m_documents.BelgeTekrarArrow(Session, Up);
    else if (Mode == M::IsAliasSelect || Mode == M::IsMusteriGor)
        m_customer.Arrow(Session, Mode, Up);
}

void TillModeEntry::EFaturaKontrol(TSaleSession& Session) { m_customer.EFaturaKontrol(Session); }

void TillModeEntry::EnterCariKodu(TSaleSession& Session, const QString& CariKodu)
{
    m_customer.EnterCariKodu(Session, CariKodu);
}

void TillModeEntry::btnMusteriClick(TSaleSession& Session) { m_customer.btnMusteriClick(Session); }
