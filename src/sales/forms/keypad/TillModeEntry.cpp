#include "sales/forms/keypad/TillModeEntry.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/payment/SessionForm.h"
#include "sales/forms/untMain.h"

#include <QGridLayout>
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

TillModeEntry::TillModeEntry(const TModeEntryParts& Parts)
    : m_customer(Parts.Entry, Parts.ShortCuts, Parts.EInvoiceUsers, Parts.PaymentKeys)
    , m_documents(
          {Parts.Devices, m_customer, Parts.Entry, Parts.TableBill, Parts.FisStore, Parts.HeadOffice, Parts.Parked})
    , m_cash(Parts.Devices, *this, Parts.Entry, Parts.FisStore, Parts.HeadOffice, Parts.EInvoiceUsers)
    , m_questions(Parts.Entry, Parts.HeadOffice, Parts.SettingsCommands, Parts.PaymentKeys)
{
}

void TillModeEntry::CreateModeKeys(TfrmMain& Form)
{
    // MÜŞTERİ and BELGE above ENTER, under the drawer and table keys.
    QBoxLayout* komut = Form.ui->layKomut;
    const auto aboveEnter = [&](QWidget* Key) { komut->insertWidget(komut->indexOf(Form.ui->btnEnter), Key); };
    QPushButton* musteri = NewModeKey(Form.ui->pnlKomut, "btnMusteri", "MÜŞTERİ");
    aboveEnter(musteri);
    aboveEnter(NewModeKey(Form.ui->pnlKomut, "btnBelge", "BELGE"));
    // The function keys' bar at the top has room for two more; a form without it gets them
    // above ENTER too.
    auto* islem = Form.findChild<QWidget*>(QStringLiteral("pnlIslemKeys"));
    if (auto* bar = islem ? qobject_cast<QBoxLayout*>(islem->layout()) : nullptr) {
        bar->insertWidget(0, NewModeKey(islem, "btnTutar", "TUTAR"));
        bar->insertWidget(0, NewModeKey(islem, "btnFiyat", "FİYAT"));
    } else {
        aboveEnter(NewModeKey(Form.ui->pnlKomut, "btnFiyat", "FİYAT"));
        aboveEnter(NewModeKey(Form.ui->pnlKomut, "btnTutar", "TUTAR"));
    }
    const auto on = [&Form](const char* Name, auto Handler) {
        QObject::connect(FormKey(Form, QString::fromLatin1(Name)), &QAbstractButton::clicked, &Form,
                         [Handler] { RunGuarded(Handler); });
    };
    TSaleSession& session = Form.Session();
    on("btnMusteri", [this, &session] { m_customer.btnMusteriClick(session); });
    on("btnBelge", [this, &session] { m_documents.btnBelgeClick(session); });
    on("btnFiyat", [this, &session] { m_documents.btnFiyatClick(session); });
    on("btnTutar", [this, &session] { m_documents.btnTutarClick(session); });
    m_customer.CreatePanels(session, *musteri);
    m_documents.CreatePanels(session);
}

void TillModeEntry::btnEnterClick(TfrmMain& Form, TKeypadMode Mode)
{
    switch (OwnerOf(Mode).value_or(Owner::Questions)) {
    case Owner::Customer: m_customer.btnEnterClick(Form.Session(), Mode); return;
    case Owner::Documents: m_documents.btnEnterClick(Form.Session(), Mode); return;
    case Owner::Cash: m_cash.btnEnterClick(Form.Session(), Mode); return;
    case Owner::Questions: m_questions.btnEnterClick(Form.Session(), Mode); return;
    }
}

void TillModeEntry::ModeEntered(TfrmMain& Form, TKeypadMode Mode, int Value)
{
    if (Mode == M::IsTahsilat || Mode == M::IsOdeme)
        m_cash.StartTahsilatOdeme(Form.Session(), Mode);
    else if (Mode == M::IsBelgeTekrar && Value > 0)
        m_documents.BelgeTekrarEntered(Form.Session());
}

void TillModeEntry::ModeLeft(TfrmMain& Form, TKeypadMode Mode)
{
    if (Mode == M::IsBelgeTekrar)
        m_documents.BelgeTekrarLeft(Form.Session());
}

void TillModeEntry::Arrow(TfrmMain& Form, TKeypadMode Mode, bool Up)
{
    if (Mode == M::IsBelgeTekrar)
        m_documents.BelgeTekrarArrow(Form.Session(), Up);
    else if (Mode == M::IsAliasSelect || Mode == M::IsMusteriGor)
        m_customer.Arrow(Form.Session(), Mode, Up);
}

void TillModeEntry::EFaturaKontrol(TfrmMain& Form) { m_customer.EFaturaKontrol(Form.Session()); }

void TillModeEntry::EnterCariKodu(TfrmMain& Form, const QString& CariKodu)
{
    m_customer.EnterCariKodu(Form.Session(), CariKodu);
}

void TillModeEntry::btnMusteriClick(TSaleSession& Session) { m_customer.btnMusteriClick(Session); }
