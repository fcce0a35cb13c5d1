// The product list's search through its indexes (trigrams of names, codes and barcodes; letters
// and pairs of letters of names and PLU numbers) answers row for row as the full scan it
// replaced: for a table of typed patterns (Turkish I's, wildcards, digits inside barcodes, one
// and two letters, PLU numbers, no match, more candidates than are sorted, a candidate without
// a name), after every kind of change to products and barcodes, and on a database upgraded from
// before the indexes.
#include "fixtures/AppFolderFixture.h"
#include "fixtures/ProductBrowseFullScan.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/RecordSetRows.h"

#include "core/data/untDataModule.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::vector<QVariant>>;
using Parameters = std::vector<std::pair<const char*, QVariant>>;

constexpr int DemoProductCount = 92;
constexpr int ManyProducts = 2100;  // more candidates than the search sorts

// Names with every kind of Turkish I, a quote and a percent sign; one product with two
// barcodes, one without any, one inactive, one without a name; and a run of products that
// share a word, a code, a barcode prefix and the first digits of their PLU numbers.
const char* const SearchProducts = R"(
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV, AKTIF) VALUES
    (910001, 'EKS001', 'Kırmızı Biber Salçası', 10, 1),
    (910002, 'EKS002', 'KIRMIZI MERCİMEK', 10, 1),
    (910003, 'EKS003', 'kırmızı şarap (İthal)', 10, 1),
    (910004, 'EKS004', 'İNCİR Reçeli', 10, 1),
    (910005, 'EKS005', 'Istakoz "Özel"', 10, 1),
    (910006, 'EKS006', 'ıhlamur çayı', 10, 0),
    (910007, 'EKS007', 'Irmik Helvası', 10, 1),
    (910008, 'EKS008', 'İrmik 50% İndirimli', 10, 1),
    (910009, 'TPL-ADSIZ', NULL, 10, 1);
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD) VALUES
    (910001, '8690001000017'), (910001, '2000000123456'), (910002, '8690001000024'),
    (910003, '8690001000031'), (910004, '8690001000048'), (910005, '8690001000055'),
    (910006, '8690001000062'), (910008, '1234567890128');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2100)
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV, PLUNO)
SELECT 920000 + I, 'TPL' || I, 'Toplu Ürün ' || printf('%04d', I), 10, 70000 + I FROM N;
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD)
SELECT ID, 'TPLB' || substr(STOKADI, -4) FROM TBL_STOK_MAIN WHERE ID > 920000;
)";

Rows AllRows(const db::TCustomDataSet& data)
{
    const db::TRecordSet* set = data.currentRecordset();
    return set ? RowsOf(*set) : Rows();
}

// Runs the procedure and the full scan with the same parameters (the procedure's defaults for
// the rest); expects the same rows, in the same order, with the same fields and types, also
// when the procedure is read a page at a time. Returns the number of rows.
int ExpectSameAsFullScan(db::TDbConnection& connection, const Parameters& given)
{
    db::TStoredProc search(connection);
    search.setProcedureName(QStringLiteral("SP_STOK_MAIN_BROWSE;1"));
    search.refreshParameters();
    db::TQuery scan(connection);
    scan.setSQL(QString::fromUtf8(ProductBrowseFullScan));
    for (const db::TParameter& declared : search.parameters()) {
        if (declared.direction() != db::TParamDirection::ReturnValue)
            scan.addParam(declared.name(), declared.defaultValue());
    }
    for (const auto& [name, value] : given) {
        search.paramByName(QString::fromLatin1(name)).setValue(value);
        scan.addParam(QString::fromLatin1(name), value);
    }
    search.open();
    scan.open();
    EXPECT_EQ(AllRows(search), AllRows(scan));
    EXPECT_EQ(search.fieldNames(), scan.fieldNames());
    EXPECT_EQ(search.currentRecordset()->fieldTypes(), scan.currentRecordset()->fieldTypes());

    search.openPaged(100);
    while (search.canFetchMore())
        search.fetchMore(100);
    EXPECT_EQ(AllRows(search), AllRows(scan)) << "read a page at a time";
    return scan.recordCount();
}

class ProductSearchIndex : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        dmdPrj->connDB.executeScript(QString::fromUtf8(SearchProducts));
    }

    int search(const Parameters& given) { return ExpectSameAsFullScan(dmdPrj->connDB, given); }

    // Entries of the indexes that differ from the products and barcodes without being noted as
    // waiting for the index: 0 when the triggers did their work.
    int indexRowsOutOfStep() { return count(OutOfStep); }
    // The places in the list's order that the name index gives the placed products, by ID.
    std::map<int, qint64> places()
    {
        db::TQuery query(dmdPrj->connDB);
        query.setSQL(QStringLiteral("SELECT STOKID, SIRA FROM TBL_STOK_SIRA"));
        query.open();
        std::map<int, qint64> found;
        for (query.first(); !query.eof(); query.next())
            found[query.fields(0).asInteger()] = query.fields(1).asLargeInt();
        return found;
    }
    int rowsWaitingForTheIndex()
    {
        return count("SELECT COUNT(*) AS N FROM (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN"
                     " UNION ALL SELECT BARKODID FROM TBL_STOK_BARKOD_ARAMA_BEKLEYEN)");
    }

private:
    // Entries of the three indexes keyed by place must hold the texts of their products at their
    // places, and the places must follow the list's order (name, then ID; products without a name
    // first).
    static constexpr const char* OutOfStep
        = "SELECT COUNT(*) AS N FROM ("
          " SELECT S.ID FROM TBL_STOK_MAIN S FULL JOIN"
          "  (SELECT Z.STOKID, A.STOKADI, A.STOKKODU, A.PLUNO, K.STOKADI AS KISA, P.PLUNO AS PLU"
          "     FROM TBL_STOK_SIRA Z JOIN TBL_STOK_ARAMA A ON A.rowid = Z.SIRA"
          "     JOIN TBL_STOK_KISA_ARAMA K ON K.rowid = Z.SIRA JOIN TBL_STOK_PLU_ARAMA P ON P.rowid = Z.SIRA) A"
          "  ON A.STOKID = S.ID"
          "  WHERE (S.ID IS NULL OR A.STOKID IS NULL OR A.STOKADI IS NOT SEARCHTEXT(S.STOKADI)"
          "         OR A.STOKKODU IS NOT SEARCHTEXT(S.STOKKODU) OR A.KISA IS NOT SEARCHTEXT(S.STOKADI)"
          "         OR A.PLUNO IS NOT SEARCHTEXT(CAST(S.PLUNO AS TEXT))"
          "         OR A.PLU IS NOT SEARCHTEXT(CAST(S.PLUNO AS TEXT)))"
          "    AND IFNULL(S.ID, A.STOKID) NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)"
          " UNION ALL"
          " SELECT A.rowid FROM TBL_STOK_ARAMA A WHERE A.rowid NOT IN (SELECT SIRA FROM TBL_STOK_SIRA)"
          " UNION ALL"
          " SELECT K.rowid FROM TBL_STOK_KISA_ARAMA K WHERE K.rowid NOT IN (SELECT SIRA FROM TBL_STOK_SIRA)"
          " UNION ALL"
          " SELECT P.rowid FROM TBL_STOK_PLU_ARAMA P WHERE P.rowid NOT IN (SELECT SIRA FROM TBL_STOK_SIRA)"
          " UNION ALL"
          " SELECT ID FROM (SELECT S.ID, S.STOKADI, LAG(S.STOKADI) OVER W AS ONCEAD, LAG(S.ID) OVER W AS ONCEID"
          "                   FROM TBL_STOK_SIRA Z JOIN TBL_STOK_MAIN S ON S.ID = Z.STOKID"
          "                  WHERE S.ID NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)"
          "                 WINDOW W AS (ORDER BY Z.SIRA))"
          "  WHERE ONCEID IS NOT NULL"
          "    AND NOT ((ONCEAD IS NULL AND (STOKADI IS NOT NULL OR ONCEID < ID))"
          "             OR (ONCEAD IS NOT NULL AND STOKADI IS NOT NULL"
          "                 AND (ONCEAD < STOKADI COLLATE TRCI OR (ONCEAD = STOKADI COLLATE TRCI AND ONCEID < ID))))"
          " UNION ALL"
          " SELECT B.ID FROM TBL_STOK_BARKOD B FULL JOIN TBL_STOK_BARKOD_ARAMA A ON A.rowid = B.ID"
          "  WHERE (B.ID IS NULL OR A.rowid IS NULL OR A.BARKOD IS NOT SEARCHTEXT(B.BARKOD))"
          "    AND IFNULL(B.ID, A.rowid) NOT IN (SELECT BARKODID FROM TBL_STOK_BARKOD_ARAMA_BEKLEYEN))";

    int count(const char* sql)
    {
        db::TQuery query(dmdPrj->connDB);
        query.setSQL(QString::fromLatin1(sql));
        query.open();
        return query.fieldByName("N").asInteger();
    }
};

struct PatternCase {
    const char* name;
    Parameters parameters;
    int rows;  // what the full scan answers, counted by hand
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

// The pattern cases only read. Building their database (schema, demo data, the products above)
// is most of what a case costs, so it is built once for the suite and each case opens a copy of
// it in its own folder: what one case's search writes (index rows it catches up) never reaches
// the next, which starts from the same database as the first.
class IndexedSearch : public ProductSearchIndex, public ::testing::WithParamInterface<PatternCase> {
public:
    static void SetUpTestSuite()
    {
        built = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(built->isValid());
        SearchDatabase().build(built->filePath(QStringLiteral("zentoria.db")));
    }
    static void TearDownTestSuite() { built.reset(); }

protected:
    bool withDemoData() const override { return false; }
    void SetUp() override
    {
        DbTest::SetUp();
        const QString file = app->databaseFile();
        dataModule->connDB.close();
        for (const char* const suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QString::fromLatin1(suffix));
        ASSERT_TRUE(QFile::copy(built->filePath(QStringLiteral("zentoria.db")), file));
        dataModule->connDB.open();
    }

private:
    // The fixture's own database, closed and copied out once it is built.
    class SearchDatabase : public ProductSearchIndex {
    public:
        void build(const QString& copy)
        {
            SetUp();
            const QString file = app->databaseFile();
            dataModule->connDB.close();
            // Closed by its last connection, the database has nothing left in its journal.
            EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
            EXPECT_TRUE(QFile::copy(file, copy));
            TearDown();
        }
        void TestBody() override { }
    };

    static inline std::unique_ptr<QTemporaryDir> built;
};

TEST_P(IndexedSearch, AnswersRowForRowAsTheFullScan) { EXPECT_EQ(search(GetParam().parameters), GetParam().rows); }

const int AllActive = DemoProductCount + 7 + ManyProducts;  // the product without a name not among them

INSTANTIATE_TEST_SUITE_P(
    Patterns, IndexedSearch,
    ::testing::Values(
        PatternCase {"DotlessI", {{"@STOKADI", "kırmızı"}}, 3}, PatternCase {"CapitalI", {{"@STOKADI", "KIRMIZI"}}, 3},
        PatternCase {"DottedIForDotless", {{"@STOKADI", "kirmizi"}}, 3},
        PatternCase {"CapitalDottedI", {{"@STOKADI", "İNCİR"}}, 1}, PatternCase {"DottedI", {{"@STOKADI", "incir"}}, 1},
        PatternCase {"BothIsInOneWord", {{"@STOKADI", "ırmık"}}, 3},
        PatternCase {"WildcardInside", {{"@STOKADI", "kır%şarap"}}, 1},
        PatternCase {"OnlyWildcards", {{"@STOKADI", "%"}}, AllActive},
        PatternCase {"SingleLetterWildcards", {{"@STOKADI", "k_rm_z_"}}, 3},
        PatternCase {"Quote", {{"@STOKADI", "\"özel\""}}, 1},
        PatternCase {"PercentAfterDigits", {{"@STOKADI", "irmik 50%indirim"}}, 1},
        PatternCase {"OneLetter", {{"@STOKADI", "ş"}}, 16}, PatternCase {"TwoLetters", {{"@STOKADI", "ıh"}}, 1},
        PatternCase {"OneLetterOfMany", {{"@STOKADI", "t"}}, ManyProducts + 45},
        PatternCase {"OneLetterFirstRowsOfMany", {{"@STOKADI", "t"}, {"@RECORDCOUNT", 50}}, 50},
        PatternCase {"NoMatch", {{"@STOKADI", "yokböyleürün"}}, 0},
        PatternCase {"OneLetterNoMatch", {{"@STOKADI", "w"}}, 0},
        PatternCase {"TwoLettersNoMatch", {{"@STOKADI", "qx"}}, 0},
        PatternCase {"ShortRunsNoMatch", {{"@STOKADI", "x%q"}}, 0},
        PatternCase {"PluOneDigit", {{"@PLUNO", "7"}}, ManyProducts + 11},
        PatternCase {"PluInsideMany", {{"@PLUNO", "700"}}, 99 + 2},  // 70001..70099, 70700, 71700
        PatternCase {"PluWholeAndInsideAnother", {{"@PLUNO", "1004"}}, 2},
        PatternCase {"PluNoMatch", {{"@PLUNO", "999999"}}, 0}, PatternCase {"PluWildcard", {{"@PLUNO", "10_1"}}, 12},
        PatternCase {"PluAndShortName", {{"@PLUNO", "10"}, {"@STOKADI", "ç"}}, 7},
        PatternCase {"ManyNames", {{"@STOKADI", "toplu"}}, ManyProducts},
        PatternCase {"ManyBarcodes", {{"@BARKOD", "tplb"}}, ManyProducts},
        PatternCase {"ManyCodesOneWithoutName", {{"@STOKKODU", "tpl"}}, ManyProducts + 1},
        PatternCase {"FewOfMany", {{"@STOKADI", "toplu ürün 012"}}, 10},
        PatternCase {"FirstRowsOfMany", {{"@STOKADI", "toplu"}, {"@RECORDCOUNT", 50}}, 50},
        PatternCase {"Code", {{"@STOKKODU", "eks00"}}, 7},
        PatternCase {"BarcodeDigitsInside", {{"@BARKOD", "0001000"}}, 5},
        PatternCase {"BarcodeSecondOfTwo", {{"@BARKOD", "123456"}}, 2},
        PatternCase {"BarcodeTwoDigits", {{"@BARKOD", "12"}}, 4 + 140},  // 140 of TPLB0001..TPLB2100
        PatternCase {"BarcodeOneDigit", {{"@BARKOD", "7"}}, 21 + 561},
        PatternCase {"BarcodeNoMatch", {{"@BARKOD", "999999999999"}}, 0},
        // Whole texts of the many, whose first letters every one of them holds: looked up by
        // their rarer part.
        PatternCase {"WholeBarcodeOfMany", {{"@BARKOD", "tplb0012"}}, 1},
        PatternCase {"WholeCodeOfMany", {{"@STOKKODU", "tpl1234"}}, 1},
        PatternCase {"BarcodeOfManyAroundWildcard", {{"@BARKOD", "tplb%012"}}, 13},  // 0120..0129, 0012, 1012, 2012
        PatternCase {"NameAndBarcode", {{"@STOKADI", "kırmızı"}, {"@BARKOD", "000024"}}, 1},
        PatternCase {"NameAndGroup", {{"@STOKADI", "çorba"}, {"@GRUPADI", "çorbalar"}}, 4},
        PatternCase {"MenuButton", {{"@ADISYONDETAYID", 31}}, 6},
        PatternCase {"MenuButtonAndName", {{"@ADISYONDETAYID", 31}, {"@STOKADI", "köfte"}}, 1},
        PatternCase {"FirstOpen", {{"@RECORDCOUNT", 50}}, 50}, PatternCase {"AllRows", {}, AllActive + 1},
        PatternCase {"PriceType", {{"@STOKADI", "çay"}, {"@FIYATTIPID", 3}}, 4}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

struct ChangeCase {
    const char* change;
    Parameters search;
    int rows;
};

// Every kind of write to the product tables, one after the other; after each the indexes hold
// what the triggers should have written (or the change waits for the index, noted), a search
// finds what the full scan finds, and no more than 255 changes of a kind wait.
TEST_F(ProductSearchIndex, FollowsEveryChangeToProductsAndBarcodes)
{
    const ChangeCase steps[] = {
        {"INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV) VALUES (930001, 'YEN1', 'Taze Çiçek', 10);"
         "INSERT INTO TBL_STOK_BARKOD (ID, STOKID, BARKOD) VALUES (930001, 930001, '8690009990001');",
         {{"@STOKADI", "çiçek"}},
         1},
        {"", {{"@BARKOD", "999000"}}, 1},
        {"UPDATE TBL_STOK_MAIN SET STOKADI = 'Kuru Lale' WHERE ID = 930001;", {{"@STOKADI", "çiçek"}}, 0},
        {"", {{"@STOKADI", "kuru lale"}}, 1},
        {"UPDATE TBL_STOK_MAIN SET STOKKODU = 'LALE-77' WHERE ID = 930001;", {{"@STOKKODU", "lale-7"}}, 1},
        {"UPDATE TBL_STOK_MAIN SET PLUNO = 93093 WHERE ID = 930001;", {{"@STOKADI", "kuru lale"}}, 1},
        {"", {{"@PLUNO", "3093"}}, 1},
        {"UPDATE TBL_STOK_BARKOD SET BARKOD = '8690009990002' WHERE ID = 930001;", {{"@BARKOD", "9990001"}}, 0},
        {"", {{"@BARKOD", "9990002"}}, 1},
        {"INSERT INTO TBL_STOK_BARKOD (ID, STOKID, BARKOD) VALUES (930002, 930001, 'LALE-KUTU');"
         "DELETE FROM TBL_STOK_BARKOD WHERE ID = 930001;",
         {{"@BARKOD", "9990002"}},
         0},
        {"", {{"@BARKOD", "lale-k"}}, 1},
        {"DELETE FROM TBL_STOK_MAIN WHERE ID = 930001;", {{"@STOKADI", "kuru lale"}}, 0},
        {"", {{"@BARKOD", "lale-k"}}, 0},
        {"DELETE FROM TBL_STOK_BARKOD WHERE STOKID = 910001;", {{"@BARKOD", "123456"}}, 1},
        {"UPDATE TBL_STOK_MAIN SET ID = 930007 WHERE ID = 910007;", {{"@STOKADI", "irmik helva"}}, 2},
        {"INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV, PLUNO) VALUES (930010, 'YEN10', 'Qx', 10, "
         "93010);",
         {{"@STOKADI", "qx"}},
         1},
        {"", {{"@PLUNO", "9301"}}, 1},
        {"", {{"@PLUNO", "93_1_"}}, 1},  // runs of one and two digits, the new product waiting
        {"UPDATE TBL_STOK_MAIN SET STOKADI = 'Xq', PLUNO = 93011 WHERE ID = 930010;", {{"@STOKADI", "qx"}}, 0},
        {"", {{"@PLUNO", "93010"}}, 0},
        {"", {{"@STOKADI", "xq"}, {"@PLUNO", "9301"}}, 1},
        {"UPDATE TBL_STOK_MAIN SET ID = 930011 WHERE ID = 930010;", {{"@STOKADI", "xq"}}, 1},
        {"DELETE FROM TBL_STOK_MAIN WHERE ID = 930011;", {{"@PLUNO", "93011"}}, 0},
        {"", {{"@PLUNO", "93_1_"}}, 0},
        {"DELETE FROM TBL_STOK_MAIN WHERE ID > 920000;", {{"@STOKADI", "toplu"}}, 0},
    };
    for (const ChangeCase& step : steps) {
        SCOPED_TRACE(step.change);
        if (*step.change)
            dmdPrj->connDB.executeScript(QString::fromUtf8(step.change));
        EXPECT_EQ(indexRowsOutOfStep(), 0);
        EXPECT_LT(rowsWaitingForTheIndex(), 3 * 256);
        EXPECT_EQ(search(step.search), step.rows);
    }
}

// Whether the barcode index answers "tplb" as a pattern that too many of its barcodes hold to
// look them up one by one (then the search walks the names instead); asked, as the search asks
// it, in a statement that reads the file.
bool TooCommonInBarcodeIndex(db::TDbConnection& connection)
{
    db::TQuery query(connection);
    query.setSQL(QStringLiteral(
        "SELECT SEARCHSPARSE('TBL_STOK_BARKOD_ARAMA', 'BARKOD', 'tplb') AS Q FROM TBL_STOK_MAIN LIMIT 1"));
    query.open();
    return query.fieldByName("Q").isNull();
}

// What a connection found out about how common a pattern is in an index is kept from search to
// search, but follows the index as another connection or the same one changes it.
TEST_F(ProductSearchIndex, KnowsHowCommonAPatternIsAsTheIndexChanges)
{
    ASSERT_TRUE(TooCommonInBarcodeIndex(dmdPrj->connDB)) << "2100 barcodes hold it";
    db::TDbConnection other;
    other.setConnectionString(dmdPrj->connDB.connectionString());
    other.open();
    other.executeScript(QStringLiteral("DELETE FROM TBL_STOK_BARKOD WHERE BARKOD LIKE 'TPLB%';"));
    EXPECT_FALSE(TooCommonInBarcodeIndex(dmdPrj->connDB)) << "52 of them wait to leave the index";
    dmdPrj->connDB.executeScript(QStringLiteral("INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD)"
                                                " SELECT ID, 'TPLB' || substr(STOKADI, -4) FROM TBL_STOK_MAIN"
                                                " WHERE ID > 920000;"));
    EXPECT_TRUE(TooCommonInBarcodeIndex(dmdPrj->connDB)) << "2048 are back in the index";
    EXPECT_EQ(search({{"@BARKOD", "tplb"}}), ManyProducts);
}

// Runs of names stored each just before the one stored before it use up the room between two
// neighbours; then the products around are spread out again, and the order and the searches
// stay right throughout.
TEST_F(ProductSearchIndex, KeepsTheNameOrderWhenTheRoomBetweenTwoNamesIsUsedUp)
{
    constexpr int Runs = 16;
    bool placedProductMoved = false;
    std::map<int, qint64> before = places();
    for (int run = 0; run < Runs; ++run) {
        SCOPED_TRACE(run);
        const int first = 940000 + (Runs - run) * 1000;
        dmdPrj->connDB.executeScript(
            QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 255)"
                           " INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV)"
                           " SELECT %1 + I, 'SRA' || (%1 + I), 'Kırmızı Biber Salçası ' || (%1 + I), 10 FROM N;")
                .arg(first));
        EXPECT_EQ(indexRowsOutOfStep(), 0);
        EXPECT_LT(rowsWaitingForTheIndex(), 3 * 256);
        EXPECT_EQ(search({{"@STOKADI", "kırmızı biber"}}), 1 + 256 * (run + 1));
        EXPECT_EQ(search({{"@STOKADI", QStringLiteral("salçası %1").arg(first / 100)}, {"@RECORDCOUNT", 20}}), 20);
        const std::map<int, qint64> now = places();
        for (const auto& [id, place] : before)
            placedProductMoved = placedProductMoved || (now.count(id) && now.at(id) != place);
        before = now;
    }
    EXPECT_TRUE(placedProductMoved) << "the runs were long enough to spread placed products out again";
    EXPECT_EQ(search({{"@STOKADI", "kırmızı"}}), 3 + Runs * 256);
}

// A database made before the indexes gets them, filled with its products, when it is opened.
TEST(ProductSearchUpgrade, IndexesTheProductsOfAnOlderDatabase)
{
    TestAppFolder app;
    QFile shipped(QString::fromLatin1(BranchDbDefinitionDir) + QStringLiteral("/schema.sql"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray schema = shipped.readAll();
    const qsizetype indexSection = schema.indexOf("-- VERSION 3");
    ASSERT_GT(indexSection, 0);
    QTemporaryDir before;
    QFile older(QDir(before.path()).filePath(QStringLiteral("schema.sql")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(schema.left(indexSection));
    older.close();

    db::SetSqliteDefinitionDir(before.path());
    {
        db::TDbConnection connection;
        connection.setConnectionString(app.connectionString());
        connection.open();
        connection.executeScript(QString::fromUtf8(SearchProducts));
    }
    db::SetSqliteDefinitionDir(QString::fromLatin1(BranchDbDefinitionDir));
    db::TDbConnection connection;
    connection.setConnectionString(app.connectionString());
    connection.open();

    EXPECT_EQ(ExpectSameAsFullScan(connection, {{"@STOKADI", "kırmızı"}}), 3);
    EXPECT_EQ(ExpectSameAsFullScan(connection, {{"@BARKOD", "123456"}}), 2);
    EXPECT_EQ(ExpectSameAsFullScan(connection, {{"@STOKADI", "toplu ürün 012"}}), 10);
    EXPECT_EQ(ExpectSameAsFullScan(connection, {{"@STOKADI", "şa"}}), 1);
    EXPECT_EQ(ExpectSameAsFullScan(connection, {{"@PLUNO", "7210"}}), 1);
}

}  // namespace
