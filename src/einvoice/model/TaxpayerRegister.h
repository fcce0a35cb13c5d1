#pragma once
// The till's copy of the e-invoice taxpayer register (TBL_CARI_EFATURA_STATUS), which decides
// whether a customer gets an e-invoice (and to which mailbox) or an e-archive invoice.
//
// The refresh (`TfrmMain.EFaturaListesiGuncelle`) imports the register file shipped with the
// installation once, then asks the maker's service at most once a day for the changes since
// the last day it succeeded, page by page until an empty page or one that brings nothing new,
// within 100 pages and 10 minutes (past either the refresh fails and keeps its day). The look-up
// (`TfrmMain.EFaturaMukellefKontrol`) replaces one taxpayer's mailboxes at once. Both run only when [EARCHIVE] VKN is
// set; the callers see to that for the look-up.

#include "einvoice/model/EInvoiceScreen.h"

#include <QDate>
#include <QJsonArray>
#include <QString>

namespace db {
class TDbConnection;
}

class EFaturaUserService;

class TaxpayerRegister {
public:
    TaxpayerRegister(db::TDbConnection& Connection, IEInvoiceScreen& Screen);

    // The data timer stays off and, while the service is asked, the buttons too; both come on
    // again on every way out. An import error of the shipped file reaches the caller.
    void EFaturaListesiGuncelle();
    // Replaces the mailboxes of a tax number of 10 or more characters with the service's answer,
    // all or nothing; silent on every failure, an answer naming another tax number among them.
    // True when they were replaced.
    bool EFaturaMukellefKontrol(const QString& VergiNo);

private:
    void ImportShippedFile();
    // The changes since the day; false when a request or a row failed or a bound was passed.
    bool FetchChanges(EFaturaUserService& Service, QDate Since);
    // Inserts a page's users; false, with the alert shown, at the first that fails.
    bool SavePage(const QJsonArray& Users, int PageNumber);
    void ShowFailure(QDate Since);

    db::TDbConnection& m_connection;
    IEInvoiceScreen& m_screen;
};
