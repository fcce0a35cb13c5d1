#pragma once
// Storing the finished receipt (`TfrmMain.SaveFis`), or the cash movement of the keypad's
// cash-in, cash-out, collection or payment mode, on the branch database in one transaction:
// the header, the lines with their options and timing log, the payments, the screen lines, the
// promotions, the card slip, the day's exchange rates, the close of the table bill, the invoice
// conversion and the parked copy's deletion. Right after the commit the hold-slot files of the
// slot are deleted; the receipt's hold identity is stored with it, so a slot file left by a kill
// in between is known at load and not rung again.
//
// The e-document steps are ordered so that a process killed at any point gives no number twice
// and leaves no file that looks handed over without its receipt:
//  1. the number is drawn and its counter in "Zentoria.ini" raised (one atomic replace) before
//     anything else of the receipt is written: from here on the number is used up, whatever
//     follows (a gap in the numbers is allowed, a repeat is not);
//  2. the receipt's rows are written in the transaction;
//  3. the file is put in place whole in "XML", right before the commit;
//  4. the commit. When it fails the file is deleted; when the process dies before it, the file
//     stays behind without its receipt and the next start moves it out of "XML" before anything
//     is handed over (UnstoredEDocuments.h).
//
// What the store reads of the sales screen comes in with the call, so that it is tested
// without a form; a failure is returned, never shown, and the transaction is rolled back
// before the caller shows it.

#include "sales/model/edocs/EDocuments.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class TAdisyon;
class TDovizList;
class TFis;
class TRow;

// One item of the receipt list as the cashier saw it.
struct TReceiptStoreLine {
    QString Caption;
    const TRow* Row = nullptr;  // nullptr: the note of the sale line above
};

struct TReceiptStoreInput {
    // The payment type of a cash movement (receipts pass -1 and nothing).
    int AKrediNo = -1;
    QString AKrediAdi;
    // The keypad's cash-movement modes; 2 is the amount stage.
    int IsKasaGiris = 0;
    int IsKasaCikis = 0;
    int IsTahsilat = 0;
    int IsOdeme = 0;
    // The typed amount of a cash movement and the reason typed for a cash in or out.
    QString Barkod;
    QString KasaGirisCikisAciklama;
    // The open-account receipts a collection settles (comma-separated ids).
    QString SecilenFisIDs;
    // A fiscal device is chosen on the settings panel.
    bool YazarKasaVar = false;
    // The settings panel's e-document page: own tax number, the two switches, the series.
    EDocumentSettings EBelge;
    // A table opened by hand is removed once its last bill is closed.
    bool ManuelMasa = false;
    const TAdisyon* Adisyon = nullptr;
    // The parked receipt recalled into this receipt whose rows are still parked; empty when none.
    QString AktifBekletmeKodu;
    // The online order this receipt sells; empty when none.
    QString PlatformSiparisID;
    int AskiIndex = 1;
    std::vector<TReceiptStoreLine> Lines;
    const TDovizList* Dovizler = nullptr;
    // The logged-in cashier, who is written on every line.
    QString KasiyerKodu;
    QString KasiyerAdi;
};

struct TReceiptStoreResult {
    // The new document's id (> 0); 0 when a step failed and was rolled back; -1 when there was
    // nothing to store.
    int FisID = -1;
    // The failed step's text and the error's message; both empty when the e-document writer
    // refused the document (it has told the cashier itself).
    QString Hata;
    QString Mesaj;
    bool Stored() const { return FisID > 0; }
};

class ReceiptStore {
public:
    // The e-document writer for the receipt, dated as given, on the till as the store reads it.
    using TEDocumentWriter
        = std::function<EDocumentResult(const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till)>;

    ReceiptStore(TFis& Fis, const TReceiptStoreInput& Input, TEDocumentWriter Writer);

    TReceiptStoreResult SaveFis();

    // The cash-movement modes at their amount stage (the movement has no lines).
    bool IsKasaHareketi() const;

private:
    int StoreInTransaction();
    QDateTime BelgeTarihi() const;
    void DrawEBelgeNo();
    int InsertHeader();
    void StoreKasaHareketi(int FisID);
    void InsertRows(int FisID);
    void InsertLog(int FisID);
    void InsertExtras(int FisID);
    void CloseAdisyon(int FisID);
    void MarkPlatformSiparis(int FisID);
    void ConvertToFatura(int FisID);
    void DeleteBekletme();
    void WriteEBelge();
    void DeleteAskiFiles() const;
    bool WritesEBelge() const;

    TFis& m_fis;
    const TReceiptStoreInput& m_input;
    TEDocumentWriter m_writer;
    // The document's one date: the stored receipt's, its e-document's and its number's year.
    QDateTime m_tarih;
    bool m_eBelge = false;
    QString m_eBelgeFile;
};
