// The floor set-up's rules and stores without the plan's window: the grid of generated and
// arranged tables, the drag-resize bound, the renumbering answer, the section and table writes
// and what the database refuses them for.

#include "tables/TablePlanFixture.h"

#include "tables/model/MasaDuzeni.h"
#include "tables/model/MasaPlanData.h"

#include "core/data/untAdisyon.h"

#include <gtest/gtest.h>

namespace {

// One case for the grid: the table count, the corridor count (columns) and the page size go in;
// the expected row and column counts and cell sizes come out, along with the rectangle of the
// table at position probe. For example, seven tables in three columns on 900x600 give 3 rows
// (seven divided by three, rounded up), 200-pixel cells (600/3) and 300-pixel cells (900/3), so
// position 6 falls in row 2, column 0: x 0, y 400.
struct DuzenIzgaraCase {
    const char* name;
    int count, columns;
    QSize page;
    int rows, cols, cellHeight, cellWidth;
    int probe;  // a table's position in the order
    QRect probeCell;
};

TEST(MasaDuzeniRules, TheGridCutsColumnsToTheCountAndRoundsRowsUp)
{
    const DuzenIzgaraCase cases[] = {
        {"seven in three corridors", 7, 3, {900, 600}, 3, 3, 200, 300, 6, {0, 400, 300, 200}},
        {"ten in four corridors", 10, 4, {800, 600}, 3, 4, 200, 200, 9, {200, 400, 200, 200}},
        {"more corridors than tables", 3, 5, {900, 600}, 1, 3, 600, 300, 2, {600, 0, 300, 600}},
        {"cells drop the remainder", 4, 3, {1000, 601}, 2, 3, 300, 333, 3, {0, 300, 333, 300}},
    };
    for (const DuzenIzgaraCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TMasaIzgarasi> izgara = MasaIzgarasi(c.count, c.columns, c.page);
        ASSERT_TRUE(izgara.has_value());
        EXPECT_EQ(izgara->Satir, c.rows);
        EXPECT_EQ(izgara->Sutun, c.cols);
        EXPECT_EQ(izgara->HucreYuksekligi, c.cellHeight);
        EXPECT_EQ(izgara->HucreGenisligi, c.cellWidth);
        EXPECT_EQ(izgara->Hucre(c.probe), c.probeCell);
    }
    // A count or column number of zero or below gives no grid at all, not an empty one.
    for (const auto& [count, columns] : {std::pair {0, 3}, {5, 0}, {-1, 2}, {4, -2}})
        EXPECT_FALSE(MasaIzgarasi(count, columns, {800, 600}).has_value()) << count << " " << columns;
}

TEST(MasaDuzeniRules, ButtonNamesCarryTheSectionId)
{
    // The section id comes straight after "btnMasa" and the table number is padded to three
    // digits, so section 12 simply makes the name longer.
    EXPECT_EQ(MasaButtonName(21, 4), "btnMasa4021");
    EXPECT_EQ(MasaButtonName(5, 4), "btnMasa4005");
    EXPECT_EQ(MasaButtonName(5, 12), "btnMasa12005");
}

TEST(MasaDuzeniRules, DragResizingNeverGoesTo20PixelsOrLess)
{
    // SurukBoyutu takes the current size and the mouse position. Each axis takes the mouse
    // coordinate only when it is above 20; otherwise that axis keeps the current value. For
    // example, {20, 50} keeps the width of 150 and takes the height of 50.
    const struct {
        QPoint mouse;
        QSize expected;
    } cases[] = {
        {{21, 21}, {21, 21}},  {{20, 50}, {150, 50}},    {{180, 20}, {180, 110}},
        {{5, -3}, {150, 110}}, {{-40, 300}, {150, 300}}, {{400, 250}, {400, 250}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SurukBoyutu({150, 110}, c.mouse), c.expected) << c.mouse.x() << "," << c.mouse.y();
}

TEST(MasaDuzeniRules, ARenumberingAnswerIsAWholeNumberOfOneOrMoreOtherThanTheTables)
{
    // The answer is trimmed, then read as a whole number. Zero, negatives, trailing letters, a
    // decimal comma and the value passed as the second argument (27) all give nothing, while 28 is
    // accepted.
    const struct {
        const char* answer;
        std::optional<int> expected;
    } cases[] = {
        {" 5 ", 5},         {"27", std::nullopt}, {"0", std::nullopt},   {"-2", std::nullopt},
        {"", std::nullopt}, {"5a", std::nullopt}, {"3,5", std::nullopt}, {"28", 28},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YeniMasaNo(QString::fromUtf8(c.answer), 27), c.expected) << c.answer;
}

class MasaDuzeniStore : public TablePlanTest {
protected:
    // Each store test starts with an extra section 4 called TERAS, with order number 3, on top of
    // whatever the base fixture creates.
    void SetUp() override
    {
        TablePlanTest::SetUp();
        Exec("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (4, 'TERAS', 3)");
    }

    // Inserts a table into section 4 with only its number, name and button name set, and returns
    // the new row's id. The layout columns are left to the table's defaults, which Masalar reads
    // back as 0|0|10|10|10.
    int TerasMasasi(int No)
    {
        Exec("INSERT INTO TBL_ADISYON_MASA (BOLUMID, MASANO, MASAADI, BUTTONNAME) VALUES (4, @NO, @ADI, @BUTTON)",
             {{"@NO", No}, {"@ADI", QStringLiteral("TERAS %1").arg(No)}, {"@BUTTON", MasaButtonName(No, 4)}});
        return QueryRows(Db(), "SELECT last_insert_rowid()").value(0).toInt();
    }

    // Each row comes back as number, name, button name, top, left, height, width and font size
    // joined by "|", in insertion order, so the expected strings can be compared directly.
    QStringList Masalar(int BolumID)
    {
        return QueryRows(Db(),
                         QStringLiteral("SELECT MASANO, MASAADI, BUTTONNAME, BUTTONTOP, BUTTONLEFT, BUTTONHEIGHT, "
                                        "BUTTONWIDTH, MASAADIFONTSIZE FROM TBL_ADISYON_MASA WHERE BOLUMID = %1 "
                                        "ORDER BY ID")
                             .arg(BolumID));
    }

    // Adds an active reservation (DURUM 0) that began ten minutes ago and has no end time.
    void Rezervasyon(int MasaID)
    {
        Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, BASLANGICTARIHI, MUSTERIADI) VALUES (0, @MASAID, "
             "@BAS, 'Deniz Yıldız')",
             {{"@MASAID", MasaID}, {"@BAS", QDateTime::currentDateTime().addSecs(-600)}});
    }

    // Each call builds a new TMasaDuzeni on the fixture database, so no state carries between
    // calls.
    TMasaDuzeni Duzen() { return TMasaDuzeni(Db()); }
};

TEST_F(MasaDuzeniStore, GeneratingReplacesTheSectionsTablesOnTheGrid)
{
    TerasMasasi(1);
    TerasMasasi(2);
    // Arguments are section, name prefix, page, count 7, columns 3 and first number 21, so the
    // tables are numbered 21 to 27. Table 25 sits at position 4, which is row 1, column 1: top
    // 200, left 300.
    ASSERT_TRUE(Duzen().CreateBolumMasalari(4, "TERAS", {900, 600}, 7, 3, 21));
    const QStringList masalar = Masalar(4);
    ASSERT_EQ(masalar.size(), 7) << "the old tables are gone";
    EXPECT_EQ(masalar.first(), "21|TERAS 21|btnMasa4021|0|0|200|300|10");
    EXPECT_EQ(masalar.at(4), "25|TERAS 25|btnMasa4025|200|300|200|300|10");
    EXPECT_EQ(masalar.last(), "27|TERAS 27|btnMasa4027|400|0|200|300|10");
}

TEST_F(MasaDuzeniStore, AButtonNameClashStoresNoneOfTheNewTables)
{
    // Table 1022 of section 3 has the name TERAS 22 would get: the database refuses the second
    // label of one name and the section keeps what it had.
    Exec("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (3, 'KAT', 4)");
    Exec("INSERT INTO TBL_ADISYON_MASA (BOLUMID, MASANO, MASAADI, BUTTONNAME) VALUES (3, 1022, 'KAT 1022', "
         "'btnMasa4022')");
    TerasMasasi(1);
    const QStringList before = Masalar(4);
    // The clash throws db::EDatabaseError instead of returning false. Section 4's old table is
    // still there afterwards, so the delete and the inserts succeed or fail together.
    EXPECT_THROW(Duzen().CreateBolumMasalari(4, "TERAS", {900, 600}, 7, 3, 21), db::EDatabaseError);
    EXPECT_EQ(Masalar(4), before);
    EXPECT_EQ(QueryRows(Db(), "SELECT BUTTONNAME FROM TBL_ADISYON_MASA WHERE BOLUMID = 3"),
              QStringList {"btnMasa4022"});
}

TEST_F(MasaDuzeniStore, WritesThatWouldOrphanAnOpenBillAreRefusedByTheDatabase)
{
    const int masa = TerasMasasi(3);
    const int other = TerasMasasi(4);
    const int adisyon = AddAdisyon(masa, 80, 2);
    TMasa yeni = TMasaPlanData(Db()).ReadMasalar(4).front();
    yeni.SetMasaAdi("VIP");

    EXPECT_TRUE(Duzen().IsExistsBolumMasaAdisyon(4));
    EXPECT_EQ(Duzen().MasaEngeli(masa), TMasaEngeli::Adisyon);
    EXPECT_EQ(Duzen().MasaEngeli(other), TMasaEngeli::Yok);
    EXPECT_EQ(Duzen().MasaGuncelle(yeni, 4), TMasaEngeli::Adisyon);
    EXPECT_EQ(Duzen().MasaSil(masa), TMasaEngeli::Adisyon);
    // A refusal from an open bill comes back as false, not as an exception, and it leaves both
    // tables as they were.
    EXPECT_FALSE(Duzen().CreateBolumMasalari(4, "TERAS", {900, 600}, 2, 2, 1));
    EXPECT_FALSE(Duzen().DeleteBolum(4));
    EXPECT_EQ(Masalar(4), (QStringList {"3|TERAS 3|btnMasa4003|0|0|10|10|10", "4|TERAS 4|btnMasa4004|0|0|10|10|10"}));

    // Voiding the bill (ISIPTAL = 1) is enough to lift every refusal above. The rename then goes
    // through, and table 3 can be deleted further down.
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = @ID", {{"@ID", adisyon}});
    EXPECT_FALSE(Duzen().IsExistsBolumMasaAdisyon(4)) << "a voided bill holds nothing";
    EXPECT_EQ(Duzen().MasaGuncelle(yeni, 4), TMasaEngeli::Yok);
    EXPECT_EQ(Masalar(4).first(), "3|VIP|btnMasa4003|0|0|10|10|10");

    // A reservation blocks in the same way as a bill, but MasaEngeli reports it as Rezervasyon, so
    // callers can tell the two causes apart.
    Rezervasyon(other);
    EXPECT_EQ(Duzen().MasaEngeli(other), TMasaEngeli::Rezervasyon);
    EXPECT_EQ(Duzen().MasaSil(other), TMasaEngeli::Rezervasyon);
    EXPECT_EQ(Duzen().MasaSil(masa), TMasaEngeli::Yok);
    EXPECT_EQ(Masalar(4).size(), 1);
}

struct RezervasyonSuresiCase {
    const char* name;
    // BaslangicDakika and BitisDakika are offsets in minutes from one shared "now", so a negative
    // value is in the past.
    int BaslangicDakika;  // minutes from now
    std::optional<int> BitisDakika;  // none: no end stored
    int Durum;  // 0 active, 1 closed, 2 cancelled
    bool Korunur;  // the table keeps it: neither it nor its section may be removed
};

// A removed table takes its reservations' table with it (the reservation stays without one, and
// no plan shows it again), so a table or section is kept while a reservation of it holds or is
// still to come; one that has ended or was closed or cancelled keeps nothing.
TEST_F(MasaDuzeniStore, ATableWithAReservationStillToComeIsNotRemovedAlone)
{
    const RezervasyonSuresiCase cases[] = {
        {"in force", -10, 60, 0, true},
        {"tonight", 6 * 60, 8 * 60, 0, true},
        {"next year", 365 * 24 * 60, 365 * 24 * 60 + 90, 0, true},
        {"no end", -10, std::nullopt, 0, true},
        {"ended, never closed", -3 * 60, -60, 0, false},
        {"to come but closed", 6 * 60, 8 * 60, 1, false},
        {"to come but cancelled", 6 * 60, 8 * 60, 2, false},
    };
    const QDateTime simdi = QDateTime::currentDateTime();
    for (const RezervasyonSuresiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears all reservations and section 4's tables, so exactly one table with one
        // reservation is checked at a time.
        Exec("DELETE FROM TBL_ADISYON_REZERVASYON");
        Exec("DELETE FROM TBL_ADISYON_MASA WHERE BOLUMID = 4");
        const int masa = TerasMasasi(1);
        Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, BASLANGICTARIHI, BITISTARIHI, MUSTERIADI) VALUES "
             "(@DURUM, @MASAID, @BAS, @BIT, 'Deniz Yıldız')",
             {{"@DURUM", c.Durum},
              {"@MASAID", masa},
              {"@BAS", simdi.addSecs(60 * c.BaslangicDakika)},
              {"@BIT", c.BitisDakika ? QVariant(simdi.addSecs(60 * *c.BitisDakika)) : QVariant()}});
        // A held reservation blocks deleting the table, regenerating the section and removing the
        // section, and the reservation still points at the same table.
        if (c.Korunur) {
            EXPECT_EQ(Duzen().MasaSil(masa), TMasaEngeli::Rezervasyon);
            EXPECT_FALSE(Duzen().CreateBolumMasalari(4, "TERAS", {900, 600}, 2, 2, 1));
            EXPECT_FALSE(Duzen().DeleteBolum(4));
            EXPECT_EQ(Masalar(4), QStringList {"1|TERAS 1|btnMasa4001|0|0|10|10|10"});
            EXPECT_EQ(QueryRows(Db(), "SELECT MASAID FROM TBL_ADISYON_REZERVASYON"),
                      QStringList {QString::number(masa)});
        } else {
            EXPECT_TRUE(Duzen().CreateBolumMasalari(4, "TERAS", {900, 600}, 2, 2, 1));
            EXPECT_TRUE(Duzen().DeleteBolum(4));
            EXPECT_TRUE(Masalar(4).isEmpty());
            // DeleteBolum also removed section 4 itself, so it is put back for the next case.
            Exec("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (4, 'TERAS', 3)");
        }
    }
}

TEST_F(MasaDuzeniStore, SectionsAreAddedChangedAndRemovedWithTheirTables)
{
    // An id of 0 inserts a new section and returns its id.
    const int id = Duzen().SaveBolum(0, "ÜST KAT", QString());
    EXPECT_GT(id, 4);
    const auto bolum = [&] {
        return QueryRows(
            Db(), QStringLiteral("SELECT BOLUMADI, IFNULL(RESIM, '-') FROM TBL_ADISYON_BOLUM WHERE ID = %1").arg(id));
    };
    // The '-' from IFNULL does not appear, so an empty picture is stored as a non-null value.
    EXPECT_EQ(bolum(), QStringList {"ÜST KAT|"});
    // The literal string "NULL" in either argument leaves that column as it was, while the other
    // argument is still written.
    EXPECT_EQ(Duzen().SaveBolum(id, "NULL", "/pictures/kat.png"), id);
    EXPECT_EQ(bolum(), QStringList {"ÜST KAT|/pictures/kat.png"}) << "\"NULL\" keeps the name";
    Duzen().SaveBolum(id, "TERAS ÜST", "NULL");
    EXPECT_EQ(bolum(), QStringList {"TERAS ÜST|/pictures/kat.png"}) << "\"NULL\" keeps the picture";
    // Saving with an existing id changes that row only: there is still just one more section than
    // the fixture made.
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*), MAX(SIRANO) FROM TBL_ADISYON_BOLUM"), QStringList {"4|4"})
        << "a change adds no section";

    TerasMasasi(1);
    // Removing the section takes its tables with it. Section 1's twelve tables are left alone.
    ASSERT_TRUE(Duzen().DeleteBolum(4));
    EXPECT_TRUE(Masalar(4).isEmpty());
    EXPECT_TRUE(QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_BOLUM WHERE ID = 4").isEmpty());
    EXPECT_EQ(Masalar(1).size(), 12);
}

TEST_F(MasaDuzeniStore, LocalPlacesGoToThisTerminalsFileAndLeaveTheDatabase)
{
    for (int no : {1, 2, 3})
        TerasMasasi(no);
    const std::vector<TMasa> masalar = TMasaPlanData(Db()).ReadMasalar(4);
    TMasa masa = masalar.front();
    masa.SetTop(35);
    masa.SetLeft(60);
    masa.SetHeight(90);
    masa.SetWidth(120);
    // With true, the place goes to the terminal's ini file: under MASA as <id>_TOP, <id>_LEFT,
    // <id>_HEIGHT and <id>_WIDTH, and BOLUM marks section 4 with "1". The database row keeps its
    // defaults.
    Duzen().SaveMasa(masa, 4, true);
    const QString id = QString::number(masa.ID());
    EXPECT_EQ(ReadIniValue("BOLUM", "4"), "1");
    EXPECT_EQ((QStringList {ReadIniValue("MASA", id + "_TOP"), ReadIniValue("MASA", id + "_LEFT"),
                            ReadIniValue("MASA", id + "_HEIGHT"), ReadIniValue("MASA", id + "_WIDTH")}),
              (QStringList {"35", "60", "90", "120"}));

    // Three tables in five columns are cut to three columns and one row on 900x600, giving 300x600
    // cells. Each table's left edge is 300 times its position in ReadMasalar's order.
    Duzen().AutoArrangeMasalar(4, {900, 600}, 5);
    for (size_t i = 0; i < masalar.size(); ++i) {
        const QString key = QString::number(masalar[i].ID());
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(ReadIniValue("MASA", key + "_TOP"), "0") << "more corridors than tables: one row";
        EXPECT_EQ(ReadIniValue("MASA", key + "_LEFT"), QString::number(300 * int(i)));
        EXPECT_EQ(ReadIniValue("MASA", key + "_HEIGHT"), "600");
        EXPECT_EQ(ReadIniValue("MASA", key + "_WIDTH"), "300");
    }
    EXPECT_EQ(Masalar(4),
              (QStringList {"1|TERAS 1|btnMasa4001|0|0|10|10|10", "2|TERAS 2|btnMasa4002|0|0|10|10|10",
                            "3|TERAS 3|btnMasa4003|0|0|10|10|10"}));

    masa.SetMasaAdi("BAR");
    // With false, every field is written to the database, including the place set earlier that had
    // until now gone only to the ini file.
    Duzen().SaveMasa(masa, 4, false);
    EXPECT_EQ(Masalar(4).first(), "1|BAR|btnMasa4001|35|60|90|120|10") << "the database keeps every field";
}

}  // namespace
