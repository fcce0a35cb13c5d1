#include "core/data/DataSetSort.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

QStringList SplitFields(const QString& FieldNames)
{
    QStringList fields;
    for (const QString& field : FieldNames.split(u';', Qt::SkipEmptyParts))
        fields << field.trimmed();
    return fields;
}

bool SameFields(const QStringList& A, const QStringList& B)
{
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        if (A[i].compare(B[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

bool IsEmptyValue(const QVariant& Value) { return Value.isNull() || !Value.isValid(); }

// -1, 0 or 1 as A sorts before, with or after B.
int CompareValues(const QVariant& A, const QVariant& B, const QCollator& Collator)
{
    if (IsEmptyValue(A) || IsEmptyValue(B))
        return int(!IsEmptyValue(A)) - int(!IsEmptyValue(B));
    if (A.typeId() == QMetaType::QString || B.typeId() == QMetaType::QString)
        return Collator.compare(A.toString(), B.toString());
    const QPartialOrdering order = QVariant::compare(A, B);
    if (order == QPartialOrdering::Less)
        return -1;
    return order == QPartialOrdering::Greater ? 1 : 0;
}

}  // namespace

void SortDataSetByField(TClientDataSet& DataSet, const QString& FieldNames, int Flags)
{
    const QStringList fields = SplitFields(FieldNames);
    db::TRecordSet& rows = DataSet.Rows();
    std::vector<int> columns;
    for (const QString& field : fields) {
        const int column = rows.indexOf(field);
        if (column < 0)
            throw db::EDatabaseError(QStringLiteral("Alan bulunamadı: ") + field);
        columns.push_back(column);
    }
    bool descending = false;
    if (Flags & SortDescending)
        descending = !(Flags & SortAscending);
    else if (!(Flags & SortAscending) && DataSet.GridSort() && SameFields(DataSet.GridSort()->Fields, fields))
        descending = !DataSet.GridSort()->Descending;
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(size_t(rows.rowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int A, int B) {
        for (const int column : columns) {
            const int comparison = CompareValues(rows.value(A, column), rows.value(B, column), collator);
            if (comparison != 0)
                return descending ? comparison > 0 : comparison < 0;
        }
        return false;
    });
    rows.reorderRows(order);
    DataSet.SetGridSort(TGridSortIndex {fields, descending});
}
