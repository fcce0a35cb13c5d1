#pragma once
// The table plan's own printing: a bill ("ADISYON.FR3"), the guests' account ("HESAP.FR3") with
// the account's printed mark, and the kitchen tickets of a bill, one main and one copy job per
// product group. Jobs go through the till's report layer (TillPrinter) and count as printed
// only when they reached the printer; the cause of a failed job is handed back, never shown
// here, so that a caller ends its transaction before the cashier reads it. With the print
// service ([SETTINGS] ZENTORIAPRINT) nothing is printed: each job becomes one row of the
// print queue.

#include "sales/model/payment/TillPrinter.h"

#include "platform/report/ReportResult.h"

#include <QString>
#include <QStringList>

#include <optional>

class IReportOutput;
class TPrintItem;

// The print settings of the plan, read from "Zentoria.ini" at each command.
struct TMasaYaziciAyarlari {
    bool ZentoriaPrint = false;  // jobs are queued for the print service
    QString AdisyonPrinter;  // ADISYONPRINTER
    QString HesapPrinter;  // HESAPPRINTER
    bool HesapGarson = false;  // the waiter of an account print is picked from the list
    bool IsLock = false;  // the screen is locked after a refused or finished print command
};
TMasaYaziciAyarlari ReadMasaYaziciAyarlari();

// One row of the print queue ("SP_ADISYON_PRINT_INSERT_UPDATE;1"): IslemTipi 0 the kitchen
// tickets, 1 a bill or an account. Database errors pass to the caller.
void AdisyonPrintKuyrugu(const QString& AdisyonID, int IslemTipi, const QString& GarsonAdi);

class TMasaYazdirma {
public:
    static constexpr const char* AdisyonSablonu = "ADISYON.FR3";
    static constexpr const char* HesapSablonu = "HESAP.FR3";
    static constexpr const char* GrupSablonu = "ADISYONGRUP.FR3";

    explicit TMasaYazdirma(IReportOutput& Output);

    TillPrinter& Printer() { return fPrinter; }

    // One job for one bill with the bill's six data sets: @ID := AdisyonID (when given and
    // declared), @ISPRINT := False with OnlyNew, @GRUPID := GrupID when above 0; on the printer
    // at the job's 1-based PrinterIndex. Fails, printing nothing, on a missing template, a data
    // set that cannot be opened and a printer that is not in the list.
    ReportStatus SendPrint(const TPrintItem& Item, const QString& AdisyonID, int GrupID, bool OnlyNew);

    // The kitchen tickets of a bill: for each product group with lines to print (only the lines
    // not sent yet with OnlyNew) "ADISYONGRUP.FR3" on its [PRINTERS] printer, then on its
    // [COPYPRINTERS] printer with the same lines; the lines the main ticket printed are marked
    // printed after both when it printed. A printer that is not installed prints nothing. With ZentoriaPrint only the
    // queue row (IslemTipi 0, the cashier KasiyerAdi). Gives the causes of the jobs that failed, none when every job
    // printed. Database errors pass to the caller.
    QStringList PrintAdisyonGrup(const QString& AdisyonID, bool OnlyNew, bool ZentoriaPrint, const QString& KasiyerAdi);

    // Why a printer setting cannot print: BosMesaj when it names no printer, YokMesaj when
    // the printer is not installed; none when it can.
    std::optional<QString> YaziciRed(const QString& PrinterAdi, const QString& BosMesaj, const QString& YokMesaj) const;

    // "ADISYON.FR3" on the printer; when it printed, every line it printed is marked printed.
    ReportStatus AdisyonYazdir(const QString& AdisyonID, const QString& PrinterAdi);

    // The account mark (ISHESAPPRINT, HESAPKASIYERADI, HESAPGARSONADI) and "HESAP.FR3" on the
    // printer in one transaction: committed only when the account printed, rolled back on a
    // failed job and on a database error (which passes to the caller), so the mark and the
    // paper always go together.
    ReportStatus HesapYazdir(const QString& AdisyonID, const QString& PrinterAdi, const QString& KasiyerAdi,
                             const QString& GarsonAdi);

private:
    // The job on the printer; when it printed, the bill's lines it printed unsent.
    ReportResult<QStringList> Yazdir(const QString& Sablon, const QString& AdisyonID, const QString& PrinterAdi,
                                     int GrupID, bool OnlyNew);

    TillPrinter fPrinter;
};
