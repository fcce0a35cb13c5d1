// The bill-details window over a real bill: the lines' texts and times, the check marks a
// click and a header click give, and the served marks stored (or not) in the database.

#include "tables/CheckBoxTouch.h"
#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"

#include "tables/forms/untAdisyonBilgi.h"
#include "tables/model/AdisyonBilgi.h"

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untSifreIstemi.h"
#include "platform/db/DbCall.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// SALON 8's bill: PİDE waiting (discount 12,00), ÇAY ready with lemon,
// KÖFTE served, SU cancelled, a voided AYRAN with an option, a complimentary half LAHMACUN.
const char* const BilgiAdisyonu = R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, TARIH, MASAID, MASANO, MASAADI, TUTAR)
VALUES (4200, '4200', '2025-06-21 19:40:00.000', 8, 8, 'SALON 8', 250);
INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, PORSIYON, FIYAT, TUTAR,
                               INDTUTAR, DURUM, SONDURUMZAMANI, ISIPTAL, ISIKRAM, CREATEKASIYERADI, CREATEDATE)
VALUES (9401, 4200, 1, 610, '610', 'PİDE', 2, 1, 60, 120, -12, 0, '2025-06-21 19:52:30.000', 0, 0, 'Elif Kaya',
         '2025-06-21 19:40:00.000'),
       (9402, 4200, 2, 101, '101', 'ÇAY', 2, 1, 15, 30, 0, 2, '2025-06-21 19:50:00.000', 0, 0, 'Elif Kaya',
         '2025-06-21 19:41:00.000'),
       (9403, 4200, 3, 520, '520', 'KÖFTE', 1, 1, 100, 100, 0, 3, '2025-06-21 20:00:00.000', 0, 0, 'Elif Kaya',
         '2025-06-21 19:41:00.000'),
       (9404, 4200, 4, 120, '120', 'SU', 1, 1, 10, 10, 0, 4, '2025-06-21 19:45:00.000', 0, 0, 'Elif Kaya',
         '2025-06-21 19:42:00.000'),
       (9405, 4200, 5, 121, '121', 'AYRAN', 1, 1, 20, 20, 0, 0, NULL, 1, 0, 'Elif Kaya',
         '2025-06-21 19:43:00.000'),
       (9406, 4200, 6, 611, '611', 'LAHMACUN', 1, 0.5, 80, 40, 0, 1, NULL, 0, 1, 'Ali Er',
         '2025-06-21 19:44:00.000');
INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA)
VALUES (9402, 7, 2.5, 'Limonlu'), (9405, 8, 5, 'Naneli');
)";

// Puts one real bill (4200, SALON 8) into the database before each test, sets an active cashier,
// and hooks the error notifier and the database-call listener, so a test can read what the
// bill-details window showed, reported and sent.
class AdisyonBilgi : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        // The script inserts the bill, its six lines and two options in one go. Every test below
        // expects exactly these rows and states.
        Db().executeScript(QString::fromUtf8(BilgiAdisyonu));
        // A cashier with the permission flag set, so saving goes ahead without a supervisor
        // prompt. The permission test replaces it with one whose flag is false.
        AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
        // Each error the window reports is collected in hatalar, so a failed save can be checked
        // by its text.
        SetErrorNotifier([this](const QString& Text) { hatalar << Text; });
        // Counts every call whose name starts with SP_ADISYON_DETAY_DURUM_INSERT, one per line the
        // window tries to store as served. The count includes a call whose insert is later
        // aborted.
        db::SetCallListener([this](const QString& Name, const db::TParameters&) {
            if (Name.startsWith("SP_ADISYON_DETAY_DURUM_INSERT"))
                ++gonderilen;
        });
    }
    void TearDown() override
    {
        // The listener, the notifier, the cashier and YetkiKeyBusy are process-wide. They are
        // reset here so a later test does not see this one's hooks or a guard left set.
        db::SetCallListener({});
        SetErrorNotifier({});
        AktifKasiyer = TKasiyer();
        YetkiKeyBusy = false;
        TablePlanTest::TearDown();
    }

    // Builds the bill object the window is opened with. Only the ID passed in decides which detail
    // rows are read, so "777777" gives a bill with no lines.
    static TAdisyon Bill(const QString& ID)
    {
        TMasa masa;
        masa.SetID(8);
        masa.SetMasaAdi("SALON 8");
        const QDateTime tarih(QDate(2025, 6, 21), QTime(19, 40));
        return TAdisyon(masa, ID, "4200", "", "", "", "", "", "", 0, 0, tarih, tarih, 0, false, Currency());
    }
    // The list's item of the sale line with that id.
    static QTreeWidgetItem* Item(const TfrmAdisyonBilgi& Form, int LineID)
    {
        // Walks the top-level items and returns the first whose row is a sale line with that ID,
        // or null if there is none.
        for (int i = 0; i < Form.lstAdisyon->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = Form.lstAdisyon->topLevelItem(i);
            // An option item's row is not a TSatisRow, so the cast fails and the item is skipped.
            // An option can therefore never be found here and is reached by its position instead.
            const auto* line = dynamic_cast<const TSatisRow*>(TfrmAdisyonBilgi::Row(item));
            if (line && line->ID() == LineID)
                return item;
        }
        return nullptr;
    }
    static void Click(TfrmAdisyonBilgi& Form, QTreeWidgetItem* Item)
    {
        QTreeWidget* list = Form.lstAdisyon;
        // Clicks the centre of the item's rectangle, i.e. on its text rather than on the check box
        // drawn before it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(Item).center());
    }
    static void BoxClick(TfrmAdisyonBilgi& Form, QTreeWidgetItem* Item) { TouchCheckBox(*Form.lstAdisyon, Item); }
    static void HeaderClick(TfrmAdisyonBilgi& Form)
    {
        QHeaderView* header = Form.lstAdisyon->header();
        // Clicks 5 px into the header's second section (column 1). The tests below take that as
        // the click that ticks or clears every open line.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));
    }
    static bool Checked(const QTreeWidgetItem* Item) { return Item->checkState(0) == Qt::Checked; }
    QStringList Durumlar() const
    {
        // Each line of bill 4200 as "ID:state", ordered by ID, straight from the table, so the
        // stored states can be compared with ilkDurumlar.
        return QueryRows(dataModule->connDB,
                         "SELECT ID || ':' || DURUM FROM TBL_ADISYON_DETAY WHERE ADISYONID = 4200 "
                         "ORDER BY ID");
    }

    QStringList hatalar;
    int gonderilen = 0;
    // The states as seeded. A save that stores nothing, fails or is refused must leave exactly
    // these.
    const QStringList ilkDurumlar {"9401:0", "9402:2", "9403:3", "9404:4", "9405:0", "9406:1"};
};

TEST_F(AdisyonBilgi, LinesShowTheirAmountStateTimesAndWaiter)
{
    TfrmAdisyonBilgi form(Bill("4200"));
    // The caption and the table's name, SALON 8, come from the bill read by its ID.
    EXPECT_EQ(form.windowTitle(), "Adisyon Bilgisi");
    EXPECT_EQ(form.lblKaynakInfo->text(), "SALON 8");
    QStringList metinler;
    for (int i = 0; i < form.lstAdisyon->topLevelItemCount(); ++i)
        metinler << form.lstAdisyon->topLevelItem(i)->text(0);
    // Each text is padded to 32 characters. PİDE shows 108,00 because 2 × 60 = 120 plus the −12
    // discount. Limonlu shows 5,00, its 2,5 times ÇAY's quantity of 2. The voided AYRAN is shown
    // negated, and the complimentary half LAHMACUN shows 0,00.
    const QStringList beklenen {
        "2 X PİDE" + QString(18, u' ') + "108,00",
        "2 X ÇAY" + QString(20, u' ') + "30,00",
        QString(5, u' ') + "Limonlu" + QString(8, u' ') + QString(8, u' ') + "5,00",
        "1 X KÖFTE" + QString(17, u' ') + "100,00",
        "1 X SU" + QString(21, u' ') + "10,00",
        "-1 X AYRAN" + QString(16, u' ') + "-20,00",
        "1(0,5)XLAHMACUN" + QString(13, u' ') + "0,00",
    };
    EXPECT_EQ(metinler, beklenen) << "the voided line's option is not listed";
    for (const QString& metin : metinler)
        EXPECT_EQ(metin.size(), 32) << metin.toStdString();

    const QTreeWidgetItem* pide = Item(form, 9401);
    ASSERT_NE(pide, nullptr);
    EXPECT_EQ(pide->text(1), "BEKLİYOR");
    EXPECT_EQ(pide->text(4), "12 dk");
    EXPECT_EQ(pide->text(5), "Elif Kaya");
    EXPECT_EQ(Item(form, 9403)->text(1), "SERVİS EDİLDİ");
    // The minutes are worked out from the window's own reference time, the one it read the bill
    // at, so the expectation does not depend on when the test runs.
    const qint64 dakika = QDateTime(QDate(2025, 6, 21), QTime(19, 40)).secsTo(form.Bilgi().Referans()) / 60;
    EXPECT_EQ(pide->text(2), QStringLiteral("19:40:00(%1 dk)").arg(dakika)) << "counted to the server's time";

    std::vector<bool> isaretler;
    for (int id : {9401, 9402, 9403, 9404, 9405, 9406})
        isaretler.push_back(Checked(Item(form, id)));
    // Only the served KÖFTE comes up already ticked.
    EXPECT_EQ(isaretler, (std::vector<bool> {false, false, true, false, false, false}));
    // 108 + 30 + 5 + 100 + 10 = 253. The cancelled SU still counts, while the voided AYRAN, its
    // Naneli option and the complimentary line add nothing.
    EXPECT_EQ(form.edtKaynakToplam->text(), "253,00") << "live lines after their discount, with options";
    EXPECT_EQ(form.lstAdisyon->currentItem(), nullptr);
}

TEST_F(AdisyonBilgi, MinutesAreWholeMinutesToTheTimeTheBillWasRead)
{
    TAdisyonBilgi bilgi("4200");
    const std::vector<TAdisyonBilgiSatiri> satirlar
        = AdisyonBilgiListesi(bilgi.Fis(), QDateTime(QDate(2025, 6, 21), QTime(20, 5, 10)));
    // The six lines plus ÇAY's Limonlu option make seven. The voided line's option is left out.
    ASSERT_EQ(satirlar.size(), 7u);
    // Minutes are cut to whole minutes. Ordered at 19:40:00 and read at 20:05:10 gives 25 minutes
    // 10 seconds, shown as 25. The state change at 19:52:30 is 12 min 40 s before the reference.
    // The time in the previous state, 19:40:00 to 19:52:30, is 12 min 30 s, shown as 12.
    EXPECT_EQ(satirlar[0].Sutunlar,
              (QStringList {"BEKLİYOR", "19:40:00(25 dk)", "19:52:30(12 dk)", "12 dk", "Elif Kaya"}));
    // LAHMACUN has no state time, so its ordering time 19:44:00 is used: 21 min 10 s to 20:05:10,
    // shown as 21. Its time in the previous state is 0.
    EXPECT_EQ(satirlar[6].Sutunlar[2], "19:44:00(21 dk)") << "a line never moved on is in its state since ordered";
    EXPECT_EQ(satirlar[6].Sutunlar[3], "0 dk");
    EXPECT_TRUE(satirlar[2].Sutunlar.isEmpty()) << "an option has no columns";
    // A time after the reference counts its distance too.
    EXPECT_EQ(AdisyonBilgiListesi(bilgi.Fis(), QDateTime(QDate(2025, 6, 21), QTime(19, 30)))[0].Sutunlar[1],
              "19:40:00(10 dk)");
}

TEST_F(AdisyonBilgi, LinesAreDrawnByWhatTheyAre)
{
    TfrmAdisyonBilgi form(Bill("4200"));
    EXPECT_EQ(Item(form, 9405)->foreground(0).color(), QColor(255, 0, 0)) << "voided";
    EXPECT_EQ(Item(form, 9406)->foreground(0).color(), QColor(255, 128, 0)) << "complimentary";
    EXPECT_TRUE(Item(form, 9406)->font(0).bold());
    EXPECT_EQ(Item(form, 9401)->foreground(0).color(), QColor(Qt::black));
    // The third item is the Limonlu option, listed right after ÇAY.
    const QTreeWidgetItem* limonlu = form.lstAdisyon->topLevelItem(2);
    EXPECT_EQ(limonlu->foreground(0).color(), QColor(0, 128, 128));
    EXPECT_TRUE(limonlu->font(0).bold() && limonlu->font(0).italic());
}

TEST_F(AdisyonBilgi, AnUnknownBillShowsAnEmptyList)
{
    TfrmAdisyonBilgi form(Bill("777777"));
    EXPECT_EQ(form.lstAdisyon->topLevelItemCount(), 0);
    EXPECT_EQ(form.edtKaynakToplam->text(), "0,00");
}

struct TiklamaCase {
    const char* name;
    int LineID;  // 0: the option item under ÇAY
    std::vector<bool> Sonra;  // checked after the first and the second click
    int Gonderilen;  // lines stored served when saved after a third click
};
using CaseNames::PrintTo;

// Where the waiter touches the item: its text, or the check box drawn before it.
enum class TDokunus { Satir, Kutu };
// Gives the touch kind a readable name in test output.
void PrintTo(TDokunus Dokunus, std::ostream* os) { *os << (Dokunus == TDokunus::Satir ? "Line" : "CheckBox"); }

class AdisyonBilgiTiklama : public AdisyonBilgi,
                            public ::testing::WithParamInterface<std::tuple<TiklamaCase, TDokunus>> { };

// A touch on the check box sets the mark as a touch on the line does, and the line is stored
// served as it was marked.
TEST_P(AdisyonBilgiTiklama, AClickSetsTheMarkByTheLinesState)
{
    const TiklamaCase& c = std::get<0>(GetParam());
    const TDokunus dokunus = std::get<1>(GetParam());
    TfrmAdisyonBilgi form(Bill("4200"));
    ShowActive(&form);
    // LineID 0 picks the option item by position, since Item() cannot find options.
    QTreeWidgetItem* item = c.LineID ? Item(form, c.LineID) : form.lstAdisyon->topLevelItem(2);
    ASSERT_NE(item, nullptr);
    // The same sequence runs once with clicks on the text and once with clicks on the check box.
    // The results must not differ.
    const auto click = [&] { dokunus == TDokunus::Satir ? Click(form, item) : BoxClick(form, item); };
    std::vector<bool> sonra;
    for (int i = 0; i < 2; ++i) {
        click();
        sonra.push_back(Checked(item));
    }
    EXPECT_EQ(sonra, c.Sonra);

    // A third click leaves a toggling line ticked again, so saving posts it once. A served line
    // stays ticked but is never posted again. Cancelled, voided and option items never tick, so
    // nothing is posted for them.
    click();
    form.btnOk->click();

    EXPECT_EQ(form.result(), TfrmAdisyonBilgi::mrOk);
    EXPECT_EQ(gonderilen, c.Gonderilen);
}

INSTANTIATE_TEST_SUITE_P(Lines, AdisyonBilgiTiklama,
                         ::testing::Combine(::testing::Values(TiklamaCase {"Waiting", 9401, {true, false}, 1},
                                                              TiklamaCase {"Ready", 9402, {true, false}, 1},
                                                              TiklamaCase {"Preparing", 9406, {true, false}, 1},
                                                              TiklamaCase {"Served", 9403, {true, true}, 0},
                                                              TiklamaCase {"Cancelled", 9404, {false, false}, 0},
                                                              TiklamaCase {"Voided", 9405, {false, false}, 0},
                                                              TiklamaCase {"Option", 0, {false, false}, 0}),
                                            ::testing::Values(TDokunus::Satir, TDokunus::Kutu)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == TDokunus::Satir ? "OnTheLine" : "OnTheCheckBox");
                         });

TEST_F(AdisyonBilgi, TheHeaderTicksTheOpenLinesAndSavingMarksThemServed)
{
    TfrmAdisyonBilgi form(Bill("4200"));
    ShowActive(&form);
    // The first header click ticks the open lines (waiting, ready, preparing); the served line is
    // ticked already. The cancelled and voided lines stay clear.
    HeaderClick(form);
    for (int id : {9401, 9402, 9406, 9403})
        EXPECT_TRUE(Checked(Item(form, id))) << id;
    EXPECT_FALSE(Checked(Item(form, 9404)));
    EXPECT_FALSE(Checked(Item(form, 9405)));
    // The second header click clears the open lines, but the served one keeps its mark.
    HeaderClick(form);
    for (int id : {9401, 9402, 9406})
        EXPECT_FALSE(Checked(Item(form, id))) << id;
    EXPECT_TRUE(Checked(Item(form, 9403))) << "a served line stays checked";
    // The third header click ticks the open lines again. Unticking LAHMACUN leaves two lines to
    // post: 9401 and 9402.
    HeaderClick(form);
    Click(form, Item(form, 9406));  // the lahmacun is not out yet

    form.btnOk->click();

    EXPECT_EQ(form.result(), TfrmAdisyonBilgi::mrOk);
    EXPECT_EQ(gonderilen, 2);
    // Only the two posted lines move to state 3. The cancelled, voided and unticked lines keep
    // their seeded states.
    EXPECT_EQ(Durumlar(), (QStringList {"9401:3", "9402:3", "9403:3", "9404:4", "9405:0", "9406:1"}));
    // Each history row's time is compared with its line's new state time. A 1 means they are
    // equal, so the history and the line were written with the same time.
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT S.ADISYONDETAYID || ':' || S.DURUM || ':' || (S.TARIH = D.SONDURUMZAMANI) "
                        "FROM TBL_ADISYON_DETAY_DURUM S JOIN TBL_ADISYON_DETAY D ON D.ID = S.ADISYONDETAYID "
                        "WHERE D.ADISYONID = 4200 ORDER BY S.ID"),
              (QStringList {"9401:3:1", "9402:3:1"}))
        << "each line's history and its own state time agree";
    // The new state time of 9401 is later than its seeded 19:52:30.
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT COUNT(*) FROM TBL_ADISYON_DETAY WHERE ID = 9401 AND SONDURUMZAMANI > "
                        "'2025-06-21 19:52:30.000'"),
              QStringList {"1"});
}

// However the window is left without saving, it releases what KAPAT releases: a key typed into
// a supervisor prompt it raised keeps the next prompt from coming to the front until released.
TEST_F(AdisyonBilgi, EveryWayOutWithoutSavingReleasesThePromptsTypingGuard)
{
    // Each way of leaving without saving, checked in turn on a fresh window.
    const struct {
        const char* name;
        std::function<void(TfrmAdisyonBilgi&)> close;
    } ways[] = {
        {"KAPAT", [](TfrmAdisyonBilgi& form) { form.btnClose->click(); }},
        {"Escape", [](TfrmAdisyonBilgi& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
        {"close box", [](TfrmAdisyonBilgi& form) { form.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        TfrmAdisyonBilgi form(Bill("4200"));
        ShowActive(&form);
        // The guard is set as a key typed into a raised supervisor prompt would leave it. Every
        // way out must clear it, stop Timer1 and reject the dialog.
        YetkiKeyBusy = true;
        way.close(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_FALSE(YetkiKeyBusy);
        EXPECT_FALSE(form.Timer1->isActive());
    }
}

// The window shows the bill as it was read: a line voided on another till meanwhile still
// stands ticked on it, and saving leaves that line as it is while the others are served.
TEST_F(AdisyonBilgi, ALineVoidedOnAnotherTillMeanwhileIsNotServed)
{
    TfrmAdisyonBilgi form(Bill("4200"));
    ShowActive(&form);
    // The header ticks 9401, 9402 and 9406. The void written to the database afterwards is not
    // reflected in the window's marks.
    HeaderClick(form);
    ASSERT_TRUE(Checked(Item(form, 9401)));
    Db().execute("UPDATE TBL_ADISYON_DETAY SET ISIPTAL = 1 WHERE ID = 9401");

    form.btnOk->click();

    EXPECT_EQ(form.result(), TfrmAdisyonBilgi::mrOk);
    // Two posts, for 9402 and 9406. The line voided meanwhile keeps state 0 and gets no history
    // row.
    EXPECT_EQ(gonderilen, 2);
    EXPECT_EQ(Durumlar(), (QStringList {"9401:0", "9402:3", "9403:3", "9404:4", "9405:0", "9406:3"}));
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_ADISYON_DETAY_DURUM WHERE ADISYONDETAYID = 9401"),
              QStringList {"0"});
}

TEST_F(AdisyonBilgi, SavingWithNothingCheckedClosesAndPostsNothing)
{
    TfrmAdisyonBilgi form(Bill("4200"));
    form.btnOk->click();
    EXPECT_EQ(form.result(), TfrmAdisyonBilgi::mrOk);
    EXPECT_EQ(gonderilen, 0) << "the served line is not posted again";
    EXPECT_EQ(Durumlar(), ilkDurumlar);
}

TEST_F(AdisyonBilgi, AFailedPostKeepsEveryLineAsItWasAndTheMarks)
{
    // The trigger aborts any history insert for ÇAY's line, so the second post of the save fails.
    Db().executeScript("CREATE TRIGGER TR_TEST_DURUM BEFORE INSERT ON TBL_ADISYON_DETAY_DURUM "
                       "WHEN NEW.ADISYONDETAYID = 9402 BEGIN SELECT RAISE(ABORT, 'mutfak kilitli'); END;");
    TfrmAdisyonBilgi form(Bill("4200"));
    ShowActive(&form);
    HeaderClick(form);
    // After the header tick, this unticks LAHMACUN, leaving 9401 and 9402 to post. Both posts are
    // counted though the one for 9402 is aborted.
    Click(form, Item(form, 9406));

    form.btnOk->click();

    // A result of 0 is neither accepted nor rejected: the dialog was not closed.
    EXPECT_EQ(form.result(), 0) << "the window stays open";
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(gonderilen, 2);
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].startsWith("HATA : ")) << hatalar[0].toStdString();
    EXPECT_TRUE(hatalar[0].contains("mutfak kilitli")) << hatalar[0].toStdString();
    // The state of 9401, posted before the failure, is rolled back with the rest. No history rows
    // remain, no transaction is left open, and the marks stay so the waiter can try again.
    EXPECT_EQ(Durumlar(), ilkDurumlar);
    EXPECT_TRUE(
        QueryRows(Db(), "SELECT * FROM TBL_ADISYON_DETAY_DURUM WHERE ADISYONDETAYID BETWEEN 9401 AND 9406").isEmpty());
    EXPECT_TRUE(Checked(Item(form, 9401)) && Checked(Item(form, 9402)));
    EXPECT_FALSE(Db().inTransaction());
}

TEST_F(AdisyonBilgi, WithoutThePermissionTheSupervisorDecides)
{
    // A cashier without the permission flag, so saving raises the supervisor prompt instead of
    // posting.
    AktifKasiyer = TKasiyer {"4", QString(), "4", "Deniz", "Z", false};
    TfrmAdisyonBilgi form(Bill("4200"));
    ShowActive(&form);
    HeaderClick(form);
    QString kod;
    WhileModal([&] { form.btnOk->click(); },
               [&](QWidget* modal) {
                   auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
                   ASSERT_NE(prompt, nullptr);
                   // The prompt carries the code of the permission being asked for. Closing it
                   // with KAPAT refuses the save: nothing is posted and the window stays open.
                   kod = prompt->edtYetkiKodu->text();
                   prompt->btnKapat->click();
               });
    EXPECT_EQ(kod, "SRVETM");
    EXPECT_EQ(gonderilen, 0);
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(Durumlar(), ilkDurumlar);

    WhileModal([&] { form.btnOk->click(); },
               [&](QWidget* modal) {
                   auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
                   ASSERT_NE(prompt, nullptr);
                   // Typing the password into the prompt and pressing Return grants the
                   // permission. The save then posts the three ticked open lines.
                   prompt->edtPassword->setFocus();
                   QTest::keyClicks(prompt->edtPassword, "1234");
                   QTest::keyClick(prompt->edtPassword, Qt::Key_Return);
               });
    EXPECT_EQ(form.result(), TfrmAdisyonBilgi::mrOk);
    EXPECT_EQ(gonderilen, 3);
}

TEST_F(AdisyonBilgi, KapatStopsTheTimerAndReleasesThePromptsTypingGuard)
{
    TfrmAdisyonBilgi form(Bill("4200"));
    // Timer1 runs from construction with a one-second interval. KAPAT stops it, clears the prompt
    // guard and rejects the dialog without posting anything.
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 1000);
    YetkiKeyBusy = true;
    form.btnClose->click();
    EXPECT_FALSE(YetkiKeyBusy);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(gonderilen, 0);
}

}  // namespace
