#include "sales/forms/keypad/TillQuestionModes.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/till/KapatmaKomutu.h"
#include "sales/model/till/SayimFile.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untMessage.h"
#include "platform/AppDir.h"

#include <QFile>
#include <QFileInfo>

namespace {

using M = TKeypadMode;

const QString SayimFile = QStringLiteral("Sayim.Txt");

void NotAvailable(const QString& Text) { ShowMessageForm(Text, mtWarning, true); }

// The day's count file over the count being resumed; false when there is none to copy or it
// could not be copied (an older "Sayim.Txt" is then not taken for today's).
bool CopyOver(const QString& From, const QString& To)
{
    if (!QFileInfo::exists(From))
        return false;
    QFile::remove(To);
    return QFile::copy(From, To);
}

}  // namespace

void TillQuestionModes::SetMode(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    m_entry.SetMode(Session, Mode, Value);
}

void TillQuestionModes::Leave(TSaleSession& Session, TKeypadMode Mode)
{
    if (m_entry.Mode(Mode) != 0)
        SetMode(Session, Mode, 0);
}

void TillQuestionModes::btnEnterClick(TSaleSession& Session, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsSayimLoadSoru: SayimLoadSoru(Session); return;
    case M::IsRestartPCSoru: RestartPCSoru(Session); return;
    case M::IsPosRaporuSoru: PosRaporuSoru(Session); return;
    case M::IsXRaporu:
    case M::IsZRaporu: XZRaporu(Session, Mode); return;
    case M::IsShowMenu: ShowMenu(Session); return;
    case M::IsShowRapor: ShowRapor(Session); return;
    case M::IsKrediMenu: KrediMenu(Session); return;
    default: return;
    }
}

// Yes to loading the earlier count of today: the count goes on from the day's count file.
void TillQuestionModes::SayimLoadSoru(TSaleSession& Session)
{
    Leave(Session, M::IsSayimLoadSoru);
    const QString gunluk = AppFile(QStringLiteral("HAREKET/")
                                   + GetSymFileName(ReadIniValue("SETTINGS", "KASANO"), GetServerDate().date()));
    const QString sayim = AppFile(SayimFile);
    std::optional<std::vector<TSayimSatiri>> satirlar;
    if (CopyOver(gunluk, sayim))
        satirlar = ReadSayimFile(sayim);
    if (satirlar)
        Session.Screen().Clear();
    SetMode(Session, M::IsSayim, 1);
    if (satirlar) {
        m_headOffice.LoadSayim(Session);
        m_entry.ShowSayim(Session, *satirlar);
    }
    Session.Screen().ShowMyMessage(QStringLiteral("*   SAYIM İŞLEMİ   *"), QStringLiteral("*   DEVAM EDİYOR   *"));
}

// Yes to shutting the computer down: the cashier goes offline and the till runs the shut-down
// command of its settings. Without one nothing happens but the message saying so.
void TillQuestionModes::RestartPCSoru(TSaleSession& Session)
{
    const QStringList komut = KapatmaKomutu();
    if (komut.isEmpty()) {
        Session.Screen().ShowSatisIslemi();
        Leave(Session, M::IsRestartPCSoru);
        NotAvailable(KapatmaKomutuYok());
        return;
    }
    SetAktifKasiyerOffline();
    const QString bos(20, u' ');
    Session.Screen().ShowMyMessage(bos, bos);
    const std::optional<QString> hata = RunKapatmaKomutu(komut);
    Leave(Session, M::IsRestartPCSoru);
    if (hata)
        ShowMessageForm(*hata, mtError, true);
}

// Yes to the card terminal's end-of-day report.
void TillQuestionModes::PosRaporuSoru(TSaleSession& Session)
{
    Leave(Session, M::IsPosRaporuSoru);
    Session.Screen().RunPosGunSonu();
}

// The X or Z report came out right: it is recorded for today.
void TillQuestionModes::XZRaporu(TSaleSession& Session, TKeypadMode Mode)
{
    Session.Screen().ShowReportLines({});
    const QString tip = Mode == M::IsXRaporu ? QStringLiteral("X") : QStringLiteral("Z");
    const QDate bugun = GetServerDate().date();
    if (!m_settingsCommands.SaveXZLog(Session, tip, bugun, bugun))
        Leave(Session, Mode);
}

// The function menu's command with the typed number. The number is used up by the choice, so
// that it does not lead the next entry (a count resumed by "14" scans on an empty buffer); a
// number no key carries, or whose key is off just now, presses nothing.
void TillQuestionModes::ShowMenu(TSaleSession& Session)
{
    const QString choice = Session.Barkod.trimmed();
    Session.Screen().ResetBarkod();
    Session.Screen().ChooseIslemMenu(choice);
}

// Every report-menu command with the typed number; then the idle lines, unless the command
// started an entry of its own (a cash movement or a date range).
void TillQuestionModes::ShowRapor(TSaleSession& Session)
{
    const QString choice = Session.Barkod.trimmed();
    Session.Screen().ChooseRaporMenu(choice);
    for (const M mode : {M::IsKasaGiris, M::IsKasaCikis, M::IsTahsilat, M::IsOdeme, M::HareketDosyaOlusturma,
                         M::EArsivDosyaOlusturma}) {
        if (m_entry.Mode(mode) != 0)
            return;
    }
    Session.Screen().ShowSatisIslemi();
    Session.Screen().ResetBarkod();
}

// The payment type typed (or, with nothing typed, the one the menu shows) takes the payment; a
// number without a name in [KREDI] is refused. The typed number is no amount: the payment takes
// the menu's amount or the amount due.
void TillQuestionModes::KrediMenu(TSaleSession& Session)
{
    const QString number = Session.Barkod.isEmpty() ? QString::number(Session.Screen().KrediMenuNo()) : Session.Barkod;
    if (ReadProgramIniValue("KREDI", QStringLiteral("ADI") + number).isEmpty()) {
        RefuseOnLines(Session.Screen(), QStringLiteral(" TANIMSIZ KREDİ  NO "), QString());
        return;
    }
    const int krediNo = number.toInt();
    Session.Screen().SetKrediMenuNo(krediNo);
    Session.Screen().ResetBarkod();
    m_paymentKeys.OdemeAl(Session, krediNo);
    Leave(Session, M::IsKrediMenu);
}
