#include "core/data/untPrintItem.h"

#include "core/data/untDataModule.h"

TPrintItem::TPrintItem(const QString& ADosyaAdi, const QString& AProcedures, bool AIsPreview, bool AIsPrinter,
                       bool AIsDesign)
    : fDosyaAdi(ADosyaAdi)
    , fProcedures(AProcedures)
    , fIsPreview(AIsPreview)
    , fIsPrinter(AIsPrinter)
    , fIsDesign(AIsDesign)
    , fProcedureList(AProcedures.split(u',', Qt::SkipEmptyParts))
{
    for (int i = 0; i < fProcedureList.size(); ++i) {
        auto call = std::make_unique<db::TDbCall>(dmdPrj->connDB, fProcedureList[i].trimmed());
        fFrxDataSets.push_back({QStringLiteral("Data_%1").arg(i), &call->proc()});
        fAdoProcedures.push_back({QStringLiteral("sp%1").arg(i), std::move(call)});
    }
}
