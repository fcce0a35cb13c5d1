#pragma once
// The till's printing through report templates: the one print routine every document goes
// through (SendPrint), the kitchen and bar tickets of a table bill routed to the product
// groups' printers, the group tickets of a counter receipt, reprints of stored documents, the
// cash drawer and the design buttons' editor. It opens no window of its own: jobs go to an
// IReportOutput (the printers, preview and editor of the till, or a test's), and a failure the
// cashier must see goes through NotifyError as well as back to the caller.
//
// Printer choice of a job: PrinterIndex counts the output's printer list from 1; 0 or -1 keeps
// the template's own printer. The index settings (DEFAULTPRINTERINDEX, FATURAPRINTERINDEX,
// IADEPRINTERINDEX) hold such a number, the name settings (ADISYONPRINTER, HESAPPRINTER,
// PAKETPRINTER, MARKAPRINTER, KONTROLPRINTER) a name, which counts as its position + 1 (0 when
// the name is not in the list).

#include "core/data/ReportJob.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TPrintItem;
struct TPrinterGrup;
namespace db {
class TDbConnection;
}

// Marks lines of a table bill printed (sent to the kitchen) by their ids: the lines a printed
// ticket read, so that a line another till saves on the bill while the ticket prints, or one
// whose options it changes then (which sets its mark back), waits for the next ticket instead
// of being marked with what the kitchen never got. No ids, nothing marked. Database errors pass
// to the caller.
void MarkAdisyonLinesPrinted(db::TDbConnection& Connection, const QString& AdisyonID, const QStringList& SatirIDs);
// The same on the till's branch connection.
void MarkAdisyonLinesPrinted(const QString& AdisyonID, const QStringList& SatirIDs);

// The data sets of the documents, as the templates number them (Data_0, Data_1, …).
namespace PrintSets {
inline constexpr const char* Fis
    = "PR_POS_FIS_MAIN,PR_POS_FIS_DETAY,PR_POS_FIS_ODEME,PR_POS_FIS_KDV,PR_POS_FIS_LOG,PR_POS_FIS_PROMOSYON,"
      "PR_POS_FIS_KASIYER,PR_POS_FIS_DOVIZ,PR_POS_FIS_GRUP_DETAY,PR_POS_FIS_DETAY_OZELLIK,PR_POS_FIS_SLIP";
inline constexpr const char* TopluFatura
    = "PR_POS_FIS_MAIN,PR_FATURA_PRINT,PR_POS_FIS_ODEME,PR_FATURA_PRINT_KDV,PR_POS_FIS_PROMOSYON,"
      "PR_POS_FIS_KASIYER,PR_POS_FIS_DETAY_OZELLIK,PR_POS_FIS_SLIP";
inline constexpr const char* TezgahGrup
    = "PR_POS_FIS_MAIN,PR_POS_FIS_DETAY,PR_POS_FIS_GRUP_DETAY,PR_POS_FIS_DETAY_OZELLIK,PR_POS_FIS_SLIP";
inline constexpr const char* Adisyon = "PR_ADISYON_MAIN,PR_ADISYON_DETAY,PR_ADISYON_DETAY_OZELLIK,PR_ADISYON_KASIYER,"
                                       "PR_ADISYON_DETAY_GRUP,PR_ADISYON_PROMOSYON";
}  // namespace PrintSets

// A design button of the settings panel: the template it opens, with the data sets the
// document prints with, on the printer that document prints on.
struct TemplateDesignButton {
    const char* button;  // object name on the panel
    const char* caption;
    const char* templateFile;
    const char* procedures;
    const char* printerKey;  // [SETTINGS] key of the document's printer
};
// The fourteen buttons, in the panel's order.
const std::vector<TemplateDesignButton>& TemplateDesignButtons();

// What the waiter is told of an order that reached no printer: the two message lines of the
// sales screen, and the line of the table plan, which names where the printers are set.
inline constexpr const char* YaziciyaGitmedi1 = "MUTFAĞA FİŞ ÇIKMADI";
inline constexpr const char* YaziciyaGitmedi2 = "GRUP YAZICISI YOK";
inline constexpr const char* YaziciyaGitmediBilgisi
    = "Fiş çıkmadı: ürün grubu yazıcılarını AYARLAR > Adisyon Grupları'nda seçiniz.";

class TillPrinter {
public:
    static constexpr const char* ReprintMarker = "**** FİŞ KOPYASIDIR ****";

    explicit TillPrinter(IReportOutput& output);

    // The business's tax number (the settings' edtVergiNo) for the data sets' @GONDERENVKN.
    std::function<QString()> VergiNo;

    // One job: the template "Print/<DosyaAdi>", its procedures opened in order as Data_0, …
    // with @ID := AID (when given and declared), @GONDERENVKN := VergiNo() (when set and
    // declared), @ISPRINT := False when IsPrint (every procedure must declare it), @GRUPIDS :=
    // GrupIDs (when given and declared), @GRUPID := GrupID when > 0 (must be declared); then
    // the editor (IsDesign), the preview (IsPreview) or the printer (the print dialog first
    // with IsPrinter). Fails, printing nothing, on a missing template (the editor still opens
    // in design), a data set that cannot be opened and a printer index beyond the list; the
    // message names the cause.
    ReportStatus SendPrint(const TPrintItem& pi, const QString& AID = QString(), bool IsPrint = false, int GrupID = 0,
                           const QString& GrupIDs = QString());
    // The same job, its cause only handed back: for a caller that must end its transaction
    // before the cashier is told.
    ReportStatus SendPrintQuiet(const TPrintItem& pi, const QString& AID = QString(), bool IsPrint = false,
                                int GrupID = 0, const QString& GrupIDs = QString());
    // The same quiet job for a document of a table bill: when it printed, the ids of the bill's
    // lines its "PR_ADISYON_DETAY" data set held not yet marked sent, which is what a mark of
    // the lines it printed may mark (none for a job without that data set).
    ReportResult<QStringList> SendPrintBillLines(const TPrintItem& pi, const QString& AID, bool IsPrint = false,
                                                 int GrupID = 0, const QString& GrupIDs = QString());

    // Position + 1 of the printer in the output's list, names compared without regard to case;
    // 0 when it is not there.
    int PrinterIndexOf(const QString& PrinterAdi) const;
    // The printer index a [SETTINGS] printer key stands for (see above).
    int SettingPrinterIndex(const QString& Key) const;

    // Kitchen and bar tickets of a table bill. With ZentoriaPrint only the print queue row
    // ("SP_ADISYON_PRINT_INSERT_UPDATE;1", the waiter GarsonAdi). Otherwise the bill's
    // product groups go to their printers of [PRINTERS] and the copy sections: the control
    // ticket "ADISYONKONTROL.FR3" on KONTROLPRINTER first, then the copies, then the main
    // tickets "ADISYONGRUP.FR3", one per printer with the groups it prints (@GRUPIDS), each
    // only when those groups have lines to print. After each main ticket printed, the lines it
    // printed are marked printed; when every main ticket printed, so is every line the bill held
    // unsent when the run began (those of groups without a printer too). A group whose printer
    // is set but not installed counts as failed: its lines stay unmarked.
    // True when the control ticket and every main ticket printed (a failed copy is reported
    // but does not keep the lines from being marked). Database errors pass to the caller.
    bool PrintAdisyonGrup(const QString& AdisyonID, bool IsPrint, bool ZentoriaPrint, const QString& GarsonAdi);
    // Whether the bill has lines to send (with IsPrint only those not sent yet) and not one of
    // them belongs to a product group with a printer in [PRINTERS] or a copy section: such an
    // order reaches no kitchen or bar, though its lines are marked sent all the same.
    bool OrderReachesNoPrinter(const QString& AdisyonID, bool IsPrint);
    // The kitchen tickets of a table bill again, for the product groups chosen (in their
    // order): the copies of [COPYPRINTERS] first, then the main tickets of [PRINTERS], each only
    // when its groups have lines on the bill; a printer that is not installed is passed over
    // without a word. A main ticket printed marks the lines it printed. Database errors
    // pass to the caller.
    void ReprintAdisyonGrup(const QString& AdisyonID, const QStringList& GrupIDs);
    // The same routing for a stored counter receipt with "TEZGAHGRUP.FR3"; marks nothing.
    bool PrintFisGrup(const QString& FisID);

    // Reprint of a stored document with the reprint marker: Tip 0 (receipt) and 3
    // (cancellation) "FIS.FR3" (a receipt with IsEArsiv "EARSIV.FR3") on DEFAULTPRINTERINDEX;
    // 1 (invoice) "EARSIV.FR3" on DEFAULTPRINTERINDEX with IsEArsiv, else "FATURA.FR3" on
    // FATURAPRINTERINDEX; 2 (return) "IADE.FR3" on IADEPRINTERINDEX. Nothing for another type
    // or when the document's printer index is not set.
    ReportStatus ReprintFis(int FisID, int Tip, bool IsEArsiv);
    // The reprint marker BELGETEKRARI of the job being printed; empty outside a reprint.
    const QString& BelgeTekrari() const { return m_belgeTekrari; }

    // Opens the cash drawer: with PrintTemplate "Print/CEKMECEAC.FR3" (when it exists) on
    // DEFAULTPRINTERINDEX; "CekmeceAc.Bat" beside the executable run hidden (when it exists);
    // then "CekmeceAc.Txt" written anew with the one line "1" in [POS] PATH, or beside the
    // executable when that is empty, for the fiscal device's interface program. A file that
    // cannot be written is ignored.
    void CekmeceAc(bool PrintTemplate);

    // The template of a design button (its object name) in the editor; an unknown button fails.
    ReportStatus DesignTemplate(const QString& Button);

private:
    struct GroupRouting;
    static GroupRouting adisyonRouting(const QString& AdisyonID);
    ReportResult<QStringList> sendPrint(const TPrintItem& pi, const QString& AID, bool IsPrint, int GrupID,
                                        const QString& GrupIDs);
    bool printControlTicket(const QString& AdisyonID, bool IsPrint);
    bool printGroupTickets(const GroupRouting& routing);
    ReportResult<QStringList> printEntry(const GroupRouting& routing, const TPrinterGrup& entry);
    bool hasLinesToPrint(const GroupRouting& routing, const QString& GrupIDs);

    IReportOutput& m_output;
    QString m_belgeTekrari;
};
