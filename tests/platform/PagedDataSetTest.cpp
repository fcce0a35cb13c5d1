// Data sets opened a page at a time: the rows come in batches and add up to what a whole open
// gives, whichever way the engine reads them; a half-read list neither blocks the till's own
// writes nor misses what its transaction wrote; a failure while reading on keeps the rows read.
#include "SqliteTestFolder.h"
#include "fixtures/RecordSetRows.h"

#include <functional>
#include <memory>

namespace {

using namespace db;

// Matches the 250 rows that schema() inserts. With pages of 100, the rows come in as 100 on open,
// then 100, then 50.
constexpr int RowCount = 250;

class PagedOpen : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_ROWS (ID INTEGER PRIMARY KEY, KOD TEXT, TUTAR MONEY);\n"
               "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 250)\n"
               "INSERT INTO TBL_ROWS SELECT I, 'K' || I, I * 1.25 FROM N;\n";
    }

    void SetUp() override
    {
        // The base set-up runs first, since the procedures below are written into its folder.
        SqliteDbTest::SetUp();
        // X has no declared type and is NULL in the first rows: its type comes from a later page.
        const QByteArray select = "SELECT ID, KOD, TUTAR, CASE WHEN ID > 150 THEN ID * 0.5 END AS X\n"
                                  "  FROM TBL_ROWS WHERE @KOD IS NULL OR KOD LIKE @KOD ORDER BY ID;\n";
        // The "-- @KOD TEXT" line declares the parameter that refreshParameters reads back. A NULL
        // @KOD lets every row through the WHERE clause.
        folder.writeProcedure("SP_ROWS_LIST", "-- @KOD TEXT\n" + select);
        // A second statement after the list makes this the several-statements case: it is read
        // whole and handed out a page at a time.
        folder.writeProcedure("SP_ROWS_TWICE", "-- @KOD TEXT\n" + select + "SELECT COUNT(*) AS N FROM TBL_ROWS;\n");
        // ROUND('x') fails from row 121 on. An open of 100 rows succeeds, and the next page fails
        // after 20 more rows.
        folder.writeProcedure("SP_ROWS_FAILING",
                              "SELECT ID, CASE WHEN ID > 120 THEN ROUND('x') ELSE ID END AS V\n"
                              "  FROM TBL_ROWS ORDER BY ID;\n");
    }

public:
    // Refreshing the parameters is what lets paramByName find @KOD. The caller owns the returned
    // procedure.
    std::unique_ptr<TStoredProc> procedure(const QString& name)
    {
        auto sp = std::make_unique<TStoredProc>(connection);
        sp->setProcedureName(name);
        sp->refreshParameters();
        return sp;
    }

protected:
    // Reads page by page and returns the sizes of the pages read after the first.
    static std::vector<int> readAllPages(TCustomDataSet& data, int pageRows)
    {
        std::vector<int> pages;
        // The first page is already in the data set after openPaged, so only the pages read after
        // it are counted.
        while (data.canFetchMore())
            pages.push_back(data.fetchMore(pageRows));
        return pages;
    }

    static std::vector<std::vector<QVariant>> rows(const TCustomDataSet& data)
    {
        // A data set without a record set compares as no rows.
        return data.currentRecordset() ? RowsOf(*data.currentRecordset()) : RecordRows();
    }
};

// name labels the instantiated test. make builds a new, unopened data set on the fixture's
// connection.
struct PagedCase {
    const char* name;
    std::function<std::unique_ptr<TCustomDataSet>(PagedOpen&, TDbConnection&)> make;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const PagedCase& c, std::ostream* os) { *os << c.name; }

class PagedKinds : public PagedOpen, public ::testing::WithParamInterface<PagedCase> {
public:
    // Each call builds a separate data set, so the whole and paged opens share no state.
    std::unique_ptr<TCustomDataSet> make() { return GetParam().make(*this, connection); }
};

// A procedure of one reading statement is stepped on; a body of several statements and a text
// statement are read whole and handed out a page at a time. The caller sees no difference.
TEST_P(PagedKinds, PagesAddUpToTheWholeResult)
{
    // The whole open is the reference that the paged rows, fields and types must equal.
    const std::unique_ptr<TCustomDataSet> whole = make();
    whole->open();
    const std::unique_ptr<TCustomDataSet> paged = make();
    paged->openPaged(100);

    EXPECT_TRUE(paged->active());
    EXPECT_EQ(paged->recordCount(), 100);
    EXPECT_TRUE(paged->canFetchMore());
    EXPECT_EQ(paged->fieldByName("KOD").asString(), "K1") << "on the first row";
    // 250 rows with pages of 100: openPaged holds the first 100, and fetching on returns 100 and
    // then 50.
    EXPECT_EQ(readAllPages(*paged, 100), (std::vector<int> {100, 50}));
    EXPECT_FALSE(paged->canFetchMore());
    // Once the end is reached, fetching again reads nothing.
    EXPECT_EQ(paged->fetchMore(100), 0);

    EXPECT_EQ(paged->recordCount(), RowCount);
    EXPECT_EQ(rows(*paged), rows(*whole));
    EXPECT_EQ(paged->fieldNames(), whole->fieldNames());
    EXPECT_EQ(paged->currentRecordset()->fieldTypes(), whole->currentRecordset()->fieldTypes());
    // X is NULL for rows 1 to 150 and ID * 0.5 after that. Its Float type can only come from the
    // second page.
    EXPECT_EQ(paged->currentRecordset()->fieldTypes()[3], TFieldType::Float);
    paged->last();
    // 250 × 1.25 = 312.5, written with a decimal comma.
    EXPECT_EQ(paged->fieldByName("TUTAR").asCurrency(), Currency::fromString("312,5"));
}

INSTANTIATE_TEST_SUITE_P(
    Kind, PagedKinds,
    ::testing::Values(PagedCase {"OneStatement",
                                 [](PagedOpen& t, TDbConnection&) -> std::unique_ptr<TCustomDataSet> {
                                     return t.procedure("SP_ROWS_LIST");
                                 }},
                      PagedCase {"SeveralStatements",
                                 [](PagedOpen& t, TDbConnection&) -> std::unique_ptr<TCustomDataSet> {
                                     return t.procedure("SP_ROWS_TWICE");
                                 }},
                      PagedCase {"TextStatement",
                                 [](PagedOpen&, TDbConnection& connection) -> std::unique_ptr<TCustomDataSet> {
                                     // Runs the same select without the parameter, as a text
                                     // statement.
                                     auto query = std::make_unique<TQuery>(connection);
                                     query->setSQL("SELECT ID, KOD, TUTAR, CASE WHEN ID > 150 THEN ID * 0.5 END AS X"
                                                   " FROM TBL_ROWS ORDER BY ID");
                                     return query;
                                 }}),
    [](const ::testing::TestParamInfo<PagedCase>& info) { return std::string(info.param.name); });

TEST_F(PagedOpen, ParametersFilterAndAResultThatFitsOnAPageIsComplete)
{
    const std::unique_ptr<TStoredProc> sp = procedure("SP_ROWS_LIST");
    // LIKE 'k2_' matches K20 to K29 regardless of case: 10 rows, which fit on one page of 100.
    sp->paramByName("@KOD").setValue(QStringLiteral("k2_"));
    sp->openPaged(100);
    EXPECT_EQ(sp->recordCount(), 10);
    EXPECT_FALSE(sp->canFetchMore());

    // No KOD matches, so the open yields an empty, finished result.
    sp->paramByName("@KOD").setValue(QStringLiteral("yok"));
    sp->openPaged(100);
    EXPECT_TRUE(sp->isEmpty());
    EXPECT_TRUE(sp->eof());
    EXPECT_EQ(sp->fieldNames().size(), 4) << "an empty result still names its fields";
    EXPECT_FALSE(sp->canFetchMore());
}

// Lists reuse the statements of lists read before; two lists open at once read their own rows.
TEST_F(PagedOpen, ListsOpenAtOnceAndOneAfterTheOtherReadTheirOwnRows)
{
    const std::unique_ptr<TStoredProc> first = procedure("SP_ROWS_LIST");
    const std::unique_ptr<TStoredProc> second = procedure("SP_ROWS_LIST");
    // 'k1%' matches K1, K10 to K19 and K100 to K199: 1 + 10 + 100 = 111 rows.
    first->paramByName("@KOD").setValue(QStringLiteral("k1%"));
    first->openPaged(50);
    // second has no value for @KOD, so it reads all 250 rows while first is still open.
    second->openPaged(50);
    readAllPages(*first, 50);
    readAllPages(*second, 50);
    EXPECT_EQ(first->recordCount(), 111) << "K1, K10-K19, K100-K199";
    EXPECT_EQ(second->recordCount(), RowCount);

    // Switching between a cleared and a set parameter shows that a reused statement does not keep
    // the previous binding.
    for (const bool filtered : {false, true, false}) {
        if (filtered)
            first->paramByName("@KOD").setValue(QStringLiteral("k1%"));
        else
            first->paramByName("@KOD").clear();
        first->openPaged(50);
        readAllPages(*first, 50);
        EXPECT_EQ(first->recordCount(), filtered ? 111 : RowCount) << "the statement is bound anew";
    }
}

TEST_F(PagedOpen, UnknownParametersAreErrorsAsInAWholeOpen)
{
    const std::unique_ptr<TStoredProc> sp = procedure("SP_ROWS_LIST");
    // The procedure does not declare @NOPE, so binding it must fail as a whole open would.
    sp->parameters().add(TParameter("@NOPE", TFieldType::Integer, TParamDirection::Input, QVariant()));
    sp->paramByName("@NOPE").setValue(1);
    EXPECT_THROW(sp->openPaged(100), EDatabaseError);
    EXPECT_FALSE(sp->active());
}

// A statement left half-read holds a snapshot of the file. Were it held by the till's own
// connection, its next write would fail as soon as another till had written.
TEST_F(PagedOpen, AHalfReadListDoesNotBlockTheTillsWrites)
{
    const std::unique_ptr<TStoredProc> sp = procedure("SP_ROWS_LIST");
    sp->openPaged(100);
    ASSERT_TRUE(sp->canFetchMore());

    // A second connection to the same folder stands in for another till.
    TDbConnection otherTill;
    otherTill.setConnectionString(folder.connectionString());
    otherTill.open();
    // This write comes while sp still holds the rest of its pages unread.
    otherTill.execute("INSERT INTO TBL_ROWS (ID, KOD) VALUES (1001, 'other till')");

    // The till's own writes, both outside and inside a transaction, must succeed despite the
    // half-read list.
    EXPECT_NO_THROW(connection.execute("INSERT INTO TBL_ROWS (ID, KOD) VALUES (1002, 'this till')"));
    connection.beginTrans();
    EXPECT_NO_THROW(connection.execute("UPDATE TBL_ROWS SET KOD = 'changed' WHERE ID = 1"));
    EXPECT_NO_THROW(connection.commitTrans());

    // The inserted rows 1001 and 1002 are not among the pages read.
    EXPECT_EQ(readAllPages(*sp, 100), (std::vector<int> {100, 50})) << "the list reads the file as it opened it";
    // Both inserts reached the file: 250 + 2 rows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ROWS"), QString::number(RowCount + 2));
}

TEST_F(PagedOpen, InsideATransactionTheListSeesWhatTheTransactionWrote)
{
    connection.beginTrans();
    // This row exists only inside this connection's open transaction.
    connection.execute("INSERT INTO TBL_ROWS (ID, KOD) VALUES (1001, 'not committed')");
    const std::unique_ptr<TStoredProc> sp = procedure("SP_ROWS_LIST");
    sp->openPaged(100);
    readAllPages(*sp, 100);
    // 251 rows. Ordered by ID, row 1001 comes last.
    EXPECT_EQ(sp->recordCount(), RowCount + 1);
    sp->last();
    EXPECT_EQ(sp->fieldByName("KOD").asString(), "not committed");
    // The rollback leaves the table as the other tests expect it.
    connection.rollbackTrans();
}

TEST_F(PagedOpen, AFailureWhileReadingOnEndsTheReadingAndKeepsTheRows)
{
    const std::unique_ptr<TStoredProc> sp = procedure("SP_ROWS_FAILING");
    sp->openPaged(100);
    // The first page stops short of the failing row 121.
    ASSERT_EQ(sp->recordCount(), 100);
    try {
        sp->fetchMore(100);
        FAIL() << "the bad row was read";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("converting")) << e.message().toStdString();
    }
    // The 100 rows from the open plus the 20 read before row 121 failed.
    EXPECT_EQ(sp->recordCount(), 120);
    EXPECT_FALSE(sp->canFetchMore());
    EXPECT_TRUE(sp->active());
}

TEST_F(PagedOpen, AListHalfReadWhenTheConnectionClosesReadsOnOrCloses)
{
    const std::unique_ptr<TStoredProc> sp = procedure("SP_ROWS_LIST");
    sp->openPaged(100);
    // Closing the connection in the middle of reading still lets the list read its remaining 100
    // and 50 rows.
    connection.close();
    EXPECT_EQ(readAllPages(*sp, 100), (std::vector<int> {100, 50}));

    connection.open();
    sp->openPaged(100);
    // Closing after a new paged open ends the reading and drops the rows.
    sp->close();
    EXPECT_FALSE(sp->canFetchMore());
    EXPECT_EQ(sp->recordCount(), 0);
}

}  // namespace
