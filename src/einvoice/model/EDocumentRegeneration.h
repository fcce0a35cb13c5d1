#pragma once
// The e-documents of stored receipts written again (`TfrmMain.EArsivDosyaOlustur`): when the
// integrator has lost files or a day must be sent again. Each stored document with an
// e-document number and an amount is rebuilt as the store wrote it and written by the same
// writer with its stored date, number, UUID, till and cashier, so the customer's document and
// the rebuilt one are the same. The new files are then handed over to the integrator's folder,
// the screen gets an empty receipt and the closing message.

#include "einvoice/model/EInvoiceScreen.h"
#include "einvoice/model/StoredEDocument.h"

#include "sales/model/edocs/EDocuments.h"

#include <QDate>

struct EDocumentRegenerationResult {
    int Documents = 0;  // stored documents read
    int Written = 0;  // files the writer wrote
};

class EDocumentRegeneration {
public:
    EDocumentRegeneration(db::TDbConnection& Connection, IEDocumentWriter& Writer, const EDocumentSettings& Settings,
                          IEInvoiceScreen& Screen);

    // The stored document FisID (> 0), else those dated from IlkTarih to the end of SonTarih.
    // Progress goes to the message lines; a document without rows gets a dialog and the run goes
    // on. A database error (or one the writer lets through) ends the run and reaches the caller,
    // after the screen got its empty receipt.
    EDocumentRegenerationResult EArsivDosyaOlustur(int FisID, QDate IlkTarih, QDate SonTarih);

private:
    bool Rebuild(const StoredEDocumentHeader& Header);

    db::TDbConnection& m_connection;
    IEDocumentWriter& m_writer;
    EDocumentSettings m_settings;
    IEInvoiceScreen& m_screen;
};
