// The clip text of a back office's rows: each cell as the till shows it, whatever the engine
// handed the value over as.

#include "fixtures/CaseNames.h"
#include "fixtures/RecordSetRows.h"
#include "headoffice/model/ClipTextFile.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char* name;
    db::TFieldType type;
    QVariant value;  // as the engine gives it
    const char* text;  // in the file
};
using CaseNames::PrintTo;

// SQL Server's money and decimal columns reach the till as exact text ("12.5000"), SQLite's as
// numbers: a file is the same on either.
const CellCase CellCases[] = {
    {"TextAsItIs", db::TFieldType::String, QStringLiteral("ÇAY 1.5"), "ÇAY 1.5"},
    {"MoneyAsText", db::TFieldType::Currency, QStringLiteral("12.5000"), "12,5"},
    {"MoneyAsNumber", db::TFieldType::Currency, 12.5, "12,5"},
    {"NegativeMoneyAsText", db::TFieldType::Currency, QStringLiteral("-1250.0000"), "-1250"},
    {"FloatAsText", db::TFieldType::Float, QStringLiteral("2.25"), "2,25"},
    {"BitAsText", db::TFieldType::Boolean, QStringLiteral("1"), "True"},
    {"BitAsNumber", db::TFieldType::Boolean, 0, "False"},
    {"Null", db::TFieldType::Currency, QVariant(), ""},
};

class ClipTextCell : public ::testing::TestWithParam<CellCase> { };

TEST_P(ClipTextCell, ReadsAsTheTillShowsIt)
{
    const CellCase& c = GetParam();
    db::TRecordSet set;
    set.fieldNames = QStringList {"KOD", "DEGER"};
    set.setFieldTypes({db::TFieldType::String, c.type});
    AppendRows(set, {{QStringLiteral("A"), c.value}});
    EXPECT_EQ(ClipText(set), QStringLiteral("A\t%1\r\n").arg(QString::fromUtf8(c.text)));
}

INSTANTIATE_TEST_SUITE_P(Cells, ClipTextCell, ::testing::ValuesIn(CellCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
