#include "payments/forms/TillDevices.h"

#include "payments/forms/untPavoMediators.h"
#include "payments/model/CardTerminal.h"
#include "payments/model/FiscalDispatch.h"
#include "payments/model/IngenicoTransport.h"
#include "payments/model/InposClient.h"
#include "payments/model/InposRequests.h"
#include "payments/model/PavoGunSonuPrint.h"
#include "payments/model/PavoOperations.h"

#include "sales/forms/untMain.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/SettingsKeys.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/ReportRunner.h"
#include "core/dialogs/untQuestion.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untPrintHelpers.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QFileInfo>

namespace {

constexpr int ProgramEndMs = 1000;

// What the settings panel's control last saved, read from the key it saves to.
QString Saved(const char* Control)
{
    const SettingKey* key = SettingKeyOfControl(QString::fromLatin1(Control));
    return key ? ReadIniValue(key->section, key->key).trimmed() : QString();
}

// The till's settings for an exchange; the Pavo terminal's invoice customer gets the business's
// tax office, province and district.
FiscalSettings TillSettings(const TSaleSession& Session)
{
    FiscalSettings settings = ReadFiscalSettings(Session.KuverStokKodu);
    settings.Pavo.VergiDairesi = Saved("edtVergiDairesi");
    settings.Pavo.Il = Saved("edtIl");
    settings.Pavo.Ilce = Saved("edtIlce");
    return settings;
}

class FormScreen : public IFiscalScreen {
public:
    explicit FormScreen(ISalesScreen& Screen)
        : m_screen(Screen)
    {
    }

    bool TekrarYazdir() override
    {
        TfrmQuestion question(
            QStringLiteral("YAZARKASA"),
            QStringLiteral("BELGEYİ YAZARKASAYA\r\n\r\nGÖNDERMEK İSTİYOR MUSUNUZ ?\r\n\r\nMALİ FİŞ İPTAL "
                           "OLDUYSA TEKRAR YAZDIR\r\n\r\nFİŞ DÜZGÜN ÇIKTI VE\r\nÖDEME TAMAMLANDIYSA "
                           "İŞLEMİ BİTİR"),
            QStringLiteral("TEKRAR YAZDIR (Nakit)"), QStringLiteral("İŞLEMİ BİTİR (İptal)"), m_screen.Form());
        return question.exec() == TfrmQuestion::Accepted;
    }

    QString SendMessageToIngenico(const QString& Record) override
    {
        return ::SendMessageToIngenico(Record, m_screen.Handle(),
                                       {m_screen.IngenicoCevap(), m_screen.IngenicoCevapBuffer()});
    }

private:
    ISalesScreen& m_screen;
};

}  // namespace

TillDevices::TillDevices()
    : m_verifone(m_linuxVerifone)
{
}

TillDevices::TillDevices(IVerifoneLibrary& Verifone)
    : m_verifone(Verifone)
{
}

bool TillDevices::Show(TSaleSession& Session, const FiscalResult& Result)
{
    if (Result.Ok)
        return true;
    Buzzer();
    if (!Result.Line1.isEmpty())
        Session.Screen().ShowMyMessage(Result.Line1, Result.Line2);
    if (!Result.ErrorText.isEmpty())
        Session.Screen().ShowErrorDialog(Result.ErrorText);
    if (Result.ClearEntry)
        Session.Screen().ResetBarkod();
    return false;
}

bool TillDevices::SendToPOS(TSaleSession& Session)
{
    FormScreen screen(Session.Screen());
    return Show(Session, ::SendToPOS(*Session.Fis, TillSettings(Session), screen));
}

bool TillDevices::SendToPOSRow(TSaleSession& Session) { return Session.Fis->SendToPOSRow(nullptr); }

// The payment keeps its own amount unless the terminal named one it charged.
TPosCekim TillDevices::SendKrediTutarToPosCihazi(TSaleSession& Session, int KrediNo, Currency Tutar, bool IsIade)
{
    const TKrediCekim cekim
        = ::SendKrediTutarToPosCihazi(*Session.Fis, TillSettings(Session).PosTipi, m_verifone, KrediNo, Tutar, IsIade);
    if (!cekim.Ok) {
        Show(Session, FiscalResult::Error(cekim.ErrorText, true));
        return {false, KrediNo, Currency()};
    }
    const Currency cekilen = cekim.CekilenTutar.value_or(Currency());
    return {true, cekim.KrediNo, cekilen > Currency() ? cekilen : Currency()};
}

bool TillDevices::SendInposTahsilat(TSaleSession& Session, int KrediNo, const QString& SeriNo, const QString& Bkm,
                                    QDate Tarih, Currency Tutar)
{
    const QString request = GetInposTahsilatRequest(*Session.Fis, KrediNo, SeriNo, Bkm, FormatDateTr(Tarih), Tutar);
    return Show(Session, SendInposRequest(*Session.Fis, request, true, TillSettings(Session)));
}

void TillDevices::CancelPavoGmuCihazi(TSaleSession& Session)
{
    ::CancelPavoGmuCihazi(*Session.Fis, TillSettings(Session).Pavo);
}

int TillDevices::ShowPavoMediators(TSaleSession& Session)
{
    return TfrmPavoMediators::Execute(TillSettings(Session).Pavo, Session.Screen().Form());
}

// The form found the device type 5 on the panel; the terminal's address and serial number are
// the saved ones.
void TillDevices::btnPairingClick(TSaleSession& Session)
{
    const std::optional<FiscalResult> result = PavoPairing(int(TKasaTip::Pavo), TillSettings(Session).Pavo);
    if (!result || !Show(Session, *result))
        return;
    Shell().beep(0, 0);
    Session.Screen().ShowMyMessage(result->Line1, result->Line2);
}

void TillDevices::RunDeviceCommand(TSaleSession& Session, TDeviceCommand Command)
{
    switch (Command) {
    case TDeviceCommand::PosProgram: PosProgram(); break;
    case TDeviceCommand::PosGunSonu: PosGunSonu(Session); break;
    default: m_reports.RunDeviceCommand(Session, Command); break;
    }
}

// The keypad's question records the report just printed, up to now.
bool TillDevices::SaveXZLog(TSaleSession& Session, const QString& Tip, QDate, QDate)
{
    m_reports.SaveXZLog(Session, Tip);
    return true;
}

void TillDevices::btnZSaveClick(TSaleSession& Session, QDate IlkTarih, QDate SonTarih)
{
    m_reports.btnZSaveClick(Session, IlkTarih, SonTarih);
}

void TillDevices::PosProgram()
{
    const QString program = YazarKasaProgram(ReadIniValue("SETTINGS", "KASATIP").trimmed().toInt());
    if (program.isEmpty())
        return;
    if (IsProcessRunning(program)) {
        KillProcess(program);
        TimeService::Delay(ProgramEndMs);
    }
    const QString file = AppFile(program);
    if (QFileInfo::exists(file))
        Shell().shellExecute(QStringLiteral("open"), file, QString(), QString(), TShowMode::Minimized);
}

// A stored Pavo end of day is printed on the report printer; a failed print was shown by the
// printing itself.
void TillDevices::PosGunSonu(TSaleSession& Session)
{
    const FiscalSettings settings = TillSettings(Session);
    int gunSonuId = 0;
    if (!Show(Session, ::PosGunSonu(settings.KasaTip, settings.Pavo, m_verifone, gunSonuId)) || gunSonuId <= 0)
        return;
    ReportOutput output(Session.Screen().Form());
    TillPrinter printer(output);
    PrintPavoGunSonu(printer, gunSonuId, GetPrinterIndex(QStringLiteral("Default")));
}

void TillDevices::GostergeYaz(const QString& Mesaj1, const QString& Mesaj2, bool PortOpen)
{
    m_displays.GostergeYaz(Mesaj1, Mesaj2, PortOpen);
}

void TillDevices::tmrGostergeTimer(TSaleSession&, const TGostergePort& Port) { m_displays.tmrGostergeTimer(Port); }

void TillDevices::ShowCustomerScreen(TSaleSession& Session, const QRect& Area)
{
    m_displays.ShowCustomerScreen(Session, Area);
}
