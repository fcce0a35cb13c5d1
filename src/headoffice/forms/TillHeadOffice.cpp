#include "headoffice/forms/TillHeadOffice.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "headoffice/forms/HeadOfficeNotices.h"
#include "headoffice/model/ClipTextFile.h"
#include "headoffice/model/HareketDosyalari.h"
#include "headoffice/model/PromosyonDosyalari.h"
#include "headoffice/model/TransferState.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/till/TillData.h"

#include <exception>

namespace {

// The exports' failures go to the alert window of the sale's screen, which closes itself: a
// modal box would hold the data timer's next ticks behind it.
TScopedErrorNotifier AlertsOn(TSaleSession& Session)
{
    return TScopedErrorNotifier([&Session](const QString& Text) { Session.Screen().ShowErrorAlert(Text); });
}

}  // namespace

void TillHeadOffice::tmrDataTimer(TSaleSession& Session)
{
    if (ImportRunning())
        return;
    const TScopedErrorNotifier alerts = AlertsOn(Session);
    PromosyonKontrol(SubeID(), GetServerDate());
}

void TillHeadOffice::tmrPosMesajTimer(TSaleSession& Session) { headoffice::PollPosMesaj(Session.Screen().Form()); }

bool TillHeadOffice::ImportRunning() const { return headoffice::ImportRunning(); }

bool TillHeadOffice::btnMerkezTransferClick(TSaleSession& Session)
{
    headoffice::OpenMerkezTransfer(Session.Screen().Form());
    return true;
}

int TillHeadOffice::SubeID()
{
    if (!m_subeID) {
        try {
            m_subeID = ReadKasaSubeID(ReadIniValue("SETTINGS", "KASANO"));
        } catch (const std::exception& e) {
            LogExchange(QStringLiteral("Kasanın şubesi okunamadı: ") + QString::fromUtf8(e.what()));
        }
    }
    return m_subeID.value_or(0);
}

void TillHeadOffice::CreateHareketDosyasi(TSaleSession& Session)
{
    const TScopedErrorNotifier alerts = AlertsOn(Session);
    ::CreateHareketDosyasi(GetServerDate().date());
}

bool TillHeadOffice::CreateHareketDosyalari(TSaleSession& Session, QDate IlkTarih, QDate SonTarih)
{
    const TScopedErrorNotifier alerts = AlertsOn(Session);
    ::CreateHareketDosyalari(IlkTarih, SonTarih, [&Session](const QString& Line1, const QString& Line2) {
        Session.Screen().ShowMyMessage(Line1, Line2);
    });
    return true;
}

void TillHeadOffice::AddSayim(TSaleSession& Session, const TSayimRow& Row)
{
    const TScopedErrorNotifier alerts = AlertsOn(Session);
    m_sayim.AddSayim(Row);
}

void TillHeadOffice::LoadSayim(TSaleSession& /*Session*/) { m_sayim.LoadSayim(); }

// The count's file goes to the movement folder; the screen goes back to selling: a new receipt
// (a "FİŞ", an empty list, nothing typed, quantity 1) under the idle prompt. A count whose file
// could not be moved keeps its lines in the list and the file, so the next count goes on with them.
void TillHeadOffice::SayimBitir(TSaleSession& Session)
{
    {
        const TScopedErrorNotifier alerts = AlertsOn(Session);
        m_sayim.SayimBitir(GetServerDate().date());
    }
    ISalesScreen& screen = Session.Screen();
    screen.ResetBarkod();
    screen.ShowSatisIslemi();
    screen.Clear();
}
