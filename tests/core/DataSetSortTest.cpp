// Sorting an in-memory data set by its "GridSort" index: the direction flags, the turn-round of
// a repeated sort, Turkish text order, numbers by value, several fields, and an unknown field.
#include "core/data/DataSetSort.h"
#include "fixtures/CaseNames.h"
#include "fixtures/RecordSetRows.h"

#include <gtest/gtest.h>

namespace {

// Products as a pick list hands them over: name, group and price.
TClientDataSet Urunler()
{
    db::TRecordSet set;
    set.fieldNames = {"STOKADI", "GRUP", "FIYAT"};
    set.setFieldTypes({db::TFieldType::String, db::TFieldType::Integer, db::TFieldType::Float});
    AppendRows(set,
               {
                   {QString("Şalgam"), 2, 30.0},
                   {QString("çay"), 1, 15.0},
                   {QString("İçli Köfte"), 3, 9.5},
                   {QString("Ayran"), 2, 25.0},
                   {QString("Ispanak"), 3, 120.0},
                   {QVariant(), 1, 10.0},
               });
    return TClientDataSet(std::move(set));
}

QStringList Names(const TClientDataSet& DataSet)
{
    QStringList names;
    const db::TRecordSet& rows = DataSet.Rows();
    for (int row = 0; row < rows.rowCount(); ++row)
        names << (rows.cell(row, 0).isNull() ? QStringLiteral("-") : rows.value(row, 0).toString());
    return names;
}

struct SortStep {
    const char* fields;
    int flags;
};

using CaseNames::PrintTo;  // prints a case by its name

struct SortCase {
    const char* name;
    std::vector<SortStep> steps;
    QStringList expected;
    bool descending;
};

class DataSetSortTable : public ::testing::TestWithParam<SortCase> { };

TEST_P(DataSetSortTable, OrdersTheRowsByTheGridSortIndex)
{
    TClientDataSet urunler = Urunler();
    for (const SortStep& step : GetParam().steps)
        SortDataSetByField(urunler, QString::fromLatin1(step.fields), step.flags);

    EXPECT_EQ(Names(urunler), GetParam().expected);
    ASSERT_TRUE(urunler.GridSort().has_value());
    EXPECT_EQ(urunler.GridSort()->Descending, GetParam().descending);
}

const QStringList Artan = {"-", "Ayran", "çay", "Ispanak", "İçli Köfte", "Şalgam"};
const QStringList Azalan = {"Şalgam", "İçli Köfte", "Ispanak", "çay", "Ayran", "-"};

INSTANTIATE_TEST_SUITE_P(
    DataSetSort, DataSetSortTable,
    ::testing::Values(SortCase {"AscendingInTurkishOrder", {{"STOKADI", SortAscending}}, Artan, false},
                      SortCase {"Descending", {{"STOKADI", SortDescending}}, Azalan, true},
                      SortCase {"FirstSortWithoutDirectionAscends", {{"STOKADI", 0}}, Artan, false},
                      SortCase {"SameFieldsAgainTurnRound", {{"STOKADI", 0}, {"stokadi", 0}}, Azalan, true},
                      SortCase {"AndRoundAgain", {{"STOKADI", 0}, {"STOKADI", 0}, {"STOKADI", 0}}, Artan, false},
                      SortCase {"OtherFieldsStartAscending",
                                {{"STOKADI", SortDescending}, {"FIYAT", 0}},
                                {"İçli Köfte", "-", "çay", "Ayran", "Şalgam", "Ispanak"},
                                false},
                      SortCase {"NumbersByValue",
                                {{"FIYAT", SortDescending}},
                                {"Ispanak", "Şalgam", "Ayran", "çay", "-", "İçli Köfte"},
                                true},
                      SortCase {"SeveralFields",
                                {{"GRUP; STOKADI", SortAscending}},
                                {"-", "çay", "Ayran", "Şalgam", "Ispanak", "İçli Köfte"},
                                false}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(DataSetSort, AnUnknownFieldLeavesTheDataSetAsItWas)
{
    TClientDataSet urunler = Urunler();
    SortDataSetByField(urunler, "STOKADI", SortAscending);

    EXPECT_THROW(SortDataSetByField(urunler, "STOKADI;BARKOD", SortDescending), db::EDatabaseError);

    EXPECT_EQ(Names(urunler), Artan);
    EXPECT_EQ(urunler.GridSort()->Fields, QStringList {"STOKADI"});
    EXPECT_FALSE(urunler.GridSort()->Descending);
}

}  // namespace
