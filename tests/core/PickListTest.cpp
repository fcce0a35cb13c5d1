// The pick-list base form and the lists built on it, over the demo branch: filters bound as
// parameters, Turkish letters, the first-open limit, choosing rows, dragging, stopping and
// clearing the sub list, criteria, the keyboard switch, a failing procedure, and what each list
// adds.
#include "core/lists/untlstBekletme.h"
#include "core/lists/untlstCariDokunmatik.h"
#include "core/lists/untlstDetail.h"
#include "core/lists/untlstFis.h"
#include "core/lists/untlstGrupStok.h"
#include "core/lists/untlstOzelKodStok.h"
#include "core/lists/untlstPosKrediTip.h"
#include "core/lists/untlstRezervasyon.h"
#include "core/lists/untlstStok.h"
#include "core/lists/untlstUrunTakip.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/ScreenChild.h"
#include "fixtures/UiHelpers.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

// Every blank search on TfrmlstStok over the demo data is expected to return exactly this many
// rows; the tests that insert bulk products add their own count to it.
constexpr int DemoProductCount = 92;  // 57 of the menu, 11 of the shop, 24 of the pick-list rows

// Fixture for every pick-list test. Its helpers drive a list as a cashier would, through filter
// edits, keys and clicks, and read the rows back from srcList.
class PickList : public DbTest {
protected:
    // Every expected count, name and ID below assumes the demo rows this override asks DbTest for.
    bool withDemoData() const override { return true; }
    void TearDown() override { DbTest::TearDown(); }

    // Settings file in the fixture's application folder; the criteria and keyboard tests read and
    // write their keys here.
    QString ini() const { return app->file("Zentoria.ini"); }

    // Types the text into a filter edit and presses Enter there, as the cashier does.
    static void SearchFor(TfrmlstMain& list, const QString& field, const QString& text)
    {
        // ASSERT in a void helper returns only from the helper, so the calling test goes on after
        // a missing field, with the failure recorded.
        QLineEdit* edit = list.FilterEdit(field);
        ASSERT_NE(edit, nullptr) << field.toStdString();
        edit->setText(text);
        // The Return press is what starts the search. The search reads every filter edit, not just
        // this one, so texts put in earlier with setText take part too.
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Collects one field of every row the grid model holds now. A set makes the comparison
    // independent of row order; in a paged list it sees only the rows read so far.
    static std::set<QString> Column(const TfrmlstMain& list, const QString& field)
    {
        std::set<QString> values;
        for (int row = 0; row < list.srcList->rowCount(); ++row)
            values.insert(list.srcList->field(row, field).asString());
        return values;
    }

    // Linear scan of srcList's columns for the one showing the field; -1 when none shows it.
    static int ColumnOf(const TfrmlstMain& list, const QString& field)
    {
        for (int c = 0; c < list.srcList->columnCount(); ++c) {
            if (list.srcList->columns()[size_t(c)].FieldName == field)
                return c;
        }
        return -1;
    }

    // Clicks the centre of the row's cell in column 1, inside the viewport, where a table view
    // takes its mouse events.
    static void ClickRow(TfrmlstMain& list, int row)
    {
        QTableView* grid = list.grdList;
        const QRect cell = grid->visualRect(list.srcList->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // Updates an existing TBL_SETTINGS row straight through the connection. A name missing from
    // the table changes nothing, and both texts go into the SQL as they are, so they must hold no
    // quote.
    void setDbSetting(const QString& name, const QString& value)
    {
        dmdPrj->connDB.executeScript(
            QStringLiteral("UPDATE TBL_SETTINGS SET VALUE = '%1' WHERE NAME = '%2';").arg(value, name));
    }
};

// ---- base form -------------------------------------------------------------------------------

TEST_F(PickList, FilterEditsStandOverTheColumnsWhoseFieldIsAParameter)
{
    TfrmlstStok list;
    ShowActive(&list);
    QStringList names;
    for (QLineEdit* edit : list.FilterEdits())
        names << edit->objectName();
    // Only these four fields get an edit, in this order; columns whose field is not a parameter
    // get none.
    EXPECT_EQ(names, QStringList({"STOKADI", "BARKOD", "GRUPADI", "PLUNO"}));
    for (QLineEdit* edit : list.FilterEdits()) {
        const int column = ColumnOf(list, edit->objectName());
        // sectionViewportPosition is in viewport coordinates, so it is mapped into the form before
        // it is compared with the edit's left edge, which is mapped into the form as well.
        const QPoint columnLeft = list.grdList->viewport()->mapTo(
            &list, QPoint(list.grdList->horizontalHeader()->sectionViewportPosition(column), 0));
        EXPECT_EQ(edit->mapTo(&list, QPoint(0, 0)).x(), columnLeft.x()) << edit->objectName().toStdString();
        EXPECT_EQ(edit->width(), list.grdList->columnWidth(column)) << edit->objectName().toStdString();
    }
}

TEST_F(PickList, FirstOpenShowsFiftyRowsAndASearchShowsAll)
{
    TfrmlstStok list;
    ShowActive(&list);
    // The first open stops at 50 rows, and the status bar asks for a search instead of giving a
    // count.
    EXPECT_EQ(list.spList.recordCount(), 50);
    EXPECT_EQ(list.StatusText(0), "Lütfen Arama Yapınız");

    // A blank search lifts the limit: every product comes back, @RECORDCOUNT is no longer set, and
    // the status bar turns to a count.
    SearchFor(list, "STOKADI", "");
    EXPECT_EQ(list.spList.recordCount(), DemoProductCount);
    EXPECT_FALSE(list.spList.paramByName("@RECORDCOUNT").isSet());
    EXPECT_EQ(list.StatusText(0), "Gösterilen Kayıt Sayısı");
    EXPECT_EQ(list.StatusText(1), QString::number(DemoProductCount));
}

// A list reads a page of rows when it opens and the next ones as the cashier scrolls down; the
// status bar tells the rows read so far, with a "+" while more can come.
TEST_F(PickList, ALongListShowsItsFirstPageAndReadsOnAsItIsScrolled)
{
    // 1000 rows are enough to run past the first page. The four-digit padding makes the later
    // search for "toplu ürün 09" match exactly the hundred names 0900 to 0999, and the test
    // expects at least a full page of them.
    constexpr int ExtraProducts = 1000;
    dmdPrj->connDB.executeScript(
        QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                       " INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV)"
                       " SELECT 900000 + I, 'TOPLU' || I, 'Toplu Ürün ' || printf('%04d', I), 10 FROM N;")
            .arg(ExtraProducts));
    const int all = DemoProductCount + ExtraProducts;
    TfrmlstStok list;
    ShowActive(&list);
    SearchFor(list, "STOKADI", "");
    const int page = TRecordSetModel::PageRows;
    // Only one page is read at first, and the "+" after the count says more rows are waiting.
    EXPECT_EQ(list.srcList->rowCount(), page);
    EXPECT_EQ(list.StatusText(1), QString::number(page) + "+");

    // Scrolling to the bottom makes the model fetch more rows. The fetch may land later, so the
    // test waits for it rather than checking at once, and it always adds whole pages.
    list.grdList->scrollToBottom();
    ASSERT_TRUE(WaitUntil([&] { return list.srcList->rowCount() > page; }));
    EXPECT_EQ(list.srcList->rowCount() % page, 0) << "whole pages";
    EXPECT_EQ(list.StatusText(1), QString::number(list.srcList->rowCount()) + "+");

    // The ">>" button of nvgList reads every row. After it the count carries no "+", the last row
    // is current, and spList's cursor has followed the grid there.
    QAbstractButton* toTheEnd = FindButton(list.nvgList, ">>");
    ASSERT_NE(toTheEnd, nullptr);
    toTheEnd->click();
    EXPECT_EQ(list.srcList->rowCount(), all);
    EXPECT_EQ(list.StatusText(1), QString::number(all));
    EXPECT_EQ(list.grdList->currentIndex().row(), all - 1);
    EXPECT_EQ(list.spList.fieldByName("STOKADI").asString(), list.srcList->field(all - 1, "STOKADI").asString());

    // A new search drops the rows read before and starts from one page again.
    SearchFor(list, "STOKADI", "toplu ürün 09");
    EXPECT_EQ(list.srcList->rowCount(), page) << "a search starts with its first page again";
    // In a single-choice list, OK copies the current row into the sub list.
    list.btnOk->click();
    EXPECT_EQ(list.SubListCount(), 1);
}

// A search that finds nothing says so over the empty grid; one that finds rows shows its first
// row at the top as the current row, however far the list before it was scrolled.
TEST_F(PickList, ASearchShowsItsFirstRowOnTopOrTellsThatNothingWasFound)
{
    TfrmlstStok list;
    ShowActive(&list);
    // A name nothing matches leaves the grid empty and shows lblNoData over it.
    // isVisibleTo(grdList) checks the label against the grid it sits on.
    SearchFor(list, "STOKADI", "yokböyleürün");
    EXPECT_EQ(list.srcList->rowCount(), 0);
    EXPECT_TRUE(list.lblNoData->isVisibleTo(list.grdList));
    EXPECT_EQ(list.lblNoData->text(), "Gösterilecek Veri Bulunamadı");

    SearchFor(list, "STOKADI", "");
    EXPECT_FALSE(list.lblNoData->isVisibleTo(list.grdList));
    QAbstractButton* toTheEnd = FindButton(list.nvgList, ">>");
    ASSERT_NE(toTheEnd, nullptr);
    toTheEnd->click();
    // The grid must first be scrolled away from the top; otherwise the later check that a search
    // scrolls back would pass without proving anything.
    ASSERT_GT(list.grdList->verticalScrollBar()->value(), 0);

    // A search for "a" finds several rows, so row 0 being current and the scroll bar back at 0 are
    // real results of the search.
    SearchFor(list, "STOKADI", "a");
    ASSERT_GT(list.srcList->rowCount(), 1);
    EXPECT_FALSE(list.lblNoData->isVisibleTo(list.grdList));
    EXPECT_EQ(list.grdList->currentIndex().row(), 0);
    EXPECT_EQ(list.grdList->verticalScrollBar()->value(), 0);
    EXPECT_EQ(list.spList.fieldByName("STOKADI").asString(), list.srcList->field(0, "STOKADI").asString());
}

TEST_F(PickList, StarsBecomePercentAndBlankFiltersStayUnset)
{
    TfrmlstStok list;
    ShowActive(&list);
    // Three spaces count as blank: @GRUPADI stays unset rather than searching for spaces.
    list.FilterEdit("GRUPADI")->setText("   ");
    // Each * becomes SQL's %, so "*k*fte*" matches any name with a k and later fte, under the same
    // case rules the Turkish cases check.
    SearchFor(list, "STOKADI", "*k*fte*");
    EXPECT_EQ(list.spList.paramByName("@STOKADI").value().toString(), "%k%fte%");
    EXPECT_FALSE(list.spList.paramByName("@GRUPADI").isSet());
    EXPECT_FALSE(list.spList.paramByName("@BARKOD").isSet());
    EXPECT_EQ(Column(list, "STOKADI"),
              (std::set<QString> {"Izgara Köfte", "Şiş Köfte", "İçli Köfte", "Çiğ Köfte Dürüm"}));
}

// One search: the field of the filter edit, the UTF-8 text typed into it, and the exact set of
// names expected back.
struct TurkishCase {
    const char* field;
    const char* typed;
    std::set<QString> found;
};

// gtest calls this to name a case in its output, so a failure shows the field and the typed text.
void PrintTo(const TurkishCase& c, std::ostream* os) { *os << c.field << " \"" << c.typed << '"'; }

class TurkishFilter : public PickList, public ::testing::WithParamInterface<TurkishCase> { };

TEST_P(TurkishFilter, FindsWhatATurkishUserExpects)
{
    const TurkishCase& c = GetParam();
    TfrmlstStok list;
    ShowActive(&list);
    // fromUtf8 because the typed texts are UTF-8 literals holding Turkish letters.
    SearchFor(list, c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(Column(list, "STOKADI"), c.found);
}

// The cases fold Turkish case both ways (işkembe and İŞKEMBE find the same row) and cover a *
// between words, a search by group name and one by barcode.
INSTANTIATE_TEST_SUITE_P(
    Products, TurkishFilter,
    ::testing::Values(
        TurkishCase {"STOKADI", "işkembe", {"İşkembe Çorbası"}},
        TurkishCase {"STOKADI", "İŞKEMBE", {"İşkembe Çorbası"}},
        TurkishCase {"STOKADI", "ıspanak", {"Ispanaklı Börek"}},
        TurkishCase {"STOKADI", "ispanak", {"Ispanaklı Börek"}},  // typed without Turkish letters
        TurkishCase {"STOKADI", "ŞİŞ", {"Şiş Köfte", "Tavuk Şiş", "Kuzu Şiş", "Bahşiş"}},
        TurkishCase {"STOKADI", "çorba", {"Mercimek Çorbası", "Ezogelin Çorbası", "İşkembe Çorbası", "Yayla Çorbası"}},
        TurkishCase {"STOKADI", "dağ*çay", {"Dağ Çayı"}}, TurkishCase {"STOKADI", "YOĞURT", {"Yoğurtlu Ayran (Büyük)"}},
        // Dotted and dotless i count as one letter in a search, so "kişilik" answers too.
        TurkishCase {"STOKADI", "ılık", {"Ilık Süt", "Serpme Kahvaltı (2 Kişilik)"}},
        TurkishCase {
            "GRUPADI", "çorbalar", {"Mercimek Çorbası", "Ezogelin Çorbası", "İşkembe Çorbası", "Yayla Çorbası"}},
        TurkishCase {"BARKOD", "8699999008231", {"Vişne Suyu"}}));

class TurkishCustomerFilter : public PickList, public ::testing::WithParamInterface<TurkishCase> { };

TEST_P(TurkishCustomerFilter, FindsWhatATurkishUserExpects)
{
    const TurkishCase& c = GetParam();
    TfrmlstCariDokunmatik list;
    ShowActive(&list);
    SearchFor(list, c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(Column(list, "CARIADI"), c.found);
}

// A phone filter finds the same customer whether it is typed with a leading 0 and a space or as
// bare digits. The empty set is an expected answer.
INSTANTIATE_TEST_SUITE_P(
    Customers, TurkishCustomerFilter,
    ::testing::Values(TurkishCase {"CARIADI", "ışık", {"Irmak Işıkçı", "Işık Mimarlık Ltd. Şti."}},
                      TurkishCase {"CARIADI", "IŞIL", {"Işıl Ünal"}}, TurkishCase {"CARIADI", "ilker", {"İlker Şahin"}},
                      TurkishCase {"CARIADI", "ağaoğlu", {"Gülşen Ağaoğlu"}},
                      TurkishCase {"TELEFON", "0532 801", {"İlker Şahin"}},
                      TurkishCase {"TELEFON", "5328010101", {"İlker Şahin"}},
                      TurkishCase {"CARIADI", "eski müşteri", {}}));  // inactive customers are not listed

TEST_F(PickList, FilterTextIsDataEvenWhenItLooksLikeSql)
{
    TfrmlstStok list;
    ShowActive(&list);
    // Any message box is answered with "Tamam" so the test cannot hang, and answered() tells
    // whether one came up.
    ModalAnswerer answer("Tamam");
    // The quote and semicolon must reach the procedure as part of one parameter value. No rows
    // match, no message shows, and the blank search afterwards still finds every product, so no
    // row was deleted.
    SearchFor(list, "STOKADI", "x'; DELETE FROM TBL_STOK_MAIN; --");
    EXPECT_EQ(list.spList.recordCount(), 0);
    EXPECT_EQ(answer.answered(), 0);
    SearchFor(list, "STOKADI", "");
    EXPECT_EQ(list.spList.recordCount(), DemoProductCount);
}

TEST_F(PickList, AFailingProcedureShowsItsMessageAndTheListStaysUsable)
{
    TfrmlstStok list;
    ShowActive(&list);
    // Renaming a table the product procedure reads makes the next search fail inside the database.
    dmdPrj->connDB.executeScript("ALTER TABLE TBL_STOK_GRUP RENAME TO TBL_STOK_GRUP_X;");
    {
        ModalAnswerer answer("Tamam");
        // Search() returns false, and exactly one message shows: it starts with "Parametre Hatalı"
        // and a CRLF, and then carries the database's text naming the table.
        EXPECT_FALSE(list.Search());
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().first().startsWith("Parametre Hatalı\r\n"));
        EXPECT_TRUE(answer.seenTexts().first().contains("TBL_STOK_GRUP"));
    }
    // After the failure spList is closed and the grid empty, but the form stays open.
    EXPECT_FALSE(list.spList.active());
    EXPECT_EQ(list.srcList->rowCount(), 0);
    EXPECT_TRUE(list.isVisible());

    // With the name restored, a search works again, so the failure left nothing behind that blocks
    // later searches.
    dmdPrj->connDB.executeScript("ALTER TABLE TBL_STOK_GRUP_X RENAME TO TBL_STOK_GRUP;");
    SearchFor(list, "STOKADI", "mantı");
    EXPECT_EQ(Column(list, "STOKADI"), std::set<QString> {"Mantı"});
}

// indexField is the field that keeps sub-list rows unique, empty for none. subListRows is the sub
// list's size after two Enter presses on the same row.
struct CopyCase {
    const char* indexField;
    int subListRows;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << "index field " << CaseNames::Quoted {c.indexField}; }

class EnterInGrid : public PickList, public ::testing::WithParamInterface<CopyCase> { };

// Enter copies the selected row once per press; an index field keeps a row from coming twice.
TEST_P(EnterInGrid, CopiesTheSelectedRowOncePerPress)
{
    // With true as the first argument the list is the multi-select kind, which stays open after
    // Enter; the second argument is the case's index field.
    TfrmlstStok list(true, GetParam().indexField);
    ShowActive(&list);
    list.grdList->setFocus();
    QTest::keyClick(list.grdList, Qt::Key_Return);
    EXPECT_EQ(list.SubListCount(), 1);
    // The second press is on the same current row. With ID as the index it is dropped, leaving 1
    // row; with no index it is added again, giving 2.
    QTest::keyClick(list.grdList, Qt::Key_Return);
    EXPECT_EQ(list.SubListCount(), GetParam().subListRows);
    EXPECT_EQ(list.srcSubList->rowCount(), GetParam().subListRows);
    EXPECT_TRUE(list.isVisible()) << "a multi-select list stays open";
}

INSTANTIATE_TEST_SUITE_P(IndexField, EnterInGrid, ::testing::Values(CopyCase {"ID", 1}, CopyCase {"", 2}));

TEST_F(PickList, OkInAMultiSelectListReturnsTheHighlightedRow)
{
    TfrmlstStok list(true, "ID");
    ShowActive(&list);
    SearchFor(list, "STOKADI", "köfte");
    // ClickRow makes row 2 current. OK then returns that row and accepts the dialog, although
    // nothing had been copied before.
    ClickRow(list, 2);
    const QString chosen = list.srcList->field(2, "ID").asString();
    list.btnOk->click();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    ASSERT_EQ(list.SubListCount(), 1);
    EXPECT_EQ(list.SubListField(0, "ID").asString(), chosen);
}

TEST_F(PickList, OkFillsTheCallersEditsAndLeavesTheCursorOnTheChosenRow)
{
    QLineEdit id;
    QLineEdit name;
    TfrmlstStok list;
    // SetParameters binds the two edits to fields; on a choice the list writes the chosen row's ID
    // and STOKADI into them.
    list.SetParameters(&id, "ID", &name, "STOKADI");
    ShowActive(&list);
    SearchFor(list, "STOKADI", "kebap");
    list.grdList->setFocus();
    // Down moves to row 1 of the "kebap" results, and Enter in a single-choice list then chooses
    // that row and closes.
    QTest::keyClick(list.grdList, Qt::Key_Down);
    const QString expected = list.srcList->field(1, "STOKADI").asString();
    QTest::keyClick(list.grdList, Qt::Key_Return);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(name.text(), expected);
    // id is compared with spList's cursor rather than with row 1, which also checks that the
    // cursor stayed on the chosen row.
    EXPECT_EQ(id.text(), list.spList.fieldByName("ID").asString());
    EXPECT_EQ(list.spList.fieldByName("STOKADI").asString(), expected);
    EXPECT_EQ(list.SubListCount(), 1);
}

TEST_F(PickList, DoubleClickChoosesInASingleChoiceList)
{
    TfrmlstStok list;
    ShowActive(&list);
    SearchFor(list, "STOKADI", "künefe");
    const QRect cell = list.grdList->visualRect(list.srcList->index(0, 0));
    // The plain click makes the cell current, and the double click then chooses it. "601" is the
    // BARKOD expected for row 0 of the "künefe" results.
    QTest::mouseClick(list.grdList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list.grdList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(list.result(), QDialog::Accepted);
    ASSERT_EQ(list.SubListCount(), 1);
    EXPECT_EQ(list.SubListField(0, "BARKOD").asString(), "601");
}

TEST_F(PickList, EscapeClosesWithoutAChoice)
{
    TfrmlstStok list;
    ShowActive(&list);
    // Escape in a filter edit is enough to reject the form; focus does not need to be on the grid.
    QTest::keyClick(list.FilterEdit("STOKADI"), Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.result(), QDialog::Rejected);
}

TEST_F(PickList, UpOnTheFirstRowGoesBackToTheFirstFilter)
{
    TfrmlstStok list;
    ShowActive(&list);
    list.grdList->setFocus();
    QTest::keyClick(list.grdList, Qt::Key_Down);
    // On row 1, Up only moves to row 0 and the grid keeps focus. The second Up, pressed on the
    // first row, hands focus to the first filter edit.
    QTest::keyClick(list.grdList, Qt::Key_Up);
    EXPECT_TRUE(list.grdList->hasFocus());
    QTest::keyClick(list.grdList, Qt::Key_Up);
    EXPECT_TRUE(list.FilterEdit("STOKADI")->hasFocus());
}

TEST_F(PickList, PresetFilterSearchesAtOnce)
{
    // The last two arguments preset a filter field and its text. The form searches with them as
    // soon as it shows, so no Return is needed and the first-open limit does not apply.
    TfrmlstStok list(false, "", "BARKOD", "8699999002014");
    ShowActive(&list);
    EXPECT_EQ(list.FilterEdit("BARKOD")->text(), "8699999002014");
    ASSERT_EQ(list.spList.recordCount(), 1);
    EXPECT_EQ(list.spList.fieldByName("STOKADI").asString(), "Su 0,5 L");
    EXPECT_EQ(list.spList.fieldByName("BARKOD").asString(), "8699999002014");
}

TEST_F(PickList, CriteriaAreKeptOnlyWhenTheBoxIsTicked)
{
    {
        TfrmlstStok list;
        ShowActive(&list);
        // With chkIsCriterSave ticked before OK, by the time the form is gone the ini section
        // holds KRITERKAYIT=1 and the filter text.
        list.chkIsCriterSave->setChecked(true);
        SearchFor(list, "STOKADI", "köfte");
        list.btnOk->click();
    }
    EXPECT_EQ(IniRead(ini(), "frmlstStok_Kriter", "KRITERKAYIT"), "1");
    EXPECT_EQ(IniRead(ini(), "frmlstStok_Kriter", "STOKADI"), "köfte");
    {
        // A new form reads the section back: the box is ticked, and the text is restored and
        // searched, so 4 köfte rows come back instead of the first-open 50.
        TfrmlstStok list;
        ShowActive(&list);
        EXPECT_TRUE(list.chkIsCriterSave->isChecked());
        EXPECT_EQ(list.FilterEdit("STOKADI")->text(), "köfte");
        EXPECT_EQ(list.spList.recordCount(), 4) << "the restored filter was searched";
        // Unticking before OK writes 0 and blanks the saved text, so the next form starts without
        // criteria.
        list.chkIsCriterSave->setChecked(false);
        list.btnOk->click();
    }
    EXPECT_EQ(IniRead(ini(), "frmlstStok_Kriter", "KRITERKAYIT"), "0");
    EXPECT_EQ(IniRead(ini(), "frmlstStok_Kriter", "STOKADI"), "");
}

TEST_F(PickList, KeyboardSwitchFollowsAndWritesTheSetting)
{
    // HIDE=1 starts the form with the touch keyboard hidden. Each press of btnKeyboard flips it,
    // switches the caption to the opposite action and writes the new state at once.
    IniWrite(ini(), "KEYBOARD", "HIDE", "1");
    TfrmlstStok list;
    ShowActive(&list);
    EXPECT_FALSE(list.TouchKeyboard1->isVisible());
    EXPECT_EQ(list.btnKeyboard->text(), "Klavye Göster");

    list.btnKeyboard->click();
    EXPECT_TRUE(list.TouchKeyboard1->isVisible());
    EXPECT_EQ(list.btnKeyboard->text(), "Klavye Gizle");
    EXPECT_EQ(IniRead(ini(), "KEYBOARD", "HIDE"), "0");

    list.btnKeyboard->click();
    EXPECT_FALSE(list.TouchKeyboard1->isVisible());
    EXPECT_EQ(IniRead(ini(), "KEYBOARD", "HIDE"), "1");
}

TEST_F(PickList, TouchKeyboardTypesIntoTheFilterAndSearches)
{
    TfrmlstStok list;
    ShowActive(&list);
    list.FilterEdit("STOKADI")->setFocus();
    // Keys are found by their captions. Ş, İ, Ş, ENTER types ŞİŞ into the focused filter and
    // searches, giving the same four names as the ŞİŞ case of TurkishFilter.
    for (const char* key : {"Ş", "İ", "Ş", "ENTER"})
        list.TouchKeyboard1->Key(QString::fromUtf8(key))->click();
    EXPECT_EQ(Column(list, "STOKADI"), (std::set<QString> {"Şiş Köfte", "Tavuk Şiş", "Kuzu Şiş", "Bahşiş"}));
}

TEST_F(PickList, ProductListOffersTheProductsOfAChoiceButton)
{
    TfrmlstStok list;
    list.AdisyonDetayID = 31;  // "KEBAPLAR" of the demo menu
    ShowActive(&list);
    SearchFor(list, "STOKADI", "");
    EXPECT_EQ(
        Column(list, "STOKADI"),
        (std::set<QString> {"Adana Kebap", "Urfa Kebap", "İskender Kebap", "Izgara Köfte", "Tavuk Şiş", "Kuzu Şiş"}));
    // The value set before show travels as @ADISYONDETAYID and narrows the blank search to the six
    // products of that button.
    EXPECT_EQ(list.spList.paramByName("@ADISYONDETAYID").value().toInt(), 31);
}

// Qt's style sheet forgets a widget when the widget says it is gone. A closed list whose column
// header went without a word left the header in the sheet's tables, and the next change of the
// skin restyled the header after its end.
TEST_F(PickList, AClosedListLeavesNothingForAChangeOfSkinToRestyle)
{
    bool headerGone = false;
    {
        TfrmlstStok list;
        ShowActive(&list);
        // The lambda sets the flag when the header is destroyed; inside the block that can happen
        // only as the list goes with it.
        QObject::connect(list.grdList->horizontalHeader(), &QObject::destroyed, [&headerGone] { headerGone = true; });
    }
    EXPECT_TRUE(headerGone);

    // With the list gone, two skin loads restyle whatever the style sheet still tracks, and both
    // must report success.
    EXPECT_TRUE(LoadTouchSkin(TouchSkin::StartUp));
    EXPECT_TRUE(LoadTouchSkin());
}

// ---- sub list: dragging, stopping a copy, deleting ------------------------------------------

// A drop on the sub list, delivered as the platform delivers one: enter, move, drop.
bool DropOnSubList(TfrmlstMain& list, const QMimeData& data)
{
    // The events go to the viewport, which is where an item view takes drags.
    QWidget* target = list.grdSubList->viewport();
    const QPoint at = target->rect().center();
    // Each event is built on the stack with CopyAction and sent synchronously, so its isAccepted
    // can be read straight afterwards.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The drop counts only if all three steps were accepted; a view that refuses at enter makes
    // the whole drop false.
    return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

TEST_F(PickList, RowsDraggedOntoTheSubListAreCopied)
{
    TfrmlstStok list(true, "ID");
    ShowActive(&list);
    SearchFor(list, "STOKADI", "köfte");
    // Rows 1 and 2 are selected across every column, so the mime data carries whole rows.
    list.grdList->selectionModel()->select(
        QItemSelection(list.srcList->index(1, 0), list.srcList->index(2, list.srcList->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    // mimeData returns a new object the caller owns; unique_ptr frees it when the test ends.
    const std::unique_ptr<QMimeData> dragged(list.srcList->mimeData(list.grdList->selectionModel()->selectedIndexes()));
    ASSERT_TRUE(dragged);

    EXPECT_TRUE(DropOnSubList(list, *dragged));
    ASSERT_EQ(list.SubListCount(), 2);
    // The sub list keeps the dragged order: row 1 first, then row 2.
    EXPECT_EQ(list.SubListField(0, "ID").asString(), list.srcList->field(1, "ID").asString());
    EXPECT_EQ(list.SubListField(1, "ID").asString(), list.srcList->field(2, "ID").asString());
    EXPECT_EQ(list.srcSubList->rowCount(), 2);
}

TEST_F(PickList, TheSubListRefusesDragsThatAreNotRowsOfItsGrid)
{
    TfrmlstStok list(true, "ID");
    // A second list of the same class makes rows in the same format, so this checks that the sub
    // list tells its own grid's rows from another list's.
    TfrmlstStok other(true, "ID");
    ShowActive(&list);
    other.show();
    list.grdList->selectAll();
    other.grdList->selectAll();
    QMimeData text;
    text.setText("8699999008231");
    const std::unique_ptr<QMimeData> otherRows(
        other.srcList->mimeData(other.grdList->selectionModel()->selectedIndexes()));

    // Plain text, even a barcode, is refused, and so are the other list's rows; the sub list stays
    // empty.
    EXPECT_FALSE(DropOnSubList(list, text));
    EXPECT_FALSE(DropOnSubList(list, *otherRows));
    EXPECT_EQ(list.SubListCount(), 0);
}

// stopped says whether the sub list must end at the count copied when Escape came.
struct StopCase {
    const char* answer;  // to "Aktarım durdurulsun mu ?"
    bool stopped;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.answer; }

class EscapeDuringCopy : public PickList, public ::testing::WithParamInterface<StopCase> { };

// Products enough that choosing them all copies them into the sub list in several batches, the
// event loop running between them; the number of products then.
int AddProductsForBatches()
{
    // The 400 IDs run from 900001 to 900400 and differ from each other, so an ID index keeps every
    // one of them.
    constexpr int ExtraProducts = 400;
    dmdPrj->connDB.executeScript(
        QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                       " INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV)"
                       " SELECT 900000 + I, 'TOPLU' || I, 'Toplu Ürün ' || I, 10 FROM N;")
            .arg(ExtraProducts));
    return DemoProductCount + ExtraProducts;
}

// The copy lets the event loop run after every few hundred rows; an Escape pressed then asks
// whether to stop instead of closing the list.
TEST_P(EscapeDuringCopy, AsksAndStopsOrGoesOn)
{
    const int all = AddProductsForBatches();
    TfrmlstStok list(true, "ID");
    ShowActive(&list);
    SearchFor(list, "STOKADI", "");

    // The stop question is answered with "Evet" or "Hayır", as the case says.
    ModalAnswerer answer(GetParam().answer);
    int copiedAtEscape = -1;
    // A zero timer fires only once the event loop runs, which during the copy happens between
    // batches. The count read then is what a stop must leave.
    QTimer::singleShot(0, &list, [&] {
        copiedAtEscape = list.SubListCount();
        QWidget* focused = QApplication::focusWidget();
        // The key goes to the focused widget, as a real key would, and falls back to the form
        // itself when nothing has focus.
        QTest::keyClick(focused ? focused : &list, Qt::Key_Escape);
    });
    // The checks below expect click() to return only after the copy has ended, stopped or not,
    // with the question answered once.
    list.btnSelectAll->click();

    ASSERT_EQ(answer.answered(), 1);
    EXPECT_TRUE(answer.seenTexts().first().contains("Aktarım durdurulsun mu ?"));
    EXPECT_GT(copiedAtEscape, 0) << "the key came while the copy ran";
    // With "Evet" the rows copied before the key stay and no more are added; with "Hayır" the copy
    // goes on to every product.
    EXPECT_EQ(list.SubListCount(), GetParam().stopped ? copiedAtEscape : all);
    EXPECT_EQ(list.srcSubList->rowCount(), list.SubListCount());
    EXPECT_TRUE(list.isVisible()) << "Escape during a copy does not close the list";
    // Either way the grid and bottom panel must be enabled again and the progress bar back at 0.
    EXPECT_TRUE(list.grdList->isEnabled());
    EXPECT_TRUE(list.pnlBottom->isEnabled());
    EXPECT_EQ(list.pBar->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answer, EscapeDuringCopy,
                         ::testing::Values(StopCase {"Evet", true}, StopCase {"Hayır", false}));

// A search typed while the chosen rows are being copied would put other rows under the copy's
// feet: it finishes with the rows that were chosen, every one of them.
TEST_F(PickList, ASearchTypedDuringACopyWaitsForIt)
{
    const int all = AddProductsForBatches();
    TfrmlstStok list(true, "ID");
    ShowActive(&list);
    SearchFor(list, "STOKADI", "");

    int copiedAtTyping = -1;
    // Between batches the timer clicks the filter and types "Toplu*" with Return; the form must
    // hold that search until the copy is done.
    QTimer::singleShot(0, &list, [&] {
        copiedAtTyping = list.SubListCount();
        QLineEdit* filter = list.FilterEdit("STOKADI");
        QTest::mouseClick(filter, Qt::LeftButton);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : &list, "Toplu*");
        QTest::keyClick(focused ? focused : &list, Qt::Key_Return);
    });
    list.btnSelectAll->click();

    EXPECT_GT(copiedAtTyping, 0) << "the keys came while the copy ran";
    // Every row arrives, each ID once, so the grid was not searched again under the copy.
    EXPECT_EQ(list.SubListCount(), all);
    std::set<QString> ids;
    for (int row = 0; row < list.SubListCount(); ++row)
        ids.insert(list.SubListField(row, "ID").asString());
    EXPECT_EQ(int(ids.size()), all);
    // pnlTop must be enabled again once the copy has ended.
    EXPECT_TRUE(list.pnlTop->isEnabled());
}

// act removes rows from a sub list holding the four köfte rows; name labels the case in test
// names.
struct SubListDeleteCase {
    const char* name;
    std::function<void(TfrmlstMain&)> act;
    std::vector<int> left;  // positions (in the copied order) of the rows that stay
};

void PrintTo(const SubListDeleteCase& c, std::ostream* os) { *os << c.name; }

class SubListDelete : public PickList, public ::testing::WithParamInterface<SubListDeleteCase> { };

// Whatever removes rows from the sub list, a removed row can be chosen again although the list
// has an index field: the index must forget it.
TEST_P(SubListDelete, RemovesTheRowsAndTheyCanBeChosenAgain)
{
    TfrmlstStok list(true, "ID");
    ShowActive(&list);
    SearchFor(list, "STOKADI", "köfte");
    list.grdList->selectAll();
    list.grdList->setFocus();
    // Enter with every row selected copies all four köfte rows at once.
    QTest::keyClick(list.grdList, Qt::Key_Return);
    ASSERT_EQ(list.SubListCount(), 4);
    std::vector<QString> copied;
    // The copied IDs are kept in sub-list order, so the positions in "left" can be turned back
    // into IDs.
    for (int row = 0; row < 4; ++row)
        copied.push_back(list.SubListField(row, "ID").asString());

    GetParam().act(list);

    std::vector<QString> left;
    for (int row = 0; row < list.SubListCount(); ++row)
        left.push_back(list.SubListField(row, "ID").asString());
    std::vector<QString> expected;
    for (const int position : GetParam().left)
        expected.push_back(copied[size_t(position)]);
    EXPECT_EQ(left, expected);
    EXPECT_EQ(list.srcSubList->rowCount(), list.SubListCount());

    // Choosing the same four again checks that the index forgot the removed IDs and still knows
    // the kept ones.
    list.grdList->selectAll();
    list.grdList->setFocus();
    QTest::keyClick(list.grdList, Qt::Key_Return);
    EXPECT_EQ(list.SubListCount(), 4) << "the removed rows came back, the kept ones not twice";
}

// A click and then a double click on column 0 of a sub-list row; the first case expects this to
// remove the row.
void DoubleClickSubListRow(TfrmlstMain& list, int row)
{
    const QRect cell = list.grdSubList->visualRect(list.srcSubList->index(row, 0));
    QTest::mouseClick(list.grdSubList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list.grdSubList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The last argument names each test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Way, SubListDelete,
    ::testing::Values(
        SubListDeleteCase {"DoubleClick", [](TfrmlstMain& list) { DoubleClickSubListRow(list, 1); }, {0, 2, 3}},
        SubListDeleteCase {"DeleteKey",
                           [](TfrmlstMain& list) {
                               // Rows 1 and 2 are selected whole, and Delete removes both, leaving
                               // positions 0 and 3.
                               list.grdSubList->selectionModel()->select(
                                   QItemSelection(list.srcSubList->index(1, 0), list.srcSubList->index(2, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                               list.grdSubList->setFocus();
                               QTest::keyClick(list.grdSubList, Qt::Key_Delete);
                           },
                           {0, 3}},
        SubListDeleteCase {"ClearAll", [](TfrmlstMain& list) { list.btnDeleteAll->click(); }, {}}),
    [](const ::testing::TestParamInfo<SubListDeleteCase>& info) { return std::string(info.param.name); });

// ---- every list on the demo branch -----------------------------------------------------------

struct ListCase {
    const char* name;
    // make builds a fresh form each time, so every test owns its list. caption is the expected
    // UTF-8 window title.
    std::function<std::unique_ptr<TfrmlstMain>()> make;
    const char* caption;
    int rows;  // after a search with every filter blank
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Turns a list class into a factory that returns it as the base TfrmlstMain, so one table can hold
// every kind of list.
template <typename List> std::unique_ptr<TfrmlstMain> Make() { return std::make_unique<List>(); }

class EveryList : public PickList, public ::testing::WithParamInterface<ListCase> { };

// Each list opens on its procedure without a message, every column it shows is a field of the
// procedure's rows, and a blank search lists what the demo branch holds.
TEST_P(EveryList, OpensAndSearchesOnTheDemoBranch)
{
    const ListCase& c = GetParam();
    // Any message box is answered so that a failing procedure cannot block. The test then demands
    // that none came, printing their texts joined by "|" if any did.
    ModalAnswerer answer("Tamam");
    const std::unique_ptr<TfrmlstMain> list = c.make();
    ShowActive(list.get());
    EXPECT_EQ(list->windowTitle(), QString::fromUtf8(c.caption));
    ASSERT_FALSE(list->FilterEdits().isEmpty());
    // Each list is searched through its first filter edit with blank text, so no filter narrows
    // the rows.
    SearchFor(*list, list->FilterEdits().first()->objectName(), "");

    EXPECT_EQ(answer.answered(), 0) << answer.seenTexts().join('|').toStdString();
    EXPECT_EQ(list->srcList->rowCount(), c.rows);
    EXPECT_EQ(list->StatusText(1), QString::number(c.rows));
    // Columns with an empty FieldName are skipped. Every other column must find its field among
    // the procedure's fields; a fieldIndex below 0 means it is missing.
    for (int column = 0; column < list->srcList->columnCount(); ++column) {
        const TListColumn& shown = list->srcList->columns()[size_t(column)];
        if (!shown.FieldName.isEmpty()) {
            EXPECT_GE(list->srcList->fieldIndex(column), 0) << shown.FieldName.toStdString();
        }
    }
}

// Shared by EveryList and GridLook; the row counts are those of the demo branch.
const ListCase DemoLists[] = {
    {"Stok", Make<TfrmlstStok>, "Stok Listesi", DemoProductCount},
    {"CariDokunmatik", Make<TfrmlstCariDokunmatik>, "Cari Listesi", 22},
    {"Fis", Make<TfrmlstFis>, "Fiş Listesi", 14},
    {"Rezervasyon", Make<TfrmlstRezervasyon>, "Rezervasyon Listesi", 4},
    {"UrunTakip", Make<TfrmlstUrunTakip>, "Ürün Takip Listesi", 3},
    {"Bekletme", Make<TfrmlstBekletme>, "Bekletme Listesi", 2},
    {"OzelKodStok", Make<TfrmlstOzelKodStok>, "Özel Kod Listesi - Stok", 7},
    {"GrupStok", Make<TfrmlstGrupStok>, "Stok Grup Listesi", 8},
    {"PosKrediTip", Make<TfrmlstPosKrediTip>, "Pos Kredi Tip Listesi", 8},
};

// gtest test names take only letters, digits and underscores, so the plain name field is used.
std::string ListCaseName(const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Demo, EveryList, ::testing::ValuesIn(DemoLists), ListCaseName);

// Pixels where two pictures differ (all of them when their sizes differ).
qsizetype DifferingPixels(const QImage& a, const QImage& b)
{
    // Different sizes count as every pixel differing, taking the larger area, so a size change can
    // never pass as zero. For example, 100x20 against 100x21 gives 2100.
    if (a.size() != b.size())
        return qsizetype(std::max(a.width() * a.height(), b.width() * b.height()));
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

class GridLook : public PickList, public ::testing::WithParamInterface<ListCase> { };

// The grid lays its cells out faster than the style's item painting, but they look the same:
// plain and right-aligned text, text cut short, the chosen row, the cell with the focus frame,
// and the ticks and colours of a list's own.
TEST_P(GridLook, CellsLookAsTheStylePaintsThem)
{
    ModalAnswerer answer("Tamam");
    const std::unique_ptr<TfrmlstMain> list = GetParam().make();
    ShowActive(list.get());
    SearchFor(*list, list->FilterEdits().first()->objectName(), "");
    ASSERT_GT(list->srcList->rowCount(), 1);
    // Focus on the grid and a Down press make row 1 current, so the shot holds the current row's
    // look and its focus frame.
    list->grdList->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list->grdList, Qt::Key_Down);
    ASSERT_EQ(list->grdList->currentIndex().row(), 1);
    // This first grab is painted with the grid's own delegate.
    const QImage painted = list->grdList->viewport()->grab().toImage();

    // A plain QStyledItemDelegate, owned by the grid, takes its place, and the same viewport
    // grabbed again must match pixel for pixel.
    list->grdList->setItemDelegate(new QStyledItemDelegate(list->grdList));
    EXPECT_EQ(DifferingPixels(painted, list->grdList->viewport()->grab().toImage()), 0);
}

// The grid's scroll bar is painted a band of rows at a time, so that no fill of it goes to
// other threads, but it looks the same: its groove, its arrows and its handle, at the top and
// further down the list.
TEST_P(GridLook, ScrollBarLooksAsTheStylePaintsIt)
{
    ModalAnswerer answer("Tamam");
    const std::unique_ptr<TfrmlstMain> list = GetParam().make();
    ShowActive(list.get());
    SearchFor(*list, list->FilterEdits().first()->objectName(), "");
    QScrollBar* bar = list->grdList->verticalScrollBar();
    ASSERT_GE(bar->height(), 96) << "the bar must be as tall as the fills that went to other threads";
    const QImage atTop = bar->grab().toImage();
    // Half of maximum puts the handle away from both ends, which is the second position compared.
    bar->setValue(bar->maximum() / 2);
    const QImage further = bar->grab().toImage();

    // setStyle(nullptr) returns the bar to the application's style for the reference pictures, and
    // both positions are grabbed again and compared.
    bar->setStyle(nullptr);
    bar->setValue(0);
    EXPECT_EQ(DifferingPixels(atTop, bar->grab().toImage()), 0);
    bar->setValue(bar->maximum() / 2);
    EXPECT_EQ(DifferingPixels(further, bar->grab().toImage()), 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, GridLook, ::testing::ValuesIn(DemoLists), ListCaseName);

TEST_F(PickList, ProductCheckListShowsTheLinesOfTheCurrentReceipt)
{
    TfrmlstUrunTakip list;
    ShowActive(&list);
    // A blank search by customer name lists every row of the list.
    SearchFor(list, "CARIADI", "");
    ASSERT_EQ(Column(list, "CARIADI"), (std::set<QString> {"Ahmet Öğüt", "Zeynep Çelik", "Ümit İnce"}));
    EXPECT_EQ(list.srcList->field(0, "CARIADI").asString(), "Ümit İnce") << "newest first";
    // The detail source follows the current row, row 0 after the search, and shows its 2 lines.
    EXPECT_EQ(list.spDetay->source->rowCount(), 2);
    // Clicking row 1 reloads the detail for that row.
    ClickRow(list, 1);
    ASSERT_EQ(list.spDetay->source->rowCount(), 4);  // 80013: two loaves on two lines, a cacık, a juice
    EXPECT_EQ(list.spDetay->source->field(3, "STOKADI").asString(), "Vişne Suyu");
    // A search that finds nothing leaves no current row and empties the detail too.
    SearchFor(list, "TELEFON", "yok");
    EXPECT_EQ(list.spDetay->source->rowCount(), 0) << "no current row, no detail";
}

TEST_F(PickList, GroupAndPaymentTypeListsFilterByTheirColumns)
{
    TfrmlstGrupStok groups;
    ShowActive(&groups);
    SearchFor(groups, "GRUPADI", "içecek");
    EXPECT_EQ(Column(groups, "GRUPADI"), (std::set<QString> {"Sıcak İçecekler", "Soğuk İçecekler"}));

    TfrmlstPosKrediTip types;
    ShowActive(&types);
    SearchFor(types, "ACIKLAMA", "kart");
    EXPECT_EQ(Column(types, "ACIKLAMA"), (std::set<QString> {"BANKA KARTI", "KREDİ KARTI", "YEMEK KARTI"}));
    // The ACIKLAMA filter is cleared first, since every filter edit joins a search and "kart"
    // would still narrow it.
    types.FilterEdit("ACIKLAMA")->clear();
    SearchFor(types, "KREDINO", "0");
    EXPECT_EQ(Column(types, "ACIKLAMA"), std::set<QString> {"NAKİT"}) << "cash is payment type 0";
}

// ---- customer list ---------------------------------------------------------------------------

struct FocusCase {
    // The setting value written before the list opens, and the objectName of the widget expected
    // to hold focus then.
    const char* hizliSatisCariKodu;
    const char* focused;
};

void PrintTo(const FocusCase& c, std::ostream* os)
{
    *os << "HIZLISATISCARIKODU " << CaseNames::Quoted {c.hizliSatisCariKodu};
}

class CustomerFocus : public PickList, public ::testing::WithParamInterface<FocusCase> { };

TEST_P(CustomerFocus, FollowsTheQuickSaleSetting)
{
    // The setting lives in the database, so it is written before the list is built.
    setDbSetting("HIZLISATISCARIKODU", GetParam().hizliSatisCariKodu);
    TfrmlstCariDokunmatik list;
    ShowActive(&list);
    // Focus may arrive only after show, so the test waits until some widget has it.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(Setting, CustomerFocus,
                         ::testing::Values(FocusCase {"1", "CARIKODU"}, FocusCase {"0", "CARIADI"}));

TEST_F(PickList, CustomerListMarksDebtsAndEInvoiceCustomers)
{
    TfrmlstCariDokunmatik list;
    ShowActive(&list);
    SearchFor(list, "CARIADI", "");
    // Column 5 is the balance column, the only one whose text colour is checked.
    const int bakiye = 5;
    int checked = 0;
    for (int row = 0; row < list.srcList->rowCount(); ++row) {
        const QString kodu = list.srcList->field(row, "CARIKODU").asString();
        // The background is read on column 0 only and taken as the row's colour.
        const QVariant background = list.srcList->index(row, 0).data(Qt::BackgroundRole);
        const QVariant foreground = list.srcList->index(row, bakiye).data(Qt::ForegroundRole);
        if (kodu == "C0806") {  // paid in advance: a negative balance
            EXPECT_EQ(foreground.value<QColor>(), QColor(Qt::red));
            EXPECT_FALSE(background.isValid());
            ++checked;
        } else if (kodu == "C0808" || kodu == "C0005") {  // registered for e-invoices
            EXPECT_EQ(background.value<QColor>(), QColor(255, 217, 179));
            EXPECT_FALSE(foreground.isValid());
            ++checked;
        } else if (kodu == "C0002") {  // owes money: not red
            EXPECT_FALSE(foreground.isValid());
            EXPECT_FALSE(background.isValid());
            ++checked;
        }
    }
    // All four named customers must have been met, so a missing row fails here rather than passing
    // unchecked.
    EXPECT_EQ(checked, 4);
}

TEST_F(PickList, GroupColumnCanShowASpecialCodeList)
{
    TfrmlstCariDokunmatik list;
    ShowActive(&list);
    // Index 2 of cbxGrupTipi turns the group column into ÖZEL KOD 2, and the GRUPADI filter then
    // searches that code.
    list.cbxGrupTipi->setCurrentIndex(2);
    EXPECT_EQ(list.srcList->headerData(3, Qt::Horizontal).toString(), "ÖZEL KOD 2");
    SearchFor(list, "CARIKODU", "C0801");
    ASSERT_EQ(list.spList.recordCount(), 1);
    EXPECT_EQ(list.spList.fieldByName("GRUPADI").asString(), "KADIKÖY");
    // The code filter is cleared first, since every filter edit joins a search.
    list.FilterEdit("CARIKODU")->clear();
    SearchFor(list, "GRUPADI", "şişli");
    EXPECT_EQ(Column(list, "CARIKODU"), (std::set<QString> {"C0804", "C0807", "C0810"}));
}

TEST_F(PickList, SpecialCodePanelFiltersByTheTypedCode)
{
    TfrmlstCariDokunmatik list;
    ShowActive(&list);
    // F10 in a filter edit opens pnlOzelKod; btnFilter then searches by its codes and hides the
    // panel.
    QTest::keyClick(list.FilterEdit("CARIADI"), Qt::Key_F10);
    EXPECT_TRUE(list.pnlOzelKod->isVisible());
    EXPECT_EQ(list.lblOzelKod[0]->text(), "ÖZEL KOD 1");
    list.edtOzelKod[0]->setText("düzenli");
    list.btnFilter->click();
    EXPECT_FALSE(list.pnlOzelKod->isVisible());
    EXPECT_EQ(Column(list, "CARIKODU"), (std::set<QString> {"C0801", "C0804"}));
    // btnFilterClear empties the code edits and searches again, so more than the two filtered
    // customers come back.
    list.btnFilterClear->click();
    EXPECT_TRUE(list.edtOzelKod[0]->text().isEmpty());
    EXPECT_GT(list.spList.recordCount(), 2);
}

// ---- receipt list ----------------------------------------------------------------------------

class ReceiptList : public PickList {
protected:
    // Clicks a row's tick cell; the tests expect this to toggle the tick without moving the
    // current row.
    void clickTick(TfrmlstFis& list, int row)
    {
        const QRect cell = list.grdList->visualRect(list.srcList->index(row, TfrmlstFis::colCheck));
        QTest::mouseClick(list.grdList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Row of the receipt with that ID among the rows read so far, or -1.
    static int rowOf(const TfrmlstFis& list, int id)
    {
        for (int row = 0; row < list.srcList->rowCount(); ++row)
            if (list.srcList->field(row, "ID").asInteger() == id)
                return row;
        return -1;
    }
};

TEST_F(ReceiptList, TicksAddUpTheUnpaidReceiptsOfTheCustomer)
{
    TfrmlstFis list;
    // Set before show, FisListeCariKodu makes this a customer's receipt list with ticks and a
    // total, listing only unpaid receipts until chkOdenmeyenler is clicked.
    list.FisListeCariKodu = "C0801";
    ShowActive(&list);
    EXPECT_EQ(list.lblBelgeTotal->text(), "Seçilen Belge Tutarı = 0.00 TL");
    ASSERT_EQ(list.spList.recordCount(), 2) << "unpaid ones only";
    const int first = rowOf(list, 80001);  // 12,50
    const int second = rowOf(list, 80002);  // 7,50
    const int current = list.grdList->currentIndex().row();

    clickTick(list, first);
    clickTick(list, second);
    // 12,50 + 7,50 = 20: each tick adds its receipt's amount to SecilenFisTutari.
    EXPECT_EQ(list.SecilenFisTutari, Currency::fromString("20"));
    EXPECT_EQ(list.lblBelgeTotal->text(), "Seçilen Belge Tutarı = 20,00 TL");
    EXPECT_EQ(list.grdList->currentIndex().row(), current) << "a tick does not move the cursor";
    EXPECT_EQ(list.srcList->index(first, TfrmlstFis::colCheck).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Unticking 80001 takes its 12,50 off and leaves 7,50, with only 80002 marked true.
    clickTick(list, first);
    EXPECT_EQ(list.SecilenFisTutari, Currency::fromString("7,5"));
    EXPECT_EQ(list.SecilenFisler.value(80001), false);
    EXPECT_EQ(list.SecilenFisler.value(80002), true);
}

TEST_F(ReceiptList, APaidReceiptNeverCounts)
{
    TfrmlstFis list;
    list.FisListeCariKodu = "C0801";
    ShowActive(&list);
    // Clicking chkOdenmeyenler lets paid receipts in too, so the paid 80003 joins as a third row.
    list.chkOdenmeyenler->click();
    ASSERT_EQ(list.spList.recordCount(), 3);
    const int paid = rowOf(list, 80003);
    // A paid row is painted PaidColor, and ticking it adds nothing.
    EXPECT_EQ(list.srcList->index(paid, 1).data(Qt::BackgroundRole).value<QColor>(), TfrmlstFis::PaidColor);
    clickTick(list, paid);
    EXPECT_EQ(list.SecilenFisTutari, Currency());
    // value(80003, true) gives true when the ID is absent, so false here means the receipt is in
    // the map and marked false.
    EXPECT_EQ(list.SecilenFisler.value(80003, true), false);
}

TEST_F(ReceiptList, SelectAllTwiceReturnsTheTotal)
{
    TfrmlstFis list;
    list.FisListeCariKodu = "C0802";
    ShowActive(&list);
    // The first click ticks every receipt of C0802, 645 in all; the second unticks them all again.
    list.btnAllSelect->click();
    EXPECT_EQ(list.SecilenFisTutari, Currency::fromString("645"));
    list.btnAllSelect->click();
    EXPECT_EQ(list.SecilenFisTutari, Currency());
    EXPECT_EQ(list.lblBelgeTotal->text(), "Seçilen Belge Tutarı = 0,00 TL");
}

// Ticking every receipt ticks those not yet read as well.
TEST_F(ReceiptList, SelectAllTicksReceiptsBeyondTheFirstPage)
{
    // 150 unpaid receipts of 2 each for C0809, more than the first page, as the ASSERT below makes
    // sure.
    constexpr int Receipts = 150;
    dmdPrj->connDB.executeScript(
        QStringLiteral(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
            " INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, CARIKODU, CARIADI, ODENDI)"
            " SELECT 90000 + I, 1, 'T' || I, '2024-12-01 10:00:00.000', 0, 2, 'C0809', 'Toplu Cari', 0 FROM N;")
            .arg(Receipts));
    TfrmlstFis list;
    list.FisListeCariKodu = "C0809";
    ShowActive(&list);
    SearchFor(list, "BELGEKODU", "");
    ASSERT_LT(list.srcList->rowCount(), Receipts);
    list.btnAllSelect->click();
    // All 150 count, 300 in total, and SecilenFisler holds 150 true entries, although fewer rows
    // were read.
    EXPECT_EQ(list.SecilenFisTutari, Currency::fromString(QString::number(2 * Receipts)));
    EXPECT_EQ(int(std::count(list.SecilenFisler.cbegin(), list.SecilenFisler.cend(), true)), Receipts);
}

// ok picks the closing button; receipts and total are what SecilenFisler and SecilenFisTutari must
// hold afterwards.
struct CloseCase {
    bool ok;
    int receipts;
    const char* total;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << (c.ok ? "closed with OK" : "closed with Cancel"); }

class ReceiptListClose : public ReceiptList, public ::testing::WithParamInterface<CloseCase> { };

// A cancelled choice must never reach a collection: only OK leaves the ticks and their total.
TEST_P(ReceiptListClose, LeavesTheChoiceOnlyOnOk)
{
    TfrmlstFis list;
    list.FisListeCariKodu = "C0801";
    ShowActive(&list);
    list.btnAllSelect->click();
    (GetParam().ok ? list.btnOk : list.btnCancel)->click();
    EXPECT_EQ(int(std::count(list.SecilenFisler.cbegin(), list.SecilenFisler.cend(), true)), GetParam().receipts);
    EXPECT_EQ(list.SecilenFisTutari, Currency::fromString(GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(Close, ReceiptListClose,
                         ::testing::Values(CloseCase {true, 2, "20"}, CloseCase {false, 0, "0"}));

TEST_F(ReceiptList, PlainListTakesTypedFiltersAndShowsTheScreenLines)
{
    TfrmlstFis list;
    ShowActive(&list);
    // Without a customer the tick column is hidden and the unpaid box is not shown.
    EXPECT_TRUE(list.grdList->isColumnHidden(TfrmlstFis::colCheck));
    EXPECT_FALSE(list.chkOdenmeyenler->isVisible());
    SearchFor(list, "CARIADI", "gülşen");
    ASSERT_EQ(Column(list, "BELGEKODU"), (std::set<QString> {"000804", "000805"}));
    const int row = rowOf(list, 80004);
    ClickRow(list, row);
    // Receipt 80004 has 7 screen lines, and each ACIKLAMA holds the product name padded out,
    // followed by its amount.
    EXPECT_EQ(list.spDetay->source->rowCount(), 7);
    EXPECT_EQ(list.spDetay->source->field(0, "ACIKLAMA").asString(), "Şiş Köfte                 320,00");
}

// ---- other lists -----------------------------------------------------------------------------

struct ReservationCase {
    // The MasaID given to the list, and the customer names expected; with 0 every active demo
    // reservation comes back.
    int masaId;
    std::set<QString> customers;
};

void PrintTo(const ReservationCase& c, std::ostream* os) { *os << "table " << c.masaId; }

class ReservationList : public PickList, public ::testing::WithParamInterface<ReservationCase> { };

TEST_P(ReservationList, AsksForActiveReservationsOnly)
{
    TfrmlstRezervasyon list;
    list.MasaID = GetParam().masaId;
    ShowActive(&list);
    SearchFor(list, "MUSTERIADI", "");
    // @DURUM goes as 0 whatever the table, the state these tests take as active.
    EXPECT_EQ(list.spList.paramByName("@DURUM").value().toInt(), 0);
    EXPECT_EQ(Column(list, "MUSTERIADI"), GetParam().customers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReservationList,
    ::testing::Values(ReservationCase {0, {"Gülşen Ağaoğlu", "İlker Şahin", "Işıl Ünal", "Şirket Yemeği"}},
                      ReservationCase {3, {"Gülşen Ağaoğlu", "İlker Şahin"}}));

TEST_F(PickList, SpecialCodeListShowsOneListAndTheNextListShowsEvery)
{
    {
        TfrmlstOzelKodStok list;
        // OzelKodNo 2 limits the list to that one special code list.
        list.OzelKodNo = 2;
        ShowActive(&list);
        SearchFor(list, "OZELKOD", "");
        EXPECT_EQ(Column(list, "OZELKOD"), (std::set<QString> {"ÇOK SATAN", "YENİ ÜRÜN", "ŞEFİN ÖNERİSİ"}));
        // Cancel closes it, and the next form, built without OzelKodNo, must not keep the 2 of the
        // first.
        list.btnCancel->click();
    }
    TfrmlstOzelKodStok next;
    ShowActive(&next);
    SearchFor(next, "OZELKOD", "");
    EXPECT_GT(Column(next, "OZELKOD").size(), 3u) << "a list opened without a number shows every list";
}

TEST_F(PickList, ParkedReceiptDetailFollowsTheCurrentRow)
{
    TfrmlstBekletme list;
    ShowActive(&list);
    ASSERT_EQ(list.spList.recordCount(), 2);
    EXPECT_EQ(list.spDetay->source->rowCount(), 2);  // KART-0042, the newest
    list.grdList->setFocus();
    QTest::keyClick(list.grdList, Qt::Key_Down);
    // Down moves to the older parked receipt, and its ISLEMKODU and its 3 detail lines follow.
    EXPECT_EQ(list.spList.fieldByName("ISLEMKODU").asString(), "25012212300000000");
    ASSERT_EQ(list.spDetay->source->rowCount(), 3);
    EXPECT_EQ(list.spDetay->source->field(0, "STOKADI").asString(), "Şiş Köfte");
    SearchFor(list, "ISLEMKODU", "yok");
    EXPECT_EQ(list.spDetay->source->rowCount(), 0) << "no current row, no detail";
}

// Run only by the test below, in a process of its own whose screen is a till's: each filter
// edit of the touch customer list reads its whole caption, which is all that says what it finds.
TEST_F(PickList, DISABLED_TheCustomerFiltersReadWhole)
{
    TfrmlstCariDokunmatik list;
    ShowActive(&list);
    QApplication::processEvents();
    // The four customer filter edits; each one's placeholder must fit inside it.
    for (const char* field : {"CARIADI", "CARIKODU", "TIPADI", "TELEFON"}) {
        const QLineEdit* edit = list.FilterEdit(field);
        ASSERT_NE(edit, nullptr) << field;
        // The frame option is filled as QLineEdit fills its own, so subElementRect gives the same
        // text area the edit paints into.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        // A line edit keeps two pixels of its text area free on either side.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
        // The placeholder's advance in the edit's own font must fit the room that is left.
        EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(edit->placeholderText()))
            << field << " cuts \"" << edit->placeholderText().toStdString() << "\"";
    }
}

// Each parameter is a till screen size, and the disabled test runs in a child process at that
// size.
class PickListScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(PickListScreen, TheCustomerFiltersReadWhole)
{
    // The child gets 120000 ms. finished and passed are checked apart, so a hang and a failure
    // read differently, each with the child's output.
    const ChildTestRun run
        = RunDisabledTestOnScreen("PickList.DISABLED_TheCustomerFiltersReadWhole", GetParam(), 120000);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

// TillScreenSizes gives the sizes, and ScreenSizeName names each test after its size.
INSTANTIATE_TEST_SUITE_P(Till, PickListScreen, TillScreenSizes(), ScreenSizeName);

}  // namespace
