#pragma once
// The till's reports as the report menu, the keypad's questions and the settings panel reach
// them: the X report (interim), the Z report (the fiscal day's close), the day-end report of
// table bills and the sales-count report, each with its permission, its fiscal-device step and
// the program's own report from the database (with a PDF copy of every X and Z); the record of
// a printed X or Z in the XZ log; the rebuild of a date range's Z reports; and the template
// editor of each report. The device exchanges, records and report runs live in the payments
// model; this part asks the cashier and shows what they report.
//
// A Z report is recorded only when it ran: after a device that refused it nothing is recorded,
// and after a report that could not be made the cashier is asked whether it printed.

#include "sales/forms/seams/SettingsCommands.h"

#include "core/data/ReportJob.h"

#include <QDate>
#include <QString>

class ReportRun;
class TSaleSession;

class TillReports {
public:
    // Devices runs the card terminal's end of day before a Z report.
    explicit TillReports(ISettingsCommands& Devices);

    // XRaporu, ZRaporu, GunSonu, SatisAdet and their designs; any other command does nothing.
    void RunDeviceCommand(TSaleSession& Session, TDeviceCommand Command);
    // `SaveXZLog`: the report of Tip recorded for now, the question left and, after a Z, the
    // day's movement files; a record that fails is told and the question stays.
    void SaveXZLog(TSaleSession& Session, const QString& Tip);
    // `btnZSaveClick`: the question, the rebuild in one transaction, then the days' reports.
    void btnZSaveClick(TSaleSession& Session, QDate IlkTarih, QDate SonTarih);

private:
    // How a Z report went.
    enum class TZSonuc {
        Alindi,  // the program's report was made
        Reddedildi,  // the device refused it: nothing is to be recorded
        Hatali,  // the report could not be read or printed: the cashier says whether it printed
    };

    void sBitBtn3Click(TSaleSession& Session);
    void sBitBtn4Click(TSaleSession& Session);
    void sBitBtn1Click(TSaleSession& Session);
    void btnSatisAdetRaportClick(TSaleSession& Session);
    void XRaporu(TSaleSession& Session, bool ADesign);
    TZSonuc ZRaporu(TSaleSession& Session, bool ADesign);
    // The report of a date range the cashier gives, printed without a print dialog or
    // previewed; false when it was given up or its data could not be read (told).
    bool AralikRaporu(TSaleSession& Session, const QString& Sablon, const QString& Prosedur, ReportJob::Mode Mode);
    void RaporDizayn(TSaleSession& Session, const QString& Sablon, const QString& Prosedur);
    // The open-bill question; true to go on.
    bool AcikAdisyonSorusu(TSaleSession& Session, const QString& Cevap);
    // The Ingenico record; true when answered "OK", else the answer told with the error signal.
    bool IngenicoKaydi(TSaleSession& Session, const QString& Kayit);
    // How far the program's X or Z report came.
    enum class TXZCikti {
        VeriYok,  // its data could not be read: nothing was made
        Eksik,  // made, but its PDF copy or its paper failed (told)
        Tamam,
    };
    // The report of Tip on the paper or preview with its PDF, and its lines in the receipt list.
    TXZCikti XZRaporuYazdir(TSaleSession& Session, ReportRun& Run, const QString& Tip, bool ADesign);
    void GunSonuAktar(TSaleSession& Session);
    void PosCihaziGunSonu(TSaleSession& Session);

    ISettingsCommands& m_devices;
};
