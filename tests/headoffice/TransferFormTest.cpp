/*
 * Tests the head-office transfer form and the polling of head-office notices. TfrmMerkezTransfer
 * is built from a notice's ids and kind number, which decide the pages it shows and whether the
 * date pickers appear. Its List and Import buttons fill the grids and write to the branch
 * database. PollPosMesaj reads the branch's TBL_POS_MESAJ rows: depending on OTOMATIKUPDATE, it
 * asks the user or imports at once, and then answers the head office's row with the same id. When
 * an import is already running, polling leaves the notice waiting; the next poll after the import
 * ends serves it.
 */
#include "core/data/untIniSettings.h"
#include "fixtures/ModalHelpers.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/forms/HeadOfficeNotices.h"
#include "headoffice/forms/untMerkezTransfer.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class TransferForm : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        // Row 340 is the head office's copy of the notice; notice() links the branch's row to it
        // through MERKEZID 340, and each answer is checked against this row.
        merkezSql("INSERT INTO TBL_POS_MESAJ (ID, SUBEID, MESAJNO) VALUES (340, 5, '107100000000000');");
    }

    static QString visibleTabs(TfrmMerkezTransfer& Form)
    {
        QString tabs;
        // Builds one digit per visible tab, so "01234567" means every page shows and "" means none
        // does.
        for (int page = 0; page < Form.pgMain()->count(); ++page)
            if (Form.pgMain()->isTabVisible(page))
                tabs += QString::number(page);
        return tabs;
    }

    static void answer(QWidget* Modal, QMessageBox::StandardButton Button)
    {
        // An ASSERT inside a void helper only returns from the helper, so the caller's WhileModal
        // fails through the unanswered modal.
        auto* box = qobject_cast<QMessageBox*>(Modal);
        ASSERT_NE(box, nullptr);
        box->button(Button)->click();
    }

    void notice(const QString& MesajNo)
    {
        // The branch's notice row 4 comes with an announced range from 19.03.2025 to 20.03.2025
        // 18:00; only the kind number changes between tests.
        branchSql(QStringLiteral("INSERT INTO TBL_POS_MESAJ (ID, MERKEZID, LOGID, MESAJNO, ILKTARIH, SONTARIH) "
                                 "VALUES (4, 340, '0', '%1', '2025-03-19 00:00:00.000', '2025-03-20 18:00:00.000');")
                      .arg(MesajNo));
    }
};

TEST_F(TransferForm, APromotionNoticeShowsOnlyItsPageWithoutPickers)
{
    // Ids 4 and 340 with kind 113 make a promotion notice: only page 3 shows, and both its date
    // pickers are hidden.
    TfrmMerkezTransfer form(4, 340, 0, "113100000000000");
    form.show();
    EXPECT_EQ(visibleTabs(form), "3");
    EXPECT_TRUE(form.findChild<QDateTimeEdit*>("edtIlkTarih")->isHidden());
    EXPECT_TRUE(form.findChild<QLabel*>("lblSonTarih")->isHidden());
}

TEST_F(TransferForm, TheManualEntryListsAndImportsProducts)
{
    addHeadOfficeProducts(120);
    TfrmMerkezTransfer form(0, 0, 0, "107100000000000");
    ShowActive(&form);
    EXPECT_EQ(visibleTabs(form), "01234567");
    // With no announced range, the manual entry starts at 00:00:01 on the fixture's day,
    // 20.03.2025.
    EXPECT_EQ(form.findChild<QDateTimeEdit*>("edtIlkTarih")->dateTime(), QDateTime(QDate(2025, 3, 20), QTime(0, 0, 1)));
    form.findChild<QPushButton*>("btnList")->click();
    auto* grid = form.findChild<QTableView*>("grdUrunNew");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 120);
    // The second row gets the alternate background, so the grid's rows are striped.
    EXPECT_EQ(grid->model()->data(grid->model()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(0xFF, 0xFF, 0xE1));
    EXPECT_TRUE(WhileModal([&] { form.findChild<QPushButton*>("btnImport")->click(); },
                           [&](QWidget* modal) { answer(modal, QMessageBox::Yes); }));
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN"), QStringList {"120"});
    EXPECT_TRUE(form.findChild<QPlainTextEdit*>("mMoLog")->toPlainText().contains("İşlem Tamamlandı -> "));
    // After the import the info label is cleared and the pages are enabled again, so the form can
    // be used once more.
    EXPECT_EQ(form.findChild<QLabel*>("lblInfo")->text(), QString());
    EXPECT_TRUE(form.pgMain()->isEnabled());
    form.close();
    // The manual entry is not tied to a notice, so closing it leaves the head office's row 340
    // unanswered.
    EXPECT_EQ(merkezRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"1"});
}

TEST_F(TransferForm, ThePromotionCaptionsCountTheListedDocuments)
{
    merkezSql("INSERT INTO TBL_POS_PROMOSYON_MAIN (ID, TUR, BELGEKODU) VALUES (1, 'URUN', 'U1'), (2, 'LIMIT', 'L1'),"
              " (3, 'LIMIT', 'L2');");
    TfrmMerkezTransfer form(4, 340, 0, "113100000000000");
    form.show();
    form.findChild<QPushButton*>("btnList")->click();
    auto* pages = form.pgMain()->widget(3)->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    // Each caption counts the listed documents of its kind: one URUN and two LIMIT rows give [1]
    // and [2], and a kind with no rows shows [0].
    EXPECT_EQ(pages->tabText(0), "Ürün Promosyonu [1]");
    EXPECT_EQ(pages->tabText(2), "Reyon Promosyonu [0]");
    EXPECT_EQ(pages->tabText(3), "Limit Promosyonu [2]");
}

TEST_F(TransferForm, DecliningANoticeRemovesItAndAnswersTheHeadOffice)
{
    notice("108100000000000");
    QString question;
    EXPECT_TRUE(WhileModal([&] { headoffice::PollPosMesaj(nullptr); },
                           [&](QWidget* modal) {
                               question = modal->windowTitle() + ": " + qobject_cast<QMessageBox*>(modal)->text();
                               // Answering No declines the update: the branch row is deleted and
                               // the head office's row gets a reason in HATA instead.
                               answer(modal, QMessageBox::No);
                           }));
    EXPECT_EQ(question, "Uyarı: Cari Bilgileri Geldi. Güncellemek İstiyor musunuz?");
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
    EXPECT_EQ(merkezRows("SELECT HATA FROM TBL_POS_MESAJ"), QStringList {"Kullanıcı Güncelleme Yapmadı.!"});
}

TEST_F(TransferForm, AnAutomaticNoticeImportsAndAnswersWithoutAQuestion)
{
    // With OTOMATIKUPDATE set, the poll imports without a question and deletes the notice on both
    // sides once it is served.
    setDbSetting("OTOMATIKUPDATE", "1");
    addHeadOfficeProducts(5);
    notice("107100000000000");
    headoffice::PollPosMesaj(nullptr);
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN"), QStringList {"5"});
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
    EXPECT_EQ(merkezRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
}

// The sales form's notice timer keeps firing while an import serves events: here it fires once,
// after the import's first step.
class PollingView : public RecordingView {
public:
    void ServeEvents() override
    {
        // The flag is set before the poll, so the poll runs on the first ServeEvents only; later
        // calls just serve events.
        if (!polled) {
            polled = true;
            headoffice::PollPosMesaj(nullptr);
            // This is read right after the nested poll returns, while the outer import is still in
            // its first step.
            runningAfterPoll = headoffice::ImportRunning();
        }
        RecordingView::ServeEvents();
    }
    bool polled = false;
    bool runningAfterPoll = false;
};

// A notice that arrives while an import holds the branch database waits for the import's end:
// no second transfer lists, imports or answers the head office inside the first one's run.
TEST_F(TransferForm, ANoticeArrivingDuringAnImportWaitsForItsEnd)
{
    setDbSetting("OTOMATIKUPDATE", "1");
    addHeadOfficeProducts(5);
    notice("107100000000000");
    PollingView polling;
    // The transfer uses PollingView as its view, so its first event-serving call starts the nested
    // poll described above.
    headoffice::TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), polling);
    transfer.List();
    transfer.Import();

    ASSERT_TRUE(polling.polled);
    EXPECT_TRUE(polling.runningAfterPoll) << "the import still holds the branch database";
    EXPECT_EQ(headoffice::SonHata(), QString());
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN"), QStringList {"5"});
    // The notice row is still there and the head office's HATA is still NULL: the nested poll
    // neither served nor answered it.
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"1"}) << "the notice waits";
    EXPECT_EQ(merkezRows("SELECT IFNULL(HATA, '-') FROM TBL_POS_MESAJ"), QStringList {"-"});

    // Once the import has returned, an ordinary poll imports the notice and answers it, and both
    // sides' rows are gone.
    headoffice::PollPosMesaj(nullptr);
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
    EXPECT_EQ(merkezRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"}) << "served once the import ended";
}

TEST_F(TransferForm, TheManualEntryWithoutHeadOfficeSettingsSaysSo)
{
    // An empty head-office connection string makes OpenMerkezTransfer show a message and open no
    // form.
    WriteIniValue("SETTINGS", "CONNSTRMRK", "");
    QString text;
    EXPECT_TRUE(WhileModal([&] { headoffice::OpenMerkezTransfer(nullptr); },
                           [&](QWidget* modal) {
                               text = qobject_cast<QMessageBox*>(modal)->text();
                               modal->close();
                           }));
    EXPECT_EQ(text, "Merkez Bağlantı Ayarlarını Kontrol Ediniz.!");
}

}  // namespace
