#pragma once
// The e-document writer as the sales side reaches it (subsystem "E-invoice and e-archive"):
// the receipt save calls it inside its transaction, and the program wires the implementation
// in. What the writer needs of the till (the branch connection, the settings, the till's number,
// the cashier) and of the sales form (its error dialog, its alert and the next document number)
// comes in with the call, so that a receipt without a form can be written. The writer never
// changes the receipt: the customer corrections it made come back for the caller to apply.

#include "sales/model/edocs/EBelgeNo.h"
#include "sales/model/edocs/EDocumentSettings.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <optional>

class TFis;

namespace db {
class TDbConnection;
}

class IEDocumentForm {
public:
    virtual ~IEDocumentForm() = default;

    // `TfrmMain.ShowErrorDialog`.
    virtual void ShowErrorDialog(const QString& Text) = 0;
    // `TfrmMain.ShowErrorAlert`: the text followed by the error's message.
    virtual void ShowErrorAlert(const QString& Text, const std::exception* Error) = 0;
    // `TfrmMain.GetEBelgeNo`: the next number of that kind, not raised.
    virtual QString GetEBelgeNo(EBelgeKind Kind) = 0;
};

// The till a document is written on, read by the caller once per document.
struct EDocumentTill {
    db::TDbConnection& Connection;  // the branch database: e-mail check, tax offices, rounding
    EDocumentSettings Settings;  // the settings panel's e-document page
    QString KasaNo;  // [SETTINGS] KASANO
    QString KasiyerAdi;  // the logged-in cashier
    bool InternetSale = false;  // [EARCHIVE] or [SETTINGS] ISINTERNETSALE is "1"

    // The settings file's values for the branch connection, the panel's settings and the cashier.
    static EDocumentTill Read(db::TDbConnection& Connection, const EDocumentSettings& Settings,
                              const QString& KasiyerAdi);
};

// The receipt's customer and document number as the document is written for them: the unnamed
// consumer for a customer without a name, a number drawn for a receipt without one, an e-mail
// address the database rejects dropped, no stored address, the tax office read again.
struct EDocumentCustomer {
    QString VKN;
    QString MusteriAdi;
    bool IsEFatura = false;
    QString EFaturaKodu;
    QString EPostaAdresi;
    QString MusteriAdresi;
    QString VergiDairesi;

    static EDocumentCustomer Of(const TFis& Fis);
    void ApplyTo(TFis& Fis) const;
};

struct EDocumentResult {
    bool Ok = false;
    // The document file written; empty when none was (saving off for the kind, type -1/-2,
    // refusals and failures), so that a rolled-back save knows what to delete.
    QString Path;
    // The counter the document number was drawn from, also when the writer turned the receipt
    // into another kind of document. The receipt store has raised its counter before the call.
    EBelgeKind Kind = EBelgeKind::Arsiv;
    // The customer as corrected so far, for the receipt to take over whether or not the
    // document was written; none when the document type writes nothing.
    std::optional<EDocumentCustomer> Customer;
};

class IEDocumentWriter {
public:
    virtual ~IEDocumentWriter() = default;

    // `TfrmMain.CreateEFaturaXML` for Fis with the document date and time Tarih. Refusals and
    // failures of the document are shown through Form and give Ok false; errors of the e-mail
    // check and the tax-office look-ups pass to the caller.
    virtual EDocumentResult CreateEFaturaXML(const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till,
                                             IEDocumentForm& Form)
        = 0;
};
