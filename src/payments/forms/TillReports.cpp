/*
 * Runs the till's reports from device commands. Each handler checks the cashier's permission, asks
 * about open bills and drives the fiscal device where its type needs one. It then makes the
 * database report through a ReportRun, which reads a stored procedure and prints it, previews it
 * or opens the template editor. X and Z reports also get a PDF copy and fill the receipt list. A Z
 * that ran is recorded by SaveXZLog, which also clears the keypad's report questions and makes the
 * movement file. The day-end report is followed by the movement files of recent days and by the
 * card terminal's end of day.
 */
#include "payments/forms/TillReports.h"

#include "payments/forms/TillDevices.h"
#include "payments/model/IngenicoTransport.h"
#include "payments/model/InposClient.h"
#include "payments/model/PosCihaziProgram.h"
#include "payments/model/ReportRun.h"
#include "payments/model/XZLog.h"
#include "payments/model/XZReportFiles.h"
#include "payments/model/XZReportLines.h"

#include "sales/model/session/SaleSession.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/ReportRunner.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untTarihKriter.h"
#include "core/system/untNetDir.h"
#include "core/system/untProcessHelpers.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString XZRaporProseduru = QStringLiteral("SP_POS_XZ_REPORT");
const QString GunSonuSablonu = QStringLiteral("GUNSONUADISYON.FR3");
const QString GunSonuProseduru = QStringLiteral("SP_ADISYON_GUN_SONU_REPORT");
const QString SatisAdetSablonu = QStringLiteral("SATISADETADISYON.FR3");
const QString SatisAdetProseduru = QStringLiteral("SP_ADISYON_SATIS_ADET_REPORT");
// Days back from today for the day-end movement files: with today as day 10 the range is day 8 to
// day 10.
constexpr int GunSonuHareketGunu = -2;

// A missing or non-numeric key reads as 0 through toInt, so that setting counts as off.
bool ReportIniOn(const char* Key) { return ReadIniValue("SETTINGS", Key).trimmed().toInt() != 0; }

// Parsed the same way: an unset index gives 0, which the X and Z output takes as no printer.
int DefaultPrinterIndex() { return ReadIniValue("SETTINGS", "DEFAULTPRINTERINDEX").trimmed().toInt(); }

// The till number and the active cashier, which identify the X and Z records and their parameters.
TXZKasa Kasa() { return {ReadIniValue("SETTINGS", "KASANO").trimmed(), AktifKasiyer.KasiyerAdi}; }

// Tip "X" gives XRAPORU.FR3, and "Z" gives ZRAPORU.FR3.
QString XZSablonu(const QString& Tip) { return Tip + QStringLiteral("RAPORU.FR3"); }

// The message callback handed to every ReportRun here.
void Mesaj(const QString& Text) { ShowMessageForm(Text, mtWarning, true); }

// An X or Z report: previewed with RAPORPREVIEW, else printed only on a chosen printer (0
// makes only the PDF copy).
TReportCikti XZCiktisi(const QString& Pdf)
{
    const int index = DefaultPrinterIndex();
    if (ReportIniOn("RAPORPREVIEW"))
        return {ReportJob::Mode::Preview, true, index, Pdf};
    // With RAPORPREVIEW off and DEFAULTPRINTERINDEX 2, the job prints on printer 2; with index 0
    // the paper flag is false and only the PDF is made.
    return {ReportJob::Mode::Print, index > 0, index, Pdf};
}

// The day-end and sales-count reports of a date range.
std::vector<ReportParameter> AralikParametreleri(const QDateTime& Ilk, const QDateTime& Son)
{
    // The till number goes as an integer (0 when unset or not a number); the range ends go as
    // given.
    return {{QStringLiteral("@KASANO"), ReadIniValue("SETTINGS", "KASANO").trimmed().toInt(), true},
            {QStringLiteral("@ILKTARIH"), Ilk, true},
            {QStringLiteral("@SONTARIH"), Son, true}};
}

// The date range of `TfrmTarihKriter`; none when the cashier gave it up.
std::optional<std::pair<QDateTime, QDateTime>> TarihAraligi(TSaleSession& Session)
{
    // Parented to the sale's form; any result but Accepted ends the report.
    TfrmTarihKriter kriter(Session.Screen().Form());
    if (kriter.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::make_pair(kriter.IlkTarih(), kriter.SonTarih());
}

void RefuseEntry(TSaleSession& Session, const QString& Answer)
{
    // Each device answer that is not taken goes through here: it is shown, the barcode entry is
    // cleared and the buzzer sounds.
    Session.Screen().ShowErrorDialog(Answer);
    Session.Screen().ResetBarkod();
    Buzzer();
}

}  // namespace

// Devices is held by reference, so it must outlive this object.
TillReports::TillReports(ISettingsCommands& Devices)
    : m_devices(Devices)
{
}

void TillReports::RunDeviceCommand(TSaleSession& Session, TDeviceCommand Command)
{
    switch (Command) {
    case TDeviceCommand::XRaporu: sBitBtn3Click(Session); break;
    case TDeviceCommand::ZRaporu: sBitBtn4Click(Session); break;
    case TDeviceCommand::GunSonu: sBitBtn1Click(Session); break;
    case TDeviceCommand::SatisAdet: btnSatisAdetRaportClick(Session); break;
    case TDeviceCommand::XRaporuDizayn:
        RestartScreenKeyboard(TKeyboardRestart::OnlyWhenRunning);  // so that it stays over the editor
        XRaporu(Session, true);
        break;
    case TDeviceCommand::ZRaporuDizayn:
        RestartScreenKeyboard(TKeyboardRestart::OnlyWhenRunning);  // so that it stays over the editor
        ZRaporu(Session, true);
        break;
    case TDeviceCommand::GunSonuDizayn: RaporDizayn(Session, GunSonuSablonu, GunSonuProseduru); break;
    case TDeviceCommand::SatisAdetDizayn: RaporDizayn(Session, SatisAdetSablonu, SatisAdetProseduru); break;
    default: break;
    }
}

void TillReports::SaveXZLog(TSaleSession& Session, const QString& Tip)
{
    // Stamped with the server's time, not the local clock.
    try {
        ::SaveXZLog(Tip, Kasa(), std::nullopt, GetServerDate());
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(Tip + QStringLiteral(" raporu kaydedilemedi : ") + e.message(), mtError, true);
        return;
    }
    Session.Screen().SetKeypadMode(TKeypadMode::IsXRaporu, false);
    Session.Screen().SetKeypadMode(TKeypadMode::IsZRaporu, false);
    // Only a Z makes the movement file; an X leaves it alone.
    if (Tip == u"Z")
        Session.Screen().CreateHareketDosyasi();
}

void TillReports::btnZSaveClick(TSaleSession& Session, QDate IlkTarih, QDate SonTarih)
{
    // Only the first button (answer 1) goes on; any other answer leaves the reports untouched.
    if (Session.Screen().ShowMyQuestionDialog(QStringLiteral("Belirtilen Tarih Aralığındaki Tüm Z ve X Raporlarını "
                                                             "Silerek Tekrar Almak İstiyor musunuz?"),
                                              QStringLiteral("Evet"), QStringLiteral("Hayır"))
        != 1)
        return;
    const TZYenidenResult result = ZRaporlariniYenidenAl(Kasa(), IlkTarih, SonTarih, GetServerDate());
    if (!result.Ok) {
        ShowMessageForm(result.Hata, mtError, true);
        return;
    }
    ReportOutput output(Session.Screen().Form());
    ReportRun run(output, Mesaj);
    // Each rebuilt day gets its own Z print and PDF, the PDF named by that day's date and the
    // server's current time.
    for (const TZGunu& gun : result.Gunler) {
        const QString pdf = XZPdfDosyasi(QStringLiteral("Z"), gun.Aralik.IlkTarih.date(), GetServerDate().time());
        run.Run(XZSablonu(QStringLiteral("Z")), gun.Veri, XZCiktisi(pdf));
    }
    // The movement file is made once after all days, and only when at least one day was rebuilt.
    if (!result.Gunler.empty())
        Session.Screen().CreateHareketDosyasi();
    ShowMessageForm(QStringLiteral("İşlem Tamamlandı"), mtOk, true);
}

// The X report, then the question whether it printed right (also after a device that
// printed it, or refused it).
void TillReports::sBitBtn3Click(TSaleSession& Session)
{
    // A false answer for the XRAPOR permission ends it before any question or device step.
    if (!YetkiVeyaYetkiliOnayi(QStringLiteral("XRAPOR"), Session.Screen().Form()))
        return;
    if (!AcikAdisyonSorusu(Session, QStringLiteral("X Raporu Al")))
        return;
    XRaporu(Session, false);
    Session.Screen().SetKeypadMode(TKeypadMode::IsXRaporu, true);
}

void TillReports::sBitBtn4Click(TSaleSession& Session)
{
    if (!YetkiVeyaYetkiliOnayi(QStringLiteral("ZRAPOR"), Session.Screen().Form()))
        return;
    // A suspended receipt in the PATHHAREKET folder blocks the Z before any bill is closed or any
    // device is asked.
    if (AskidaBelgeVar(ReadIniValue("SETTINGS", "PATHHAREKET"), NetDirectoryExists)) {
        // Each line is centred in 20 characters.
        Session.Screen().ShowMyMessage(CenterText(QStringLiteral("  ASKIDA  BELGELER  "), u' ', 20),
                                       CenterText(QStringLiteral(" MEVCUT. Z ALINAMAZ!"), u' ', 20));
        Buzzer();
        Session.Screen().ResetBarkod();
        return;
    }
    // Runs before the question, so the count it shows is taken after the paid bills are closed.
    OdenmisAdisyonlariKapat();
    if (!AcikAdisyonSorusu(Session, QStringLiteral("Z Raporu Al")))
        return;
    const FiscalSettings settings = ReadFiscalSettings(QString());
    // For this device type the Z is the device record alone: it is recorded on an OK, the menu
    // mode is cleared either way, and the program's report is not made.
    if (settings.KasaTip == int(TKasaTip::Ingenico)) {
        if (IngenicoKaydi(Session, QStringLiteral("ZRP~~~~~~")))
            SaveXZLog(Session, QStringLiteral("Z"));
        Session.Screen().SetKeypadMode(TKeypadMode::IsShowMenu, false);
        return;
    }
    const TZSonuc sonuc = ZRaporu(Session, false);
    const bool duzgun = ReportIniOn("ZDUZGUNSORU");
    // Only with ZDUZGUNSORU on is a made Z recorded at once, with the report lines cleared. With
    // it off, or after a failed report, the keypad asks, unless the device refused.
    if (sonuc == TZSonuc::Alindi && duzgun) {
        Session.Screen().ShowReportLines({});
        SaveXZLog(Session, QStringLiteral("Z"));
    } else if (sonuc != TZSonuc::Reddedildi) {
        Session.Screen().SetKeypadMode(TKeypadMode::IsZRaporu, true);
    }
}

void TillReports::sBitBtn1Click(TSaleSession& Session)
{
    if (!YetkiVeyaYetkiliOnayi(QStringLiteral("GUNSON"), Session.Screen().Form()))
        return;
    OdenmisAdisyonlariKapat();
    if (!AcikAdisyonSorusu(Session, QStringLiteral("Gün Sonu Raporu Al")))
        return;
    // RAPORPREVIEW chooses between preview and print for the day-end report only; the sales-count
    // report always previews.
    const ReportJob::Mode mode = ReportIniOn("RAPORPREVIEW") ? ReportJob::Mode::Preview : ReportJob::Mode::Print;
    // A range that was given up, or data that could not be read, stops here, so no movement files
    // and no terminal end of day follow.
    if (!AralikRaporu(Session, GunSonuSablonu, GunSonuProseduru, mode))
        return;
    GunSonuAktar(Session);
    PosCihaziGunSonu(Session);
}

void TillReports::btnSatisAdetRaportClick(TSaleSession& Session)
{
    if (YetkiVeyaYetkiliOnayi(QStringLiteral("SATADT"), Session.Screen().Form()))
        AralikRaporu(Session, SatisAdetSablonu, SatisAdetProseduru, ReportJob::Mode::Preview);
}

bool TillReports::AralikRaporu(TSaleSession& Session, const QString& Sablon, const QString& Prosedur,
                               ReportJob::Mode Mode)
{
    const auto aralik = TarihAraligi(Session);
    if (!aralik)
        return false;
    ReportOutput output(Session.Screen().Form());
    ReportRun run(output, Mesaj);
    const std::optional<ReportDataSets> veri = run.Open(Prosedur, AralikParametreleri(aralik->first, aralik->second));
    if (!veri)
        return false;
    // Range reports get no PDF (empty path) and go to DEFAULTPRINTERINDEX.
    run.Run(Sablon, *veri, {Mode, true, DefaultPrinterIndex(), QString()});
    return true;
}

void TillReports::XRaporu(TSaleSession& Session, bool ADesign)
{
    const FiscalSettings settings = ReadFiscalSettings(QString());
    // Design mode skips the device, so the editor opens without anything being printed.
    if (settings.KasaTip == int(TKasaTip::Inpos) && !ADesign) {
        Session.Screen().ShowMyMessage(QStringLiteral("      X RAPORU      "), QStringLiteral("    YAZDIRILIYOR    "));
        // Lets the message paint before the device request while keeping keys and clicks out.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A refused request ends the X here, before the program's report.
        if (!TillDevices::Show(Session, SendInposXZRequest(false, settings)))
            return;
        Session.Screen().ShowMyMessage(QStringLiteral("*** SATIŞ İŞLEMİ ***"), QString());
    }
    // Checked in design mode too, so for this type the editor is never reached.
    if (settings.KasaTip == int(TKasaTip::Ingenico)) {
        IngenicoKaydi(Session, QStringLiteral("XRP~~~~~~"));
        Session.Screen().SetKeypadMode(TKeypadMode::IsShowMenu, false);
        return;
    }
    ReportOutput output(Session.Screen().Form());
    ReportRun run(output, Mesaj);
    // The report order is written after any run whose data was read, even when its paper or PDF
    // failed.
    if (XZRaporuYazdir(Session, run, QStringLiteral("X"), ADesign) != TXZCikti::VeriYok && !ADesign
        && settings.IsHugin())
        WriteHuginReportOrder(settings, QStringLiteral("X"));
}

TillReports::TZSonuc TillReports::ZRaporu(TSaleSession& Session, bool ADesign)
{
    const FiscalSettings settings = ReadFiscalSettings(QString());
    // Runs the terminal's end of day through Devices unless ZPOSGUNSONU is set; its outcome does
    // not stop the Z.
    if (!ADesign && !ReportIniOn("ZPOSGUNSONU"))
        m_devices.RunDeviceCommand(Session, TDeviceCommand::PosGunSonu);
    // A refusal returns Reddedildi before the program's report and before any record.
    if (!ADesign && settings.KasaTip == int(TKasaTip::Inpos)
        && !TillDevices::Show(Session, SendInposXZRequest(true, settings)))
        return TZSonuc::Reddedildi;
    ReportOutput output(Session.Screen().Form());
    ReportRun run(output, Mesaj);
    const TXZCikti cikti = XZRaporuYazdir(Session, run, QStringLiteral("Z"), ADesign);
    // With no data nothing is printed and no report order is written.
    if (cikti == TXZCikti::VeriYok)
        return TZSonuc::Hatali;
    if (!ADesign && settings.IsHugin())
        WriteHuginReportOrder(settings, QStringLiteral("Z"));
    // A Z whose PDF copy or paper failed is not taken as printed, whatever the setting.
    return cikti == TXZCikti::Tamam ? TZSonuc::Alindi : TZSonuc::Hatali;
}

TillReports::TXZCikti TillReports::XZRaporuYazdir(TSaleSession& Session, ReportRun& Run, const QString& Tip,
                                                  bool ADesign)
{
    // X and Z read the same procedure; Tip among its parameters picks which one.
    const std::optional<ReportDataSets> veri
        = Run.Open(XZRaporProseduru, XZRaporParametreleri(Tip, Kasa(), std::nullopt));
    if (!veri)
        return TXZCikti::VeriYok;
    // Design mode opens the editor and returns Tamam, with no PDF and no receipt lines.
    if (ADesign) {
        Run.Run(XZSablonu(Tip), *veri, {ReportJob::Mode::Design, false, DefaultPrinterIndex(), QString()});
        return TXZCikti::Tamam;
    }
    const QDateTime simdi = GetServerDate();
    // The PDF is named by Tip and by the server's date and time.
    const bool basildi = Run.Run(XZSablonu(Tip), *veri, XZCiktisi(XZPdfDosyasi(Tip, simdi.date(), simdi.time())));
    // The report's first result set fills the receipt list whether or not printing worked.
    Session.Screen().ShowReportLines(XZListeSatirlari(veri->rows(0)));
    return basildi ? TXZCikti::Tamam : TXZCikti::Eksik;
}

// The editor of a date-range report, over today's data.
void TillReports::RaporDizayn(TSaleSession& Session, const QString& Sablon, const QString& Prosedur)
{
    ReportOutput output(Session.Screen().Form());
    ReportRun run(output, Mesaj);
    const QDate bugun = GetServerDate().date();
    // Today by the server date, from 00:00:00 to 23:59:59, so that the editor shows real data.
    const std::optional<ReportDataSets> veri
        = run.Open(Prosedur, AralikParametreleri(QDateTime(bugun, QTime(0, 0)), QDateTime(bugun, QTime(23, 59, 59))));
    if (veri)
        run.Run(Sablon, *veri, {ReportJob::Mode::Design, false, DefaultPrinterIndex(), QString()});
}

bool TillReports::AcikAdisyonSorusu(TSaleSession& Session, const QString& Cevap)
{
    const int acik = AcikAdisyonSayisi();
    // No question when no bill is open. Otherwise, for 3 open bills the text is "3 Adet Açık
    // Adisyon Mevcut !", and only the first button (Cevap) goes on.
    return acik == 0
        || Session.Screen().ShowMyQuestionDialog(QString::number(acik) + QStringLiteral(" Adet Açık Adisyon Mevcut !"),
                                                 Cevap, QStringLiteral("İşlemi İptal Et"))
        == 1;
}

bool TillReports::IngenicoKaydi(TSaleSession& Session, const QString& Kayit)
{
    ISalesScreen& screen = Session.Screen();
    const QString cevap
        = SendMessageToIngenico(Kayit, screen.Handle(), {screen.IngenicoCevap(), screen.IngenicoCevapBuffer()});
    // Only the exact answer OK counts; any other text, an empty one included, is shown as the
    // refusal.
    if (cevap == u"OK")
        return true;
    RefuseEntry(Session, cevap);
    return false;
}

// The movement files again from two days back up to today.
void TillReports::GunSonuAktar(TSaleSession& Session)
{
    // Uses the local clock, unlike the reports, which use the server date.
    const QDate bugun = Now().date();
    Session.Screen().CreateHareketDosyalari(bugun.addDays(GunSonuHareketGunu), bugun);
}

// The card-terminal program's end of day, when the program is installed.
void TillReports::PosCihaziGunSonu(TSaleSession& Session)
{
    const QString folder = ReadIniValue("POS", "PATHKREDIKART").trimmed();
    // The folder in POS/PATHKREDIKART holds the terminal program, or the application folder when
    // that setting is empty.
    const QString program
        = QDir(folder.isEmpty() ? AppDir() : folder).filePath(QString::fromLatin1(PosAraBirimiProgram));
    // With no program there is no end of day, and nothing is told.
    if (!QFileInfo::exists(program))
        return;
    ISalesScreen& screen = Session.Screen();
    const QString cevap
        = SendMessageToPosCihazi(QStringLiteral("ZRP~~~~~~"), {screen.IngenicoCevap(), screen.IngenicoCevapBuffer()});
    // Only an answer that starts with "Hata" is told; any other answer passes silently.
    if (cevap.startsWith(QStringLiteral("Hata")))
        RefuseEntry(Session, cevap);
}
