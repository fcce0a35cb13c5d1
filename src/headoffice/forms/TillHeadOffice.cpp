#include "headoffice/forms/TillHeadOffice.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/system/MappingBat.h"
#include "core/system/untNetDir.h"
#include "headoffice/forms/HeadOfficeNotices.h"
#include "headoffice/model/ClipTextFile.h"
#include "headoffice/model/DosyaTeslimi.h"
#include "headoffice/model/HareketDosyalari.h"
#include "headoffice/model/MesajDosyasi.h"
#include "headoffice/model/PosImportFile.h"
#include "headoffice/model/PromosyonDosyalari.h"
#include "headoffice/model/TransferState.h"
#include "platform/TimeService.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/till/TillData.h"

#include <QScopeGuard>

#include <cstdlib>
#include <exception>

namespace {

// The exports' failures go to the alert window of the sale's screen, which closes itself: a
// modal box would hold the data timer's next ticks behind it.
TScopedErrorNotifier AlertsOn(TSaleSession& Session)
{
    return TScopedErrorNotifier([&Session](const QString& Text) { Session.Screen().ShowErrorAlert(Text); });
}

constexpr qint64 MappingBeklemesiDakika = 5;
constexpr qint64 DakikaSaniye = 60;

// A failure or condition of the tick goes to the log when it starts and when it ends, not on
// every tick while it lasts.
void LogChange(const TTickChange& Change)
{
    for (const QString& text : Change.Started)
        LogExchange(text);
    for (const QString& text : Change.Ended)
        LogExchange(QStringLiteral("Giderildi: ") + text);
}

void ShowAlerts(TSaleSession& Session, const QStringList& Texts)
{
    if (!Texts.isEmpty())
        Session.Screen().ShowErrorAlert(Texts.join(u'\n'));
}

}  // namespace

TillHeadOffice::TillHeadOffice() { RegisterPosImportFileProcedure(); }

// Every step stands alone and the timer runs again however the tick ends. While a head-office
// import holds the branch database the timer stays off; the import's end starts it again.
void TillHeadOffice::tmrDataTimer(TSaleSession& Session)
{
    ISalesScreen& screen = Session.Screen();
    screen.SetDataTimerEnabled(false);
    if (ImportRunning()) {
        m_heldForImport = true;
        return;
    }
    const auto resume = qScopeGuard([&screen] { screen.SetDataTimerEnabled(true); });
    QStringList alerts = Step(QStringLiteral("promosyon"), [this] {
        const QString engel = PromosyonKontrol(SubeID(), GetServerDate()).Engel;
        LogChange(
            m_alerts.Change(QStringLiteral("promosyon-klasör"), engel.isEmpty() ? QStringList() : QStringList {engel}));
        return QStringList();
    });
    const bool online = PathHareketReachable();
    screen.SetOnlineState(online);
    if (online)
        alerts += HandOver(Session);
    else
        MappingBatTekrar();
    alerts += Step(QStringLiteral("mesaj"), [&screen] { return ProcessMesajDosyasi(screen); });
    ShowAlerts(Session, alerts);
}

void TillHeadOffice::SendHareketDosyalari(TSaleSession& Session) { ShowAlerts(Session, HandOver(Session)); }

// Nothing is handed over while a receipt is being rung up.
QStringList TillHeadOffice::HandOver(TSaleSession& Session)
{
    if (Session.Fis && !Session.Fis->Rows().isEmpty())
        return {};
    return Step(QStringLiteral("teslim"), [] { return ::SendHareketDosyalari(Now().date()); });
}

QStringList TillHeadOffice::Step(const QString& Name, const std::function<QStringList()>& Work)
{
    QStringList failures;
    {
        const TScopedErrorNotifier collect([&failures](const QString& Text) { failures << Text; });
        try {
            failures += Work();
        } catch (const std::exception& e) {
            failures << QString::fromUtf8(e.what());
        }
    }
    const TTickChange change = m_alerts.Change(Name, failures);
    LogChange(change);
    return change.Started;
}

void TillHeadOffice::MappingBatTekrar()
{
    const QDateTime simdi = Now();
    if (m_sonMapping && std::abs(m_sonMapping->secsTo(simdi)) / DakikaSaniye <= MappingBeklemesiDakika)
        return;
    m_sonMapping = simdi;
    RunMappingBat();
}

void TillHeadOffice::ResumeAfterImport(TSaleSession& Session)
{
    if (m_heldForImport && !ImportRunning()) {
        m_heldForImport = false;
        Session.Screen().SetDataTimerEnabled(true);
    }
}

void TillHeadOffice::tmrPosMesajTimer(TSaleSession& Session)
{
    headoffice::PollPosMesaj(Session.Screen().Form());
    ResumeAfterImport(Session);
}

bool TillHeadOffice::ImportRunning() const { return headoffice::ImportRunning(); }

bool TillHeadOffice::btnMerkezTransferClick(TSaleSession& Session)
{
    headoffice::OpenMerkezTransfer(Session.Screen().Form());
    ResumeAfterImport(Session);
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
