#pragma once
// "Aktarıma Başla" for one page: the importer's steps in one transaction on the branch database,
// with the transfer log and the progress line. Any failure rolls the whole run back (the
// product deletions only record theirs), sets `SonHata` and ends the run; nothing is left open.

#include "headoffice/model/HeadOfficeLists.h"
#include "headoffice/model/ImportSteps.h"
#include "headoffice/model/TransferView.h"

#include <QDateTime>
#include <QSet>

#include <optional>

namespace db {
class TDbCall;
}

namespace headoffice {

class TStepRows;

enum class TImportOutcome {
    NotListed,  // the page was never listed: nothing happens
    Refused,  // the page's last listing failed: a half-received list imports nothing
    Empty,  // listed, nothing to import
    Failed,  // rolled back
    Committed,
};

struct TImportOptions {
    QDateTime ilkTarih;
    QDateTime sonTarih;
    bool stokAktifSube = false;
    bool otomatik = false;  // no "Aktarılacak Kayıt Bulunamadı.!" in automatic mode
};

class TImportRun {
public:
    TImportRun(db::TDbConnection& Branch, db::TDbConnection& Merkez, THeadOfficeLists& Lists, ITransferView& View);

    TImportOutcome Run(int Page, const TImportOptions& Options);

private:
    std::optional<TImportOutcome> precondition(int Page, const TImporter& Importer);
    TImportOutcome failed(const QString& Text);
    void runSteps(int Page, const TImporter& Importer);
    void runStep(int Page, const TImportStep& Step);
    void walk(const TImportStep& Step, const TStepRows& Rows, const QString& List);
    void clearProduct(db::TDbCall& Clear, const TImportStep& Step, const TStepRows& Rows, int Row,
                      QSet<qint64>& Cleared);
    void closeOnFailure(const TImportStep& Step, const QString& List);
    void runPromotions();
    void writePromotion(const TPromotionKind& Kind, const TListedSet& Mains, const TListedSet& Details, int Row);
    void updateIkinciFiyat();

    db::TDbConnection& m_branch;
    db::TDbConnection& m_merkez;
    THeadOfficeLists& m_lists;
    ITransferView& m_view;
    TImportOptions m_options;
};

}  // namespace headoffice
