#pragma once
// The e-invoice seam of the sales screen: the taxpayer register's refresh and look-up and the
// rebuild of the e-documents of a date range, each run on the branch database over the sale's
// screen. The work is in the model; this only hands it the screen and shows what goes wrong.

#include "sales/forms/seams/EInvoiceUsers.h"

class IEDocumentWriter;

class TillEInvoiceUsers : public IEInvoiceUsers {
public:
    // The writer the store step writes the e-documents with; it outlives this.
    explicit TillEInvoiceUsers(IEDocumentWriter& Writer);

    void EFaturaListesiGuncelle(TSaleSession& Session) override;
    void EFaturaMukellefKontrol(TSaleSession& Session, const QString& VergiNo) override;
    void EArsivDosyaOlustur(TSaleSession& Session, int FisID, QDate IlkTarih, QDate SonTarih) override;

private:
    IEDocumentWriter& m_writer;
};
