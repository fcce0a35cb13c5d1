/*
 * Runs the till's report templates and routes the kitchen and counter group tickets to their
 * printers. Every print goes through sendPrint: it checks the template file, turns the item's
 * 1-based printer index into a name, opens the item's data sets with the bill or receipt id, and
 * runs the job. A successful job returns the ids of the bill lines it printed while they were
 * still unsent. For group tickets, each product group's printer is looked up in the main section
 * and the three copy sections, and copies print before the main ticket. A successful main ticket
 * marks its printed lines as sent. ReprintFis sets m_belgeTekrari through ReprintScope, and each
 * job's environment reads it.
 */
#include "sales/model/payment/TillPrinter.h"

#include "sales/model/payment/untPrinterGrupList.h"

#include "core/data/ReportVariables.h"
#include "core/data/SettingsKeys.h"
#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/data/untPrintItem.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// The printer sections of the product groups: the main printer first, then the three copies.
constexpr std::array<const char*, 4> PrinterSections {"PRINTERS", "COPYPRINTERS", "COPYPRINTERS2", "COPYPRINTERS3"};
// Index of the main printer in PrinterSections. printGroupTickets counts only failures in this
// section against the main tickets, and it prints the copy sections starting from MainSection + 1.
constexpr int MainSection = 0;

// These settings hold a 1-based printer index number rather than a printer name.
// SettingPrinterIndex reads them as integers, and it resolves every other key by name.
const char* const IndexKeys[] = {"DEFAULTPRINTERINDEX", "FATURAPRINTERINDEX", "IADEPRINTERINDEX"};

// Templates are looked up under "Print/" in the application directory. sendPrint fails on a
// missing file before it touches the database, except in design mode.
bool templateExists(const QString& file) { return QFileInfo(AppFile(QStringLiteral("Print/") + file)).isFile(); }

// Design takes precedence over preview, so an item flagged for both opens in design.
ReportJob::Mode modeOf(const TPrintItem& pi)
{
    if (pi.IsDesign())
        return ReportJob::Mode::Design;
    return pi.IsPreview() ? ReportJob::Mode::Preview : ReportJob::Mode::Print;
}

// A printer name a setting holds, "" when it holds none ("Yazıcıya Gönderilmesin" included).
QString configuredPrinter(const QString& section, const QString& key)
{
    // The value is trimmed before it is compared, so a NoPrinter value padded with spaces still
    // counts as no printer.
    const QString name = ReadIniValue(section, key).trimmed();
    return name == QString::fromUtf8(NoPrinter) ? QString() : name;
}

// Runs the procedure with its single parameter and collects the GRUPID column of each row as a
// string, in row order. Duplicate rows are kept.
QStringList groupIds(const char* procedure, const char* parameter, const QString& id)
{
    db::TDbCall call(dmdPrj->connDB, QString::fromLatin1(procedure));
    db::TStoredProc& rows = call.set(QString::fromLatin1(parameter), id).open();
    QStringList ids;
    for (; !rows.eof(); rows.next())
        ids << rows.fieldByName("GRUPID").asString();
    return ids;
}

// The ids of the rows a job's "PR_ADISYON_DETAY" set held with ISPRINT 0: the bill's lines the
// job printed that were not marked sent when it read them.
QStringList unsentLines(const QStringList& procedures, const ReportDataSets& data)
{
    QStringList ids;
    // Procedure names and data sets are paired by position, and the loop stops at the shorter
    // list. Only the name before ';' is compared, case-insensitively, so "PR_ADISYON_DETAY;1"
    // matches.
    for (int i = 0; i < procedures.size() && i < data.count(); ++i) {
        if (procedures[i].trimmed().section(u';', 0, 0).compare(u"PR_ADISYON_DETAY", Qt::CaseInsensitive) != 0)
            continue;
        const db::TRecordSet& rows = data.rows(i);
        const int id = rows.indexOf(u"ID");
        const int isPrint = rows.indexOf(u"ISPRINT");
        // A set that lacks the ID or the ISPRINT column adds no ids.
        for (int row = 0; id >= 0 && isPrint >= 0 && row < rows.rowCount(); ++row) {
            if (!rows.value(row, isPrint).toBool())
                ids << rows.value(row, id).toString();
        }
    }
    return ids;
}

// The lines of a table bill not marked sent, by id.
QStringList unsentBillLines(const QString& AdisyonID)
{
    // The lines are read at call time. PrintAdisyonGrup takes this snapshot before any ticket
    // prints, so lines added later are not covered by it.
    db::TDbCall detay(dmdPrj->connDB, "PR_ADISYON_DETAY;1");
    QStringList ids;
    for (db::TStoredProc& rows = detay.set("@ID", AdisyonID).set("@ISPRINT", false).open(); !rows.eof(); rows.next())
        ids << rows.fieldByName("ID").asString();
    return ids;
}

// Sets the reprint marker for one reprint and empties it on every way out.
class ReprintScope {
public:
    // The marker is set on construction and cleared in the destructor, so it is emptied even when
    // the reprint returns early. Copying is deleted so that the marker is cleared only once.
    explicit ReprintScope(QString& marker)
        : m_marker(marker)
    {
        m_marker = QString::fromUtf8(TillPrinter::ReprintMarker);
    }
    ~ReprintScope() { m_marker.clear(); }
    ReprintScope(const ReprintScope&) = delete;
    ReprintScope& operator=(const ReprintScope&) = delete;

private:
    QString& m_marker;
};

}  // namespace

void MarkAdisyonLinesPrinted(db::TDbConnection& Connection, const QString& AdisyonID, const QStringList& SatirIDs)
{
    // An empty list returns before any query, so no UPDATE runs with an empty id list.
    if (SatirIDs.isEmpty())
        return;
    db::TQuery update(Connection);
    // The comma-joined ids are split by GETPARAMS. The ADISYONID condition limits the update to
    // lines of this bill, even if an id belongs to another bill.
    update.setSQL(QStringLiteral("UPDATE TBL_ADISYON_DETAY SET ISPRINT = 1 WHERE ADISYONID = @ADISYONID AND ID IN "
                                 "(SELECT CODE FROM dbo.GETPARAMS(@IDS))"));
    update.addParam("@ADISYONID", AdisyonID);
    update.addParam("@IDS", SatirIDs.join(u','));
    update.execSQL();
}

void MarkAdisyonLinesPrinted(const QString& AdisyonID, const QStringList& SatirIDs)
{
    // Same as the overload above, on the shared connection dmdPrj->connDB.
    MarkAdisyonLinesPrinted(dmdPrj->connDB, AdisyonID, SatirIDs);
}

const std::vector<TemplateDesignButton>& TemplateDesignButtons()
{
    // Built once on first use. Each entry holds a button name, a caption, a template, its data
    // sets and the settings key of its printer. DesignTemplate takes the first entry whose button
    // name matches.
    static const std::vector<TemplateDesignButton> buttons {
        {"btnAdisyonDizayn", "Adisyon Dizaynı", "ADISYON.FR3", PrintSets::Adisyon, "ADISYONPRINTER"},
        {"btnAdisyonGrupDizayn", "Adisyon Grup Dizaynı", "ADISYONGRUP.FR3", PrintSets::Adisyon, "ADISYONPRINTER"},
        {"btnKontrolDizayn", "Adisyon Dizaynı", "ADISYONKONTROL.FR3", PrintSets::Adisyon, "KONTROLPRINTER"},
        {"btnHesapDizayn", "Hesap Dizaynı", "HESAP.FR3", PrintSets::Adisyon, "HESAPPRINTER"},
        {"btnPaketDizayn", "Paket Servis Dizaynı", "PAKETSERVIS.FR3", PrintSets::Adisyon, "PAKETPRINTER"},
        {"btnBekletmeDizayn", "Bekletme Dizaynı", "ADISYONBEKLETME.FR3", "PR_ADISYON_BEKLETME", "PAKETPRINTER"},
        {"btnFisDizayn", "Fiş-İptal Dizaynı", "FIS.FR3", PrintSets::Fis, "DEFAULTPRINTERINDEX"},
        {"btnEArsivDizayn", "E-Arşiv Fiş Dizaynı", "EARSIV.FR3", PrintSets::Fis, "DEFAULTPRINTERINDEX"},
        {"btnFaturaDizayn", "Fatura-İade Dizaynı", "FATURA.FR3", PrintSets::Fis, "FATURAPRINTERINDEX"},
        {"btnIadeDizayn", "Fatura-İade Dizaynı", "IADE.FR3", PrintSets::Fis, "IADEPRINTERINDEX"},
        {"btnMarkaDizayn", "Marka Dizaynı", "MARKA.FR3", PrintSets::Fis, "MARKAPRINTER"},
        {"btnKasaDizayn", "Kasa Giriş-Çıkış Dizaynı", "KASAGIRISCIKIS.FR3", "PR_POS_FIS_MAIN", "DEFAULTPRINTERINDEX"},
        {"btnTezgahGrupDizayn", "Tezgah Satışı Grup Dizaynı", "TEZGAHGRUP.FR3", PrintSets::TezgahGrup,
         "ADISYONPRINTER"},
        {"btnTopluFaturaDizayn", "Toplu Fatura Yazdırma Dizaynı", "TOPLUFATURA.FR3", PrintSets::TopluFatura,
         "FATURAPRINTERINDEX"},
    };
    return buttons;
}

// One kind of group tickets: the document's template and data sets, the detail procedure that
// tells whether some groups have lines to print, and what a printed main ticket marks.
struct TillPrinter::GroupRouting {
    QString templateFile;
    QString procedures;
    QString detailProcedure;
    // The bill or receipt id. It is passed as @ID both to the detail procedure and to the ticket's
    // data sets.
    QString id;
    // When this is true, only lines with ISPRINT 0 are asked for, both in the line check and on
    // the ticket.
    bool isPrint = false;
    // The product group ids. Each one is looked up in every section below `sections`.
    QStringList groups;
    std::function<void(const QStringList& SatirIDs)> mainPrinted;  // the lines a main ticket printed
    // ReprintAdisyonGrup lowers this to 2, so only the main printer and the first copy are used.
    size_t sections = PrinterSections.size();  // the main printer and that many copies minus one
    bool reportMissing = true;  // a printer set but not installed is an error the cashier is told
    // An order's tickets: a group whose main printer is not installed prints on no copy either.
    // Its lines stay unprinted, and the next order, which prints them again, would give the copy
    // a second ticket of the same dishes.
    bool copiesWaitForMain = false;
};

// The group tickets of a table bill: "ADISYONGRUP.FR3", a printed main ticket marking the lines
// it printed.
TillPrinter::GroupRouting TillPrinter::adisyonRouting(const QString& AdisyonID)
{
    GroupRouting routing;
    routing.templateFile = QStringLiteral("ADISYONGRUP.FR3");
    routing.procedures = QString::fromLatin1(PrintSets::Adisyon);
    routing.detailProcedure = QStringLiteral("PR_ADISYON_DETAY;1");
    routing.id = AdisyonID;
    // AdisyonID is captured by value, so the callback stays valid after the caller's string is
    // gone.
    routing.mainPrinted = [AdisyonID](const QStringList& SatirIDs) { MarkAdisyonLinesPrinted(AdisyonID, SatirIDs); };
    return routing;
}

TillPrinter::TillPrinter(IReportOutput& output)
    : m_output(output)
{
}

ReportStatus TillPrinter::SendPrint(const TPrintItem& pi, const QString& AID, bool IsPrint, int GrupID,
                                    const QString& GrupIDs)
{
    // Same as SendPrintQuiet, except that a failure is also shown to the cashier.
    const ReportStatus status = sendPrint(pi, AID, IsPrint, GrupID, GrupIDs).status();
    if (!status.ok)
        NotifyError(status.message);
    return status;
}

ReportStatus TillPrinter::SendPrintQuiet(const TPrintItem& pi, const QString& AID, bool IsPrint, int GrupID,
                                         const QString& GrupIDs)
{
    return sendPrint(pi, AID, IsPrint, GrupID, GrupIDs).status();
}

ReportResult<QStringList> TillPrinter::SendPrintBillLines(const TPrintItem& pi, const QString& AID, bool IsPrint,
                                                          int GrupID, const QString& GrupIDs)
{
    // Shows no error, and also hands back the ids of the unsent bill lines the job printed.
    return sendPrint(pi, AID, IsPrint, GrupID, GrupIDs);
}

ReportResult<QStringList> TillPrinter::sendPrint(const TPrintItem& pi, const QString& AID, bool IsPrint, int GrupID,
                                                 const QString& GrupIDs)
{
    using Printed = ReportResult<QStringList>;
    // Design mode skips the file check, so a template can be designed before its file exists.
    if (!pi.IsDesign() && !templateExists(pi.DosyaAdi()))
        return Printed::failure(pi.DosyaAdi() + QStringLiteral(" Dosya Print Klasöründe Bulunamadı.!"));

    QString printer;
    // The index is 1-based, and 0 or below leaves the printer name empty. For example, index 2
    // with printers {A, B} picks B, and index 3 fails with a message that names the count of 2.
    if (pi.PrinterIndex() > 0) {
        const QStringList printers = m_output.printerNames();
        if (pi.PrinterIndex() > printers.size())
            return Printed::failure(QStringLiteral("%1 yazdırılamadı: %2. yazıcı yok, yazıcı listesinde %3 yazıcı var")
                                        .arg(pi.DosyaAdi())
                                        .arg(pi.PrinterIndex())
                                        .arg(printers.size()));
        printer = printers.at(pi.PrinterIndex() - 1);
    }

    std::vector<ReportParameter> parameters;
    if (!AID.isEmpty())
        parameters.push_back({QStringLiteral("@ID"), AID});
    // VergiNo is an optional callback. @GONDERENVKN is added only when the callback is set and
    // returns a non-empty value.
    const QString vergiNo = VergiNo ? VergiNo() : QString();
    if (!vergiNo.isEmpty())
        parameters.push_back({QStringLiteral("@GONDERENVKN"), vergiNo});
    // With IsPrint set, @ISPRINT is passed as false so the data sets hold only lines not yet
    // marked sent.
    if (IsPrint)
        parameters.push_back({QStringLiteral("@ISPRINT"), false, true});
    if (!GrupIDs.isEmpty())
        parameters.push_back({QStringLiteral("@GRUPIDS"), GrupIDs});
    // A group id of 0 or below adds no @GRUPID parameter.
    if (GrupID > 0)
        parameters.push_back({QStringLiteral("@GRUPID"), GrupID, true});
    ReportResult<ReportDataSets> sets = ReportDataSets::open(dmdPrj->connDB, pi.ProcedureList(), parameters);
    if (!sets.ok())
        return Printed::failure(sets.message());

    ReportJob job;
    job.templateFile = pi.DosyaAdi();
    job.data = std::move(sets.value());
    // The environment receives m_belgeTekrari, so a job run inside a ReprintScope carries the
    // reprint marker.
    job.environment = TillReportEnvironment(job.data, m_belgeTekrari);
    job.mode = modeOf(pi);
    job.printerName = printer;
    job.showPrintDialog = pi.IsPrinter();
    const ReportStatus printed = m_output.run(job);
    if (!printed.ok)
        return Printed::failure(printed.message);
    // Only after a successful job are the unsent lines it read reported. The caller decides
    // whether to mark them.
    return Printed::success(unsentLines(pi.ProcedureList(), job.data));
}

int TillPrinter::PrinterIndexOf(const QString& PrinterAdi) const
{
    // Returns a 1-based position, or 0 for an empty or uninstalled name. For example, "b" among
    // {"A","B"} gives 2, because the match ignores case.
    if (PrinterAdi.isEmpty())
        return 0;
    const QStringList printers = m_output.printerNames();
    for (int i = 0; i < printers.size(); ++i) {
        if (printers[i].compare(PrinterAdi, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

int TillPrinter::SettingPrinterIndex(const QString& Key) const
{
    for (const char* indexKey : IndexKeys) {
        // The key is read exactly as passed. Its trimmed text is parsed as a number, so a
        // non-numeric value gives 0.
        if (Key.compare(QLatin1String(indexKey), Qt::CaseInsensitive) == 0)
            return ReadIniValue("SETTINGS", Key).trimmed().toInt();
    }
    // Any other key holds a printer name, and that name is resolved against the installed list. No
    // printer set, or one not installed, gives 0.
    return PrinterIndexOf(configuredPrinter(QStringLiteral("SETTINGS"), Key));
}

bool TillPrinter::PrintAdisyonGrup(const QString& AdisyonID, bool IsPrint, bool ZentoriaPrint, const QString& GarsonAdi)
{
    // In this mode only a print request row is written, with ISPRINT false, and true is returned
    // without printing anything here.
    if (ZentoriaPrint) {
        db::TDbCall(dmdPrj->connDB, "SP_ADISYON_PRINT_INSERT_UPDATE;1")
            .set("@ADISYONID", AdisyonID)
            .set("@ISPRINT", false)
            .set("@GARSONADI", GarsonAdi)
            .set("@ISLEMTIPI", 0)
            .execute();
        return true;
    }
    GroupRouting routing = adisyonRouting(AdisyonID);
    routing.isPrint = IsPrint;
    routing.groups = groupIds("SP_ADISYON_DETAY_GRUP_LIST;1", "@ADISYONID", AdisyonID);
    routing.copiesWaitForMain = true;
    // The unsent lines are read before any ticket prints. When all main tickets succeed, these are
    // the lines marked as sent.
    const QStringList unsent = unsentBillLines(AdisyonID);

    // The control ticket prints first. Its failure makes the result false, but it does not stop
    // the group tickets or the marking.
    const bool printed = printControlTicket(AdisyonID, IsPrint);
    const bool allMainsPrinted = printGroupTickets(routing);
    if (allMainsPrinted)
        MarkAdisyonLinesPrinted(AdisyonID, unsent);
    return printed && allMainsPrinted;
}

bool TillPrinter::OrderReachesNoPrinter(const QString& AdisyonID, bool IsPrint)
{
    GroupRouting routing = adisyonRouting(AdisyonID);
    routing.isPrint = IsPrint;
    // No unsent lines at all means the order needs no printer, so it reaches one trivially.
    if (!hasLinesToPrint(routing, QString()))
        return false;
    QStringList routed;
    for (const QString& grupID : groupIds("SP_ADISYON_DETAY_GRUP_LIST;1", "@ADISYONID", AdisyonID)) {
        // A group counts as routed when any of the four sections names a printer for it, installed
        // or not.
        const bool hasPrinter = std::any_of(PrinterSections.begin(), PrinterSections.end(), [&](const char* section) {
            return !configuredPrinter(QString::fromLatin1(section), grupID).isEmpty();
        });
        if (hasPrinter)
            routed << grupID;
    }
    // True when no group is routed, or when the routed groups have no unsent lines. For example,
    // if only group 5 has a printer but every new line is in group 7, the order reaches no
    // printer.
    return routed.isEmpty() || !hasLinesToPrint(routing, routed.join(u','));
}

// "ADISYONKONTROL.FR3" with every group on KONTROLPRINTER; true when none is set.
bool TillPrinter::printControlTicket(const QString& AdisyonID, bool IsPrint)
{
    const QString kontrol = configuredPrinter(QStringLiteral("SETTINGS"), QStringLiteral("KONTROLPRINTER"));
    // With no control printer set, the control ticket counts as printed.
    if (kontrol.isEmpty())
        return true;
    TPrintItem pi(QStringLiteral("ADISYONKONTROL.FR3"), QString::fromLatin1(PrintSets::Adisyon), false, false, false);
    pi.SetPrinterIndex(PrinterIndexOf(kontrol));
    if (pi.PrinterIndex() == 0) {
        NotifyError(QStringLiteral("\"%1\" yazıcısı bulunamadı: adisyon kontrol fişi yazdırılamadı").arg(kontrol));
        return false;
    }
    // The control ticket takes every group, so it passes "-1" as the group list and 0 as the
    // single group.
    return SendPrint(pi, AdisyonID, IsPrint, 0, QStringLiteral("-1")).ok;
}

void TillPrinter::ReprintAdisyonGrup(const QString& AdisyonID, const QStringList& GrupIDs)
{
    GroupRouting routing = adisyonRouting(AdisyonID);
    routing.groups = GrupIDs;
    // Reprints use only the main printer and the first copy, and printers that are not installed
    // are skipped silently. isPrint stays false, so every line of the given groups prints. Printed
    // lines are still marked through mainPrinted.
    routing.sections = 2;
    routing.reportMissing = false;
    printGroupTickets(routing);
}

bool TillPrinter::PrintFisGrup(const QString& FisID)
{
    // Counter receipts have no mainPrinted callback, so their lines are never marked. isPrint
    // stays false, so every line of a group prints.
    GroupRouting routing;
    routing.templateFile = QStringLiteral("TEZGAHGRUP.FR3");
    routing.procedures = QString::fromLatin1(PrintSets::TezgahGrup);
    routing.detailProcedure = QStringLiteral("PR_POS_FIS_DETAY;1");
    routing.id = FisID;
    routing.groups = groupIds("SP_POS_FIS_DETAY_GRUP_LIST;1", "@FISID", FisID);
    return printGroupTickets(routing);
}

// Copies first, main tickets last. Gives whether every main ticket printed; a failed copy is
// reported but does not keep the lines from being marked.
bool TillPrinter::printGroupTickets(const GroupRouting& routing)
{
    // Each section gets its own list of printer and group pairs, filled in the group loop and
    // printed afterwards.
    std::array<TPrinterGrupList, PrinterSections.size()> lists;
    bool allMainsPrinted = true;
    for (const QString& grupID : routing.groups) {
        for (size_t section = 0; section < routing.sections; ++section) {
            const QString printer = configuredPrinter(QString::fromLatin1(PrinterSections[section]), grupID);
            if (printer.isEmpty())
                continue;
            // An installed printer is queued. A printer that is named but not installed is
            // reported, and in the main section it also counts as a failed main ticket.
            if (PrinterIndexOf(printer) > 0) {
                lists[section].AddPrinterGrup(printer, grupID);
                continue;
            }
            if (routing.reportMissing)
                NotifyError(
                    QStringLiteral("\"%1\" yazıcısı bulunamadı: %2 numaralı ürün grubunun %3 fişi yazdırılamadı")
                        .arg(printer, grupID, routing.templateFile));
            if (section == MainSection) {
                allMainsPrinted = false;
                // Skips the group's copy sections, so the copy does not print dishes that will
                // print again with the next order.
                if (routing.copiesWaitForMain)
                    break;
            }
        }
    }
    // Copies print first. Their results only show errors and do not affect the returned value.
    for (size_t section = MainSection + 1; section < lists.size(); ++section) {
        for (const TPrinterGrup& entry : lists[section].Items())
            printEntry(routing, entry);
    }
    for (const TPrinterGrup& entry : lists[MainSection].Items()) {
        const ReportResult<QStringList> printed = printEntry(routing, entry);
        // A failed main ticket makes the result false. A successful one hands the lines it printed
        // to mainPrinted, which marks them on a bill.
        if (!printed.ok())
            allMainsPrinted = false;
        else if (routing.mainPrinted)
            routing.mainPrinted(printed.value());
    }
    return allMainsPrinted;
}

// Succeeds with the bill's lines the ticket printed unsent, or with none when its groups had
// nothing to print; a failure was told to the cashier.
ReportResult<QStringList> TillPrinter::printEntry(const GroupRouting& routing, const TPrinterGrup& entry)
{
    const QString grupIDs = entry.GrupIDList();
    // A printer whose groups have no lines to print gets no ticket, and the call counts as a
    // success with no lines.
    if (!hasLinesToPrint(routing, grupIDs))
        return ReportResult<QStringList>::success({});
    TPrintItem pi(routing.templateFile, routing.procedures, false, false, false);
    pi.SetPrinterIndex(PrinterIndexOf(entry.PrinterAdi));
    // The printer is looked up again here. A printer removed since the lists were filled is
    // reported and fails.
    if (pi.PrinterIndex() == 0) {
        const QString cause = QStringLiteral("\"%1\" yazıcısı bulunamadı: %2 yazdırılamadı")
                                  .arg(entry.PrinterAdi, routing.templateFile);
        NotifyError(cause);
        return ReportResult<QStringList>::failure(cause);
    }
    // The quiet sendPrint is used so that the error is shown exactly once, on the next line.
    ReportResult<QStringList> printed = sendPrint(pi, routing.id, routing.isPrint, 0, grupIDs);
    if (!printed.ok())
        NotifyError(printed.message());
    return printed;
}

bool TillPrinter::hasLinesToPrint(const GroupRouting& routing, const QString& GrupIDs)
{
    // Asks the detail procedure with @ID and @GRUPIDS, adding @ISPRINT false when only unsent
    // lines count. Any returned row means there is something to print.
    db::TDbCall detay(dmdPrj->connDB, routing.detailProcedure);
    detay.set("@ID", routing.id).set("@GRUPIDS", GrupIDs);
    if (routing.isPrint)
        detay.set("@ISPRINT", false);
    return !detay.open().eof();
}

ReportStatus TillPrinter::ReprintFis(int FisID, int Tip, bool IsEArsiv)
{
    QString file;
    QString key = QStringLiteral("DEFAULTPRINTERINDEX");
    // Tip 0 selects EARSIV.FR3 or FIS.FR3, and Tip 3 always selects FIS.FR3, both on the default
    // printer. Tip 1 selects EARSIV.FR3 on the default printer or FATURA.FR3 on the invoice
    // printer. Tip 2 selects IADE.FR3 on the return printer. Any other Tip prints nothing and
    // succeeds.
    switch (Tip) {
    case 0:
    case 3: file = Tip == 0 && IsEArsiv ? QStringLiteral("EARSIV.FR3") : QStringLiteral("FIS.FR3"); break;
    case 1:
        file = IsEArsiv ? QStringLiteral("EARSIV.FR3") : QStringLiteral("FATURA.FR3");
        if (!IsEArsiv)
            key = QStringLiteral("FATURAPRINTERINDEX");
        break;
    case 2:
        file = QStringLiteral("IADE.FR3");
        key = QStringLiteral("IADEPRINTERINDEX");
        break;
    default: return ReportStatus::success();
    }
    const int index = SettingPrinterIndex(key);
    // When the chosen setting gives no printer, nothing is printed and success is returned.
    if (index <= 0)
        return ReportStatus::success();
    // The marker is set only for the duration of this call, so later prints carry no reprint
    // marker.
    const ReprintScope reprint(m_belgeTekrari);
    TPrintItem pi(file, QString::fromLatin1(PrintSets::Fis), false, false, false);
    pi.SetPrinterIndex(index);
    return SendPrint(pi, QString::number(FisID));
}

void TillPrinter::CekmeceAc(bool PrintTemplate)
{
    const QString drawerTemplate = QStringLiteral("CEKMECEAC.FR3");
    // The drawer template prints only when asked for and when its file exists. A failure shows an
    // error but does not stop the other two signals.
    if (PrintTemplate && templateExists(drawerTemplate)) {
        TPrintItem pi(drawerTemplate, QString(), false, false, false);
        pi.SetPrinterIndex(SettingPrinterIndex(QStringLiteral("DEFAULTPRINTERINDEX")));
        SendPrint(pi);
    }
    const QString batch = AppFile(QStringLiteral("CekmeceAc.Bat"));
    // The batch file runs hidden from the application directory, and only when it exists.
    if (QFileInfo(batch).isFile())
        Shell().shellExecute(QStringLiteral("open"), batch, QString(), AppDir(), TShowMode::Hidden);

    const QString path = ReadIniValue("POS", "PATH").trimmed();
    // The signal file goes to the POS/PATH setting, or to the application directory when that
    // setting is empty.
    const QString signal = QDir(path.isEmpty() ? AppDir() : path).filePath(QStringLiteral("CekmeceAc.Txt"));
    // Any old signal file is removed and a fresh one is written with a single line. A failed open
    // writes nothing and is not reported.
    QFile::remove(signal);
    QFile file(signal);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("1\r\n");
}

ReportStatus TillPrinter::DesignTemplate(const QString& Button)
{
    for (const TemplateDesignButton& design : TemplateDesignButtons()) {
        // The button name must match exactly, including case.
        if (Button != QLatin1String(design.button))
            continue;
        TPrintItem pi(QString::fromLatin1(design.templateFile), QString::fromLatin1(design.procedures), true, false,
                      true);
        pi.SetPrinterIndex(SettingPrinterIndex(QString::fromLatin1(design.printerKey)));
        return SendPrint(pi);
    }
    // An unknown button fails without showing anything. The caller decides how to report it.
    return ReportStatus::failure(QStringLiteral("\"%1\" diye bir dizayn düğmesi yok").arg(Button));
}
