#include "tables/forms/TillCallerId.h"

#include "tables/forms/PaketServis.h"
#include "tables/forms/SiparisTekrari.h"
#include "tables/forms/untCallarIDCustomer.h"
#include "tables/forms/untHizliCariTanim.h"
#include "tables/model/ArayanNumara.h"
#include "tables/model/CallerIdData.h"

#include "sales/model/session/SaleSession.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/lists/untlstMain.h"
#include "platform/CallerIdDevice.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString BeklemeMetni = QStringLiteral("Caller ID Cihaz bağlantısı bekleniyor...");

bool PickListOpen()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TfrmlstMain*>(window) && window->isVisible())
            return true;
    }
    return false;
}

QLabel* InfoLabel(TSaleSession& Session)
{
    QWidget* form = Session.Screen().Form();
    return form ? form->findChild<QLabel*>(QStringLiteral("lblInfo")) : nullptr;
}

// Lowers a flag on every way out of a scope.
struct FlagDown {
    bool& flag;
    ~FlagDown() { flag = false; }
};

void Bekleyen(TSaleSession& Session, const QString& Telefon, const QString& CariAdi)
{
    Session.Screen().SetPendingCallerID(Telefon);
    Session.Screen().ShowCallerAlert(CagriUyariMetni(Telefon, CariAdi));
}

}  // namespace

TillCallerId::TillCallerId() = default;
TillCallerId::~TillCallerId() = default;

bool TillCallerId::StartCallerID(TSaleSession& Session)
{
    bool ok = false;
    const int port = ReadIniValue("SETTINGS", "CALLERIDPORT").trimmed().toInt(&ok);
    if (!ok || port < 1)
        return false;
    auto device = std::make_unique<TCallerIdDevice>();
    if (!device->Open(port).ok)
        return false;
    QWidget* form = Session.Screen().Form();
    if (!form)
        return false;
    device->SetOnCall([this, &Session, form](const QString& Numara) {
        // Delivered from the port's event: the card is opened from the event loop, not inside it.
        QTimer::singleShot(0, form, [this, &Session, Numara] {
            try {
                ShowCallerID(Session, Numara);
            } catch (const std::exception& e) {
                NotifyError(QString::fromUtf8(e.what()));
            }
        });
    });
    m_device = std::move(device);
    m_modelAsked = false;
    return true;
}

void TillCallerId::StopCallerID()
{
    if (m_device)
        m_device->Close();
    m_device.reset();
}

// The box is asked for its model each tick; no answer by the next tick shows the waiting text.
void TillCallerId::tmrCallerIDTimer(TSaleSession& Session)
{
    if (!m_device || !dmdPrj || !dmdPrj->connDB.connected())
        return;
    QLabel* info = InfoLabel(Session);
    if (info && info->text() == BeklemeMetni)
        info->clear();
    if (m_modelAsked && m_device->Model().isEmpty() && info)
        info->setText(BeklemeMetni);
    m_device->AskModel();
    m_modelAsked = true;
}

void TillCallerId::tmrCallerIdWebTimer(TSaleSession& Session)
{
    if (m_polling)
        return;
    m_polling = true;
    const FlagDown done {m_polling};
    try {
        // Every waiting call is served in this pass, oldest first, until one has to wait for the
        // sale on the screen: the rest stay in the table for the next pass or another till, so
        // that the one waiting call is not overwritten by a later one.
        while (!Session.Screen().HasPendingCallerID()) {
            const std::optional<QString> numara = TakeBekleyenCagri(dmdPrj->connDB);
            if (!numara)
                return;
            if (QWidget* form = Session.Screen().Form()) {
                form->activateWindow();
                form->raise();
            }
            ShowCallerID(Session, *numara);
        }
    } catch (...) {
        // Polling stays off until the screen starts it again: one error box, not one a second.
        if (QWidget* form = Session.Screen().Form()) {
            if (auto* timer = form->findChild<QTimer*>(QStringLiteral("tmrCallerIdWeb")))
                timer->stop();
        }
        throw;
    }
}

void TillCallerId::ShowCallerID(TSaleSession& Session, const QString& PhoneNumber)
{
    const std::optional<QString> telefon = ArananTelefon(PhoneNumber);
    if (!telefon)
        return;
    if (const std::optional<TArayanCari> cari = FindArayanCari(*telefon))
        ShowKnownCaller(Session, *telefon, *cari);
    else
        ShowUnlistedCaller(Session, *telefon);
}

void TillCallerId::ShowKnownCaller(TSaleSession& Session, const QString& Telefon, const TArayanCari& Cari)
{
    ISalesScreen& screen = Session.Screen();
    if (screen.IsMasaProgress() || PickListOpen() || m_cardOpen) {
        Bekleyen(Session, Telefon, Cari.CariAdi);
        return;
    }
    m_cardOpen = true;
    const FlagDown closed {m_cardOpen};
    TfrmCallarIDCustomer card(Cari.CariID, Cari.CariKodu, Cari.CariAdi, Telefon, Cari.Bakiye, screen.Form());
    const int sonuc = card.exec();
    if (sonuc == ccVazgec)
        return;
    if (!YeniPaketAdisyonu(Session, {Cari.CariID, Cari.CariKodu, Cari.CariAdi, card.AdresID()}))
        return;
    if (sonuc == ccTekrarla)
        SiparisiTekrarla(Session, card.SecilenSatirlar(), TTekrarTuru::CallerID);
}

void TillCallerId::ShowUnlistedCaller(TSaleSession& Session, const QString& Telefon)
{
    ISalesScreen& screen = Session.Screen();
    // As for a known caller: one card of a call at a time, the next call waits for it.
    if (screen.IsMasaProgress() || m_cardOpen) {
        Bekleyen(Session, Telefon, QStringLiteral("<BİLİNMİYOR>"));
        return;
    }
    m_cardOpen = true;
    const FlagDown closed {m_cardOpen};
    TfrmHizliCariTanim kart(screen.Form());
    kart.edtCariTelefon->setText(Telefon);
    kart.exec();
    if (kart.edtID->text().isEmpty())
        return;
    YeniPaketAdisyonu(
        Session, {kart.edtID->text(), kart.edtCariKodu->text(), kart.edtCariAdi->text(), kart.edtCariAdresID->text()});
}
