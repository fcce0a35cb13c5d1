/*
 * Loads the newest stored documents into a list with a cursor and formats the document under the
 * cursor as two fixed-width message lines. Open must run before Current, which reads the row at
 * the cursor.
 */
#include "sales/model/parked/BelgeTekrar.h"

#include "core/data/untDataModule.h"
#include "core/data/untTextHelpers.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace {

// The newest documents by id; the kind's text as the reprint mode shows it.
const char* const TekrarSql
    = "SELECT TOP (@ADET) ID, CASE WHEN ISNULL(EFATURAKODU, '') <> '' THEN 1 ELSE 0 END AS ISEARSIV, "
      "CASE WHEN ISNULL(EFATURAKODU, '') = '' THEN BELGEKODU ELSE EFATURAKODU END AS BELGEKODU, TUTAR, "
      "CASE TIP WHEN 1 THEN CASE WHEN ISEFATURA = 1 THEN 'E-FATURA' ELSE 'FATURA' END WHEN 2 THEN 'İADE' "
      "WHEN 3 THEN 'İPT' ELSE CASE WHEN ISNULL(EFATURAKODU, '') <> '' THEN 'E-ARŞİV' ELSE 'FİŞ' END END AS TIPADI, "
      "TIP FROM TBL_POS_FIS_MAIN ORDER BY ID DESC";

}  // namespace

void TBelgeTekrarList::Open()
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QString::fromUtf8(TekrarSql));
    query.addParam("@ADET", Adet);
    query.open();
    QList<TBelgeTekrar> rows;
    for (query.first(); !query.eof(); query.next()) {
        rows.append({query.fieldByName("ID").asInteger(), query.fieldByName("ISEARSIV").asInteger() != 0,
                     query.fieldByName("BELGEKODU").asString(), query.fieldByName("TUTAR").asCurrency(),
                     query.fieldByName("TIPADI").asString(), query.fieldByName("TIP").asInteger()});
    }
    // The list and the cursor change only after the whole read succeeds, so a database error
    // leaves the previous list standing.
    m_rows = rows;
    m_index = 0;
}

void TBelgeTekrarList::Move(int Step)
{
    // Returning on an empty list keeps clamp's upper bound from falling to -1, below its lower
    // bound.
    if (m_rows.isEmpty())
        return;
    // With 100 rows and the cursor at 98, a step of 5 stops at 99.
    m_index = std::clamp(m_index + Step, 0, int(m_rows.size()) - 1);
}

std::pair<QString, QString> BelgeTekrarLines(const TBelgeTekrar& belge)
{
    constexpr int LineWidth = 20;
    constexpr int HalfWidth = 10;
    return {PadRightSpace(belge.BelgeKodu, LineWidth),
            PadRightSpace(belge.TipAdi, HalfWidth) + PadLeftSpace(belge.Tutar.display(2), HalfWidth)};
}
