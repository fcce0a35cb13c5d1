#pragma once
// "Listele": asks the head office what changed for one page's kind and keeps every result set
// of the answer for the page's importer; for products, customers and cashiers it also finds the
// branch rows of the head office's deletions, but for a code the same answer lists as new or
// changed (deleted and made again: the head office holds it). Nothing is written to either
// database.

#include "headoffice/model/HeadOfficeLists.h"
#include "headoffice/model/TransferView.h"

#include <QDateTime>

namespace headoffice {

class THeadOfficeListing {
public:
    THeadOfficeListing(db::TDbConnection& Branch, db::TDbConnection& Merkez, THeadOfficeLists& Lists,
                       ITransferView& View);

    // `btnListClick` for the page: the dates are the form's range. A failure becomes `SonHata`
    // and a log line and marks the page's listing failed; the sets keep what had arrived.
    void List(int Page, const QDateTime& IlkTarih, const QDateTime& SonTarih);

private:
    void listPage(int Page, const QDateTime& IlkTarih, const QDateTime& SonTarih);
    void callInto(const char* Procedure, const QStringList& Sets, const QDateTime& IlkTarih, const QDateTime& SonTarih);
    void matchDeleted(int Page);
    void logTime(const QString& Text);

    db::TDbConnection& m_branch;
    db::TDbConnection& m_merkez;
    THeadOfficeLists& m_lists;
    ITransferView& m_view;
};

}  // namespace headoffice
