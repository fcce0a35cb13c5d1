// Reading fields (Turkish display text, exact money, tolerant booleans) and moving through a
// data set the way the callers expect of their data-access layer.
#include "SqliteTestFolder.h"

#include "platform/Currency.h"

#include <QStringList>

#include <iterator>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace db;

// Builds a set of one row and one column named F, holding the given value under the given declared
// type. Each reader test then reads it as TField(&set, 0, 0), which is column 0, row 0.
TRecordSet oneCell(const QVariant& value, TFieldType type)
{
    TRecordSet set;
    set.fieldNames << QStringLiteral("F");
    set.setFieldTypes({type});
    set.appendRow({value});
    return set;
}

// One row of the display-text table: the stored value, the type the column declares, and the
// expected text in UTF-8.
struct TextCase {
    QVariant value;
    TFieldType type;
    const char* text;
};

TEST(FieldReaders, AsStringIsTurkishDisplayText)
{
    // The expected texts use a comma as the decimal sign and drop trailing zeros, so 12.3450 gives
    // 12,345. Both money and float show 0.1 + 0.2 as 0,3, without the binary tail. Booleans show
    // as True or False. A date-time at midnight loses its time. A null cell gives empty text
    // whatever its declared type.
    const TextCase cases[] = {
        {0.57, TFieldType::Currency, "0,57"},
        {0.1 + 0.2, TFieldType::Currency, "0,3"},
        {1234.5678, TFieldType::Currency, "1234,5678"},
        {-0.0001, TFieldType::Currency, "-0,0001"},
        {QStringLiteral("12.3450"), TFieldType::Currency, "12,345"},
        {qint64(12), TFieldType::Currency, "12"},
        {qint64(1), TFieldType::Boolean, "True"},
        {qint64(0), TFieldType::Boolean, "False"},
        {QStringLiteral("True"), TFieldType::Boolean, "True"},
        {1234.565, TFieldType::Float, "1234,565"},
        {0.1 + 0.2, TFieldType::Float, "0,3"},
        {QStringLiteral("1.25"), TFieldType::Float, "1,25"},
        {QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)), TFieldType::DateTime, "05.03.2024 10:11:12"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), TFieldType::DateTime, "05.03.2024"},
        {qint64(42), TFieldType::Integer, "42"},
        {QStringLiteral("abc"), TFieldType::String, "abc"},
        {QVariant(), TFieldType::Currency, ""},
        {QVariant(), TFieldType::String, ""},
    };
    for (const TextCase& c : cases) {
        const TRecordSet set = oneCell(c.value, c.type);
        // The source value is streamed after the check so that a failure names the row of the
        // table it came from.
        EXPECT_EQ(TField(&set, 0, 0).asString(), QString::fromUtf8(c.text)) << c.value.toString().toStdString();
    }
}

TEST(FieldReaders, AsCurrencyRoundsToFourDecimalsNeverTruncates)
{
    // Each case pairs a source value with the raw count of ten-thousandths the money value must
    // hold. Rounding is half to even: 0.00015 is 1.5 units and gives 2, 0.00005 is 0.5 units and
    // gives 0, and 1.23445 is 12344.5 units and gives 12344.
    const struct {
        QVariant value;
        qint64 raw;
    } cases[] = {
        {0.57, 5700},
        {0.5699999999999999, 5700},
        {1.23455, 12346},  // shortest text 1.23455: half to even at the fifth decimal
        {1.23445, 12344},
        {-1.23455, -12346},
        {0.00005, 0},
        {0.00015, 2},
        {1234.56785, 12345678},
        {0.1 + 0.2, 3000},
        {-0.57, -5700},
        {1e-300, 0},
        {-1e-300, 0},
        {2000000000.25, 20000000002500LL},  // beyond where the double's scaled value is read directly
        {123456789.12345, 1234567891234LL},
        {QStringLiteral("-0,0001"), -1},
        {QStringLiteral("1234.5678"), 12345678},
        {qint64(-3), -30000},
        {true, 10000},
        {QVariant(), 0},
    };
    for (const auto& c : cases) {
        const TRecordSet set = oneCell(c.value, TFieldType::Currency);
        // raw() exposes the scaled whole number, so the check is exact where comparing doubles
        // could hide one ten-thousandth.
        EXPECT_EQ(TField(&set, 0, 0).asCurrency().raw(), c.raw) << c.value.toString().toStdString();
    }
}

TEST(FieldReaders, ConversionsAndTheirRefusals)
{
    // A null cell reads as 0, false and an invalid date-time; none of these readers throws on it.
    const TRecordSet null = oneCell(QVariant(), TFieldType::Integer);
    EXPECT_EQ(TField(&null, 0, 0).asInteger(), 0);
    EXPECT_FALSE(TField(&null, 0, 0).asBoolean());
    EXPECT_FALSE(TField(&null, 0, 0).asDateTime().isValid());

    // A boolean stored as text accepts "True", "true" and "1" as true, and "False" and "0" as
    // false.
    for (const char* yes : {"True", "true", "1"}) {
        const TRecordSet set = oneCell(QString::fromUtf8(yes), TFieldType::String);
        EXPECT_TRUE(TField(&set, 0, 0).asBoolean()) << yes;
    }
    for (const char* no : {"False", "0"}) {
        const TRecordSet set = oneCell(QString::fromUtf8(no), TFieldType::String);
        EXPECT_FALSE(TField(&set, 0, 0).asBoolean()) << no;
    }

    // Text converts when it parses: an ISO date-time keeps its milliseconds, " 17 " is trimmed to
    // 17, and "2,5" takes the comma as the decimal sign.
    const TRecordSet iso = oneCell(QStringLiteral("2024-03-05 10:11:12.345"), TFieldType::String);
    EXPECT_EQ(TField(&iso, 0, 0).asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345)));
    const TRecordSet number = oneCell(QStringLiteral(" 17 "), TFieldType::String);
    EXPECT_EQ(TField(&number, 0, 0).asInteger(), 17);
    const TRecordSet comma = oneCell(QStringLiteral("2,5"), TFieldType::String);
    EXPECT_DOUBLE_EQ(TField(&comma, 0, 0).asFloat(), 2.5);
    // One past the int maximum is held in full by asLargeInt, while asInteger refuses the same
    // cell further down rather than narrowing it.
    const TRecordSet large = oneCell(qint64(std::numeric_limits<int>::max()) + 1, TFieldType::Integer);
    EXPECT_EQ(TField(&large, 0, 0).asLargeInt(), qint64(std::numeric_limits<int>::max()) + 1);

    // Text that is neither a number, a boolean nor a date makes every typed reader throw
    // EDatabaseError instead of returning zero or false.
    const TRecordSet text = oneCell(QStringLiteral("abc"), TFieldType::String);
    const TField field(&text, 0, 0);
    EXPECT_THROW(field.asInteger(), EDatabaseError);
    EXPECT_THROW(field.asBoolean(), EDatabaseError);
    EXPECT_THROW(field.asCurrency(), EDatabaseError);
    EXPECT_THROW(field.asFloat(), EDatabaseError);
    EXPECT_THROW(field.asDateTime(), EDatabaseError);
    EXPECT_THROW(TField(&large, 0, 0).asInteger(), EDatabaseError);
    // A whole number beyond what money holds in ten-thousandths is refused, not wrapped round.
    const TRecordSet huge = oneCell(std::numeric_limits<qint64>::max() / 1000, TFieldType::Currency);
    // Scaled to ten-thousandths, qint64 max / 1000 would be about ten times qint64 max, so
    // asCurrency must throw here.
    EXPECT_THROW(TField(&huge, 0, 0).asCurrency(), EDatabaseError);
}

// A cell gives back the very value it was made of: the engine's own types held as they are, any
// other (a narrower whole number, a date, bytes, money, a server's typed NULL) as it came.
TEST(RecordSet, CellsGiveBackTheValuesTheyWereMadeOf)
{
    // The values differ by meta type as well as content: int against qint64, a null QString
    // against an empty one, and typed nulls against an invalid QVariant. The metaType, isNull and
    // equality checks below must each hold for every row.
    const QVariant values[] = {
        qint64(-7),
        42,
        2.5,
        true,
        QStringLiteral("Çay"),
        QString(),
        QStringLiteral(""),
        QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)),
        QByteArray("\x01\x02", 2),
        QVariant::fromValue(Currency::fromRaw(12345)),
        QVariant(QMetaType::fromType<int>()),
        QVariant(QMetaType::fromType<QString>()),
        QVariant(),
    };
    TRecordSet set;
    set.fieldNames = {QStringLiteral("A"), QStringLiteral("B")};
    for (const QVariant& value : values)
        set.appendRow({QVariant(), value});
    ASSERT_EQ(set.rowCount(), int(std::size(values)));
    for (int row = 0; row < set.rowCount(); ++row) {
        const QVariant& given = values[row];
        const QVariant back = set.value(row, 1);
        EXPECT_EQ(back.metaType(), given.metaType()) << row;
        EXPECT_EQ(back.isNull(), given.isNull()) << row;
        EXPECT_EQ(back, given) << row;
        // TField takes the column before the row, the same order as the (0, 0) reads above.
        EXPECT_EQ(TField(&set, 1, row).isNull(), given.isNull()) << row;
        EXPECT_EQ(TField(&set, 1, row).value(), given) << row;
    }
}

// Rows are copied, ordered, removed and handed over whole, however many cells the set holds.
TEST(RecordSet, RowsMoveAsWholes)
{
    TRecordSet set;
    set.fieldNames = {QStringLiteral("KOD"), QStringLiteral("ADET")};
    for (int i = 0; i < 5; ++i)
        set.appendRow({QStringLiteral("K%1").arg(i), qint64(i)});
    // Renders each row as code:count, so one comparison checks both the order of the rows and the
    // pairing of their two cells.
    const auto codes = [](const TRecordSet& rows) {
        QStringList list;
        for (int row = 0; row < rows.rowCount(); ++row)
            list << rows.value(row, 0).toString() + u':' + rows.value(row, 1).toString();
        return list;
    };

    TRecordSet picked;
    // appendRow(set, row) copies a whole row out of another set; rows 3 then 1 are taken, in that
    // order.
    picked.appendRow(set, 3);
    picked.appendRow(set, 1);
    EXPECT_EQ(codes(picked), (QStringList {"K3:3", "K1:1"}));

    // Reordering by {4, 2, 0, 3, 1} gives K4 K2 K0 K3 K1. Removing index 1 then drops K2, which
    // leaves K4 K0 K3 K1.
    set.reorderRows({4, 2, 0, 3, 1});
    set.removeRow(1);
    EXPECT_EQ(codes(set), (QStringList {"K4:4", "K0:0", "K3:3", "K1:1"}));

    TRecordSet taken;
    // takeRows(set, 1, 3) hands over the three rows that start at index 1, which here are K0, K3
    // and K1.
    taken.takeRows(set, 1, 3);
    EXPECT_EQ(codes(taken), (QStringList {"K0:0", "K3:3", "K1:1"}));

    set = std::move(taken);
    EXPECT_EQ(codes(set), (QStringList {"K0:0", "K3:3", "K1:1"}));
    EXPECT_EQ(taken.rowCount(), 0) << "a set moved from holds no rows";
    // The set has two field names, so a row of one cell is refused instead of being padded.
    EXPECT_THROW(set.appendRow({QStringLiteral("K9")}), EDatabaseError) << "a row of another width";
}

TEST(RecordSet, FindsFieldsIgnoringCase)
{
    TRecordSet set;
    // KOLON0 to KOLON39 fill columns 0 to 39, so Stokkodu lands at 40 and no column KOLON40
    // exists.
    for (int i = 0; i < 40; ++i)
        set.fieldNames << QStringLiteral("KOLON%1").arg(i);
    set.fieldNames << QStringLiteral("Stokkodu");
    EXPECT_EQ(set.indexOf(u"stokKODU"), 40);
    EXPECT_EQ(set.indexOf(u"kolon7"), 7);
    EXPECT_EQ(set.indexOf(u"KOLON40"), -1);
    set.fieldNames << QStringLiteral("EK");
    EXPECT_EQ(set.indexOf(u"ek"), 41) << "a name added later is found";
    // The name is changed straight in fieldNames, so indexOf must not answer "kolon0" from an
    // earlier lookup.
    set.fieldNames[0] = QStringLiteral("ŞUBEADI");
    EXPECT_EQ(set.indexOf(u"kolon0"), -1) << "a name changed in place is looked up anew";
    EXPECT_EQ(set.indexOf("Stokkodu"), 40) << "a name written in UTF-8";
    // The lowercase ş must match the stored Ş, so case folding goes beyond ASCII.
    EXPECT_EQ(set.indexOf("şUBEADI"), 0) << "a name written in UTF-8 beyond ASCII";
    EXPECT_EQ(set.indexOf(QLatin1StringView("stokkodu")), 40);
}

// Fields are read in the statement's order, out of it, and after a miss; a name that stands twice
// (a join of two tables' ID) is always its first column, however the reads before it went.
TEST(RecordSet, FindsFieldsInAnyOrderOfReading)
{
    TRecordSet set;
    set.fieldNames = {QStringLiteral("ID"), QStringLiteral("KOD"), QStringLiteral("FIYAT")};
    // The reads follow the statement order, repeat a name, jump back, miss once on YOK, and switch
    // case. Each read must still give its column.
    const std::vector<std::pair<const char*, int>> reads {{"ID", 0},  {"kod", 1},  {"FIYAT", 2}, {"FIYAT", 2},
                                                          {"KOD", 1}, {"YOK", -1}, {"ID", 0},    {"fiyat", 2},
                                                          {"id", 0},  {"ID", 0}};
    for (const auto& [name, column] : reads)
        EXPECT_EQ(set.indexOf(name), column) << name;

    TRecordSet joined;
    joined.fieldNames = {QStringLiteral("ID"), QStringLiteral("ADI"), QStringLiteral("id"), QStringLiteral("ADI")};
    // ID and id share a name at columns 0 and 2, and ADI stands at 1 and 3. Every read, repeated
    // or not, must give the first of the two: 0 for ID and 1 for ADI.
    for (const char* name : {"ID", "ADI", "ID", "ADI", "ADI"})
        EXPECT_EQ(joined.indexOf(name), name == std::string_view("ID") ? 0 : 1) << name;
}

// Fixture with three rows ordered by ID. The third row has a null TUTAR, and TUTAR is declared
// MONEY, which the empty-result test reads back as a Currency field.
class DataSet : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_ROWS (ID INTEGER PRIMARY KEY, KOD TEXT, TUTAR MONEY);\n"
               "INSERT INTO TBL_ROWS VALUES (1, 'Ab', 1.5), (2, 'cD', 2.25), (3, 'ef', NULL);\n";
    }

    // Built on the connection inherited from the base fixture, which exists before this member is
    // initialised.
    TQuery query {connection};
};

TEST_F(DataSet, MovesLikeTheCallersExpect)
{
    query.setSQL("SELECT ID, KOD FROM TBL_ROWS ORDER BY ID");
    // Before open() the query counts as at its end, and next() throws instead of doing nothing.
    EXPECT_TRUE(query.eof());
    EXPECT_THROW(query.next(), EDatabaseError) << "a closed data set has no rows";
    query.open();
    EXPECT_TRUE(query.active());
    EXPECT_TRUE(query.bof());
    EXPECT_FALSE(query.eof());
    // recNo counts from 1 on the first row; an empty result gives 0.
    EXPECT_EQ(query.recNo(), 1);
    EXPECT_EQ(query.recordCount(), 3);

    QList<int> ids;
    // The loop ends when next() steps past the last row. eof turns true there, but the current row
    // stays the last one, as the following check shows.
    for (query.first(); !query.eof(); query.next())
        ids << query.fieldByName("ID").asInteger();
    EXPECT_EQ(ids, (QList<int> {1, 2, 3}));
    EXPECT_EQ(query.fieldByName("ID").asInteger(), 3) << "past the end stays on the last row";

    // The test expects eof to be true straight after last(). One prior() then clears it at row 2;
    // a third prior() at row 1 stays there and sets bof.
    query.last();
    EXPECT_TRUE(query.eof());
    query.prior();
    EXPECT_FALSE(query.eof());
    EXPECT_EQ(query.recNo(), 2);
    query.prior();
    query.prior();
    EXPECT_TRUE(query.bof());
    EXPECT_EQ(query.recNo(), 1);

    // locate compares values and field names without regard to case ("CD" finds "cD", "id" finds
    // ID). A miss keeps the current row, and an unknown field throws.
    EXPECT_TRUE(query.locate("KOD", QStringLiteral("CD")));
    EXPECT_EQ(query.fieldByName("ID").asInteger(), 2);
    EXPECT_TRUE(query.locate("id", 3));
    EXPECT_EQ(query.fieldByName("KOD").asString(), "ef");
    EXPECT_FALSE(query.locate("KOD", QStringLiteral("zz")));
    EXPECT_EQ(query.recNo(), 3) << "a failed locate keeps the row";
    EXPECT_THROW(query.locate("NOPE", 1), EDatabaseError);

    EXPECT_EQ(query.fieldNames(), (QStringList {"ID", "KOD"}));
    // The result has two columns, so index 2 is out of range.
    EXPECT_THROW(query.fields(2), EDatabaseError);
    query.close();
    EXPECT_FALSE(query.active());
    EXPECT_THROW(query.fieldByName("ID"), EDatabaseError);
}

TEST_F(DataSet, AnEmptyResultIsEofAndBof)
{
    // The filter matches nothing, yet the columns still exist: they report their declared type and
    // read as null.
    query.setSQL("SELECT ID, TUTAR FROM TBL_ROWS WHERE ID < 0");
    query.open();
    EXPECT_TRUE(query.isEmpty());
    EXPECT_TRUE(query.eof());
    EXPECT_TRUE(query.bof());
    EXPECT_EQ(query.recNo(), 0);
    EXPECT_TRUE(query.fieldByName("TUTAR").isNull());
    EXPECT_EQ(query.fieldByName("TUTAR").dataType(), TFieldType::Currency);
}

TEST_F(DataSet, ExecSqlKeepsNoRowsAndSetSqlForgetsOldParameters)
{
    // execSQL runs the update without leaving the query active.
    query.setSQL("UPDATE TBL_ROWS SET TUTAR = @T WHERE ID = 3");
    query.addParam("@T", Currency::fromRaw(5));
    query.execSQL();
    EXPECT_FALSE(query.active());
    // setSQL drops the parameters of the previous statement, so the count starts again at 0.
    query.setSQL("SELECT TUTAR FROM TBL_ROWS WHERE ID = @ID");
    EXPECT_EQ(query.parameters().count(), 0);
    query.addParam("@ID", 3);
    // The name is matched with or without the leading @, so this only sets the value again.
    query.addParam("ID", 3);  // the same parameter, set again
    EXPECT_EQ(query.parameters().count(), 1);
    query.open();
    // Currency::fromRaw(5) is five ten-thousandths, shown as 0,0005.
    EXPECT_EQ(query.fieldByName("TUTAR").asString(), "0,0005");
}

}  // namespace
