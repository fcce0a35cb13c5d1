#include "sales/forms/keypad/TillModeEntry.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/untMain.h"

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

std::optional<Owner> OwnerOf(M Mode)
{
    for (const TModeOwner& row : ModeOwners) {
        if (row.Mode == Mode)
            return row.Part;
    }
    return std::nullopt;
}

QPushButton* NewModeKey(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* key = new QPushButton(QString::fromUtf8(Caption), Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return key;
}

}  // namespace

TillModeEntry::TillModeEntry(IPaymentDevices& Devices)
    : m_documents(Devices)
    , m_cash(Devices)
{
}

void TillModeEntry::CreateModeKeys(TSaleSession& Session, KomutPanel& Komut)
{
    TfrmMain* form = SalesForm(Session);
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
    auto* bar = islem ? qobject_cast<QBoxLayout*>(islem->layout()) : nullptr;
    QWidget* fiyatParent = bar ? islem : static_cast<QWidget*>(&Komut);
    QPushButton* fiyat = NewModeKey(fiyatParent, "btnFiyat", "FİYAT");
    QPushButton* tutar = NewModeKey(fiyatParent, "btnTutar", "TUTAR");
    if (bar) {
        bar->insertWidget(0, tutar);
        bar->insertWidget(0, fiyat);
    } else {
        Komut.AddAboveEnter(fiyat);
        Komut.AddAboveEnter(tutar);
    }
    TfrmMain& Form = *form;
    const auto on = [&Form](QPushButton* Key, auto Handler) {
        QObject::connect(Key, &QAbstractButton::clicked, &Form, [Handler] { RunGuarded(Handler); });
    };
    on(musteri, [this, &Form] { m_customer.btnMusteriClick(Form); });
    on(belge, [this, &Form] { m_documents.btnBelgeClick(Form); });
    on(fiyat, [this, &Form] { m_documents.btnFiyatClick(Form); });
    on(tutar, [this, &Form] { m_documents.btnTutarClick(Form); });
    m_customer.CreatePanels(Form);
    m_documents.CreatePanels(Form);
}

void TillModeEntry::btnEnterClick(TSaleSession& Session, TKeypadMode Mode)
{
    TfrmMain* form = SalesForm(Session);
    if (!form)
        return;
    switch (OwnerOf(Mode).value_or(Owner::Questions)) {
    case Owner::Customer: m_customer.btnEnterClick(*form, Mode); return;
    case Owner::Documents: m_documents.btnEnterClick(*form, Mode); return;
    case Owner::Cash: m_cash.btnEnterClick(*form, Mode); return;
    case Owner::Questions: m_questions.btnEnterClick(*form, Mode); return;
    }
}

void TillModeEntry::ModeEntered(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    TfrmMain* form = SalesForm(Session);
    if (!form)
        return;
    if (Mode == M::IsTahsilat || Mode == M::IsOdeme)
        m_cash.StartTahsilatOdeme(*form, Mode);
    else if (Mode == M::IsBelgeTekrar && Value > 0)
        m_documents.BelgeTekrarEntered(*form);
}

void TillModeEntry::ModeLeft(TSaleSession& Session, TKeypadMode Mode)
{
    TfrmMain* form = SalesForm(Session);
    if (form && Mode == M::IsBelgeTekrar)
        m_documents.BelgeTekrarLeft(*form);
}

void TillModeEntry::Arrow(TSaleSession& Session, TKeypadMode Mode, bool Up)
{
    TfrmMain* form = SalesForm(Session);
    if (!form)
        return;
    if (Mode == M::IsBelgeTekrar)
        m_documents.BelgeTekrarArrow(*form, Up);
    else if (Mode == M::IsAliasSelect || Mode == M::IsMusteriGor)
        m_customer.Arrow(*form, Mode, Up);
}

void TillModeEntry::EFaturaKontrol(TSaleSession& Session)
{
    if (TfrmMain* form = SalesForm(Session))
        m_customer.EFaturaKontrol(*form);
}
