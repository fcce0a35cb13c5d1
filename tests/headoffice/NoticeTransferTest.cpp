/*
 * Drives TMerkezTransfer through List, Import, RunAutomatic and AnswerOnClose, then reads back
 * what the branch and head-office databases of HeadOfficeTest hold. The transfer is built from a
 * branch notice row id, a head-office message id, a sending-log id and a message number. The
 * notice fixture checks what closing answers to the head office: the HATA text of message 340, the
 * DURUM of sending log 7, and whether the branch notice row is gone. BranchRequest builds
 * transfers with every id zero and checks the question and sending-log row of a request.
 * CustomerImport selects page 1 before listing. Failures are read through headoffice::SonHata and
 * the warnings, questions, log and enabled states the view records.
 */
#include "core/data/untIniSettings.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

// A products notice (branch row 4, head-office message 340, sending log 7).
class NoticeTransfer : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        // The branch notice row 4 points at message 340 and stores sending log 7 as the text '7'.
        // Both sides carry the same message number, whose leading 107 is the kind that the
        // 107_ILKTARIH and 107_SONTARIH INI keys below are named by.
        merkezSql("INSERT INTO TBL_POS_MESAJ (ID, SUBEID, MESAJNO) VALUES (340, 5, '107100000000000');"
                  "INSERT INTO TBL_POS_SUBE_GONDERIM_LOG (ID, SUBEID, DURUM) VALUES (7, 5, 0);");
        branchSql("INSERT INTO TBL_POS_MESAJ (ID, MERKEZID, LOGID, MESAJNO) VALUES (4, 340, '7', '107100000000000');");
    }

    // The arguments match the rows seeded in SetUp, so AnswerOnClose answers message 340 and log 7
    // and removes branch row 4.
    std::unique_ptr<TMerkezTransfer> open()
    {
        return std::make_unique<TMerkezTransfer>(4, 340, 7, "107100000000000", branch(), merkez(), view);
    }

    // IFNULL turns a NULL HATA into '-', so an empty list means the head-office message row itself
    // was deleted, while '-' would mean the row is still there without an error.
    QStringList message() { return merkezRows("SELECT IFNULL(HATA, '-') FROM TBL_POS_MESAJ WHERE ID = 340"); }
    QStringList logStatus() { return merkezRows("SELECT DURUM FROM TBL_POS_SUBE_GONDERIM_LOG WHERE ID = 7"); }
};

TEST_F(NoticeTransfer, AFailedImportFollowedByASuccessfulOneDeletesTheMessage)
{
    addHeadOfficeProducts(3);
    // The trigger aborts only the insert of P002, so the first Import fails part way and sets
    // SonHata. Dropping it lets a second Import on the same listed transfer succeed. The closing
    // answer then follows that last import: the message is deleted, the log is 1 and the branch
    // notice is gone.
    branchSql("CREATE TRIGGER TEST_FAIL BEFORE INSERT ON TBL_STOK_MAIN WHEN NEW.STOKKODU = 'P002' "
              "BEGIN SELECT RAISE(ABORT, 'test refuses P002'); END;");
    auto transfer = open();
    transfer->List();
    transfer->Import();
    ASSERT_FALSE(headoffice::SonHata().isEmpty());
    branchSql("DROP TRIGGER TEST_FAIL;");
    transfer->Import();
    transfer->AnswerOnClose();
    EXPECT_EQ(message(), QStringList());
    EXPECT_EQ(logStatus(), QStringList {"1"});
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
}

TEST_F(NoticeTransfer, ClosingWithoutImportingAnswersAsADecline)
{
    // Without List or Import, closing answers as a decline: the decline text goes into HATA and
    // the log becomes 2.
    auto transfer = open();
    transfer->AnswerOnClose();
    EXPECT_EQ(message(), QStringList {"Kullanıcı Güncelleme Yapmadı.!"});
    EXPECT_EQ(logStatus(), QStringList {"2"});
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
}

TEST_F(NoticeTransfer, ANoticeWhoseListedPageIsEmptyDeletesItsMessage)
{
    // No head-office products are added, so the listed page is empty. Import only warns, yet the
    // closing answer treats the notice as handled, the same as a success.
    auto transfer = open();
    transfer->List();
    transfer->Import();
    EXPECT_EQ(view.warnings, QStringList {"Aktarılacak Kayıt Bulunamadı.!"});
    transfer->AnswerOnClose();
    EXPECT_EQ(message(), QStringList());
    EXPECT_EQ(logStatus(), QStringList {"1"});
}

TEST_F(NoticeTransfer, AutomaticModeAnswersAFailedListingWithItsError)
{
    // OTOMATIKUPDATE 1 makes RunAutomatic proceed without questions. Dropping TBL_STOK_OZELLIK on
    // the head office makes its listing fail, and that error text becomes the HATA of message 340.
    setDbSetting("OTOMATIKUPDATE", "1");
    merkezSql("DROP TABLE TBL_STOK_OZELLIK;");
    auto transfer = open();
    transfer->RunAutomatic();
    transfer->AnswerOnClose();
    ASSERT_EQ(message().size(), 1);
    EXPECT_TRUE(message().first().contains("TBL_STOK_OZELLIK")) << message().first().toStdString();
    // The import was started, so the sending log says so, whatever the import then found.
    EXPECT_EQ(logStatus(), QStringList {"1"});
    EXPECT_TRUE(view.questions.isEmpty());
}

TEST_F(NoticeTransfer, AnImportAfterAFailedListingOfThePageIsRefused)
{
    addHeadOfficeProducts(3);
    auto transfer = open();
    transfer->List();
    merkezSql("DROP TABLE TBL_STOK_OZELLIK;");
    // This second List fails after a first one succeeded. Import must not fall back to the rows of
    // the first listing, so no product reaches TBL_STOK_MAIN and the last log line carries the
    // listing error.
    transfer->List();
    transfer->Import();
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN"), QStringList {"0"});
    EXPECT_TRUE(view.log.last().contains("TBL_STOK_OZELLIK"));
}

// With MERKEZTRANSFERTARIH the range the notices announced is emptied once an import took it in;
// an import that failed keeps it, so the next transfer of the kind lists the same range again.
TEST_F(NoticeTransfer, TheAnnouncedRangeIsEmptiedOnlyByAnImportThatTookItIn)
{
    setDbSetting("MERKEZTRANSFERTARIH", "1");
    addHeadOfficeProducts(3);
    // The failed case runs first, then the committed one. Each pass sets the range again, and the
    // trigger is dropped at the end of every pass; IF EXISTS covers the pass that never made it.
    const struct {
        const char* name;
        bool fails;
    } cases[] = {{"failed", true}, {"committed", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniValue("MESAJ", "107_ILKTARIH", "01.03.2025 08:00:00");
        WriteIniValue("MESAJ", "107_SONTARIH", "20.03.2025 18:00:00");
        if (c.fails)
            branchSql("CREATE TRIGGER TEST_FAIL BEFORE INSERT ON TBL_STOK_MAIN WHEN NEW.STOKKODU = 'P002' "
                      "BEGIN SELECT RAISE(ABORT, 'test refuses P002'); END;");
        auto transfer = open();
        transfer->List();
        transfer->Import();
        EXPECT_EQ(headoffice::SonHata().isEmpty(), !c.fails) << headoffice::SonHata().toStdString();
        // A failed pass must find both stored dates unchanged; the committed pass must find both
        // cleared to empty text.
        EXPECT_EQ(ReadIniValue("MESAJ", "107_ILKTARIH"), c.fails ? QString("01.03.2025 08:00:00") : QString());
        EXPECT_EQ(ReadIniValue("MESAJ", "107_SONTARIH"), c.fails ? QString("20.03.2025 18:00:00") : QString());
        branchSql("DROP TRIGGER IF EXISTS TEST_FAIL;");
    }
}

// A notice of a kind the till has no page for lists and imports nothing, by hand or in the
// automatic mode, and the head office is told why instead of having its message taken as done.
TEST_F(NoticeTransfer, ANoticeOfAKindWithoutAPageImportsNothingAndIsAnsweredWithWhy)
{
    addHeadOfficeProducts(3);
    for (const bool otomatik : {false, true}) {
        SCOPED_TRACE(otomatik ? "automatic" : "by hand");
        setDbSetting("OTOMATIKUPDATE", otomatik ? "1" : "0");
        // Each pass resets the branch notice, the message's HATA and DURUM, and the log's DURUM,
        // so the automatic pass starts from the same state as the pass by hand. Kind 999 comes
        // from the leading digits of the new message number.
        branchSql("DELETE FROM TBL_POS_MESAJ;"
                  "INSERT INTO TBL_POS_MESAJ (ID, MERKEZID, LOGID, MESAJNO) VALUES (4, 340, '7', '999100000000000');");
        merkezSql("UPDATE TBL_POS_MESAJ SET HATA = NULL, DURUM = 0; UPDATE TBL_POS_SUBE_GONDERIM_LOG SET DURUM = 0;");
        TMerkezTransfer transfer(4, 340, 7, "999100000000000", branch(), merkez(), view);
        if (otomatik) {
            transfer.RunAutomatic();
        } else {
            transfer.List();
            transfer.Import();
        }
        transfer.AnswerOnClose();

        EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN"), QStringList {"0"});
        EXPECT_EQ(message(), QStringList {"Tanınmayan Aktarım Türü : 999"});
        EXPECT_EQ(logStatus(), QStringList {"2"}) << "no import was started";
        EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"}) << "answered, not served again";
    }
}

class BranchRequest : public HeadOfficeTest { };

TEST_F(BranchRequest, AConfirmedImportLogsTheBranchRequest)
{
    // With every id zero there is no notice to answer. Import asks the start question, and the
    // expected sending-log row carries the file kind text, the branch request text, the branch
    // name as creator and DURUM 3.
    TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
    transfer.Import();
    EXPECT_EQ(view.questions, QStringList {"Aktarım İşlemine Başlamak İstiyor musunuz?"});
    EXPECT_EQ(merkezRows("SELECT DOSYATURU, SUBEADI, CREATEUSERNAME, DURUM FROM TBL_POS_SUBE_GONDERIM_LOG"),
              QStringList {"Ürün Dosyası|KADIKÖY ADLI ŞUBE TALEP ETTİ|KADIKÖY|3"});
}

TEST_F(BranchRequest, ADeclinedQuestionLogsNothing)
{
    // A declined question stops Import before any sending-log row is written.
    view.confirm = false;
    TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
    transfer.Import();
    EXPECT_EQ(merkezRows("SELECT COUNT(*) FROM TBL_POS_SUBE_GONDERIM_LOG"), QStringList {"0"});
}

TEST_F(BranchRequest, ABranchIdThatIsNoNumberIsNeverSentAsSql)
{
    // A SUBEID that is not a number makes the log write fail with one warning. The head office
    // gets no row, and the view's enabled state is never switched.
    WriteIniValue("SETTINGS", "SUBEID", "5 OR 1=1");
    TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
    transfer.Import();
    ASSERT_EQ(view.warnings.size(), 1);
    EXPECT_TRUE(view.warnings.first().startsWith("Şube Gönderim Logu Merkeze Yazılamadı. Hata : "));
    EXPECT_EQ(merkezRows("SELECT COUNT(*) FROM TBL_POS_SUBE_GONDERIM_LOG"), QStringList {"0"});
    EXPECT_TRUE(view.enabled.isEmpty());
}

class CustomerImport : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        // The branch starts with customer C9. The head office holds customer C1 with its type Q,
        // group TOPTAN and address, plus a deletion record for C9. All of these are dated after
        // the stored last transfer date of 01.03.2025, so all of them are listed.
        branchSql("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI) VALUES ('C9', 'ESKİ MÜŞTERİ');");
        merkezSql(
            "INSERT INTO TBL_CARI_GRUP (GRUPADI, CHANGEDATE) VALUES ('TOPTAN', '2025-03-20 10:00:00.000');"
            "INSERT INTO TBL_CARI_TIP (TIP, ACIKLAMA, CHANGEDATE) VALUES ('Q', 'KURUM', '2025-03-20 10:00:00.000');"
            "INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, TIPADI, GRUPADI, ADRES, TELEFON, CHANGEDATE) "
            "VALUES ('C1', 'YENİ MÜŞTERİ', 'KURUM', 'TOPTAN', 'MODA CAD. 1', '0216 555 66 77', "
            "'2025-03-20 10:00:00.000');"
            "INSERT INTO TBL_SILINEN_KAYIT (TABLO, KOD, TARIH) VALUES ('CARI', 'C9', '2025-03-20 11:00:00.000');");
        WriteIniValue("TEMP", "CARILASTTRANSFERDATE", "01.03.2025");
    }

    void listAndImport()
    {
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer.PageChanged(1);
        transfer.List();
        // The log is copied right after List, before Import adds lines, so the listing's own
        // messages can be compared alone.
        listingLog = view.log;
        transfer.Import();
    }

    QStringList listingLog;
};

TEST_F(CustomerImport, CustomersArriveAndDeletedOnesGo)
{
    listAndImport();
    EXPECT_EQ(headoffice::SonHata(), QString());
    EXPECT_EQ(branchRows("SELECT C.CARIKODU, T.TIP, G.GRUPADI, A.ADRES FROM TBL_CARI_MAIN C "
                         "JOIN TBL_CARI_TIP T ON T.ID = C.TIPID JOIN TBL_CARI_GRUP G ON G.ID = C.GRUPID "
                         "JOIN TBL_CARI_ADRES A ON A.CARIID = C.ID"),
              QStringList {"C1|Q|TOPTAN|MODA CAD. 1"});
    // A committed run moves the stored date to 20.03.2025 23:59:59, the end of the day on which
    // the listed changes and the deletion were made.
    EXPECT_EQ(ReadIniValue("TEMP", "CARILASTTRANSFERDATE"), "20.03.2025 23:59:59");
    EXPECT_EQ(listingLog,
              (QStringList {"Merkezden Veriler İstenildi -->12:00:00", "Merkezden Veriler Geldi -->12:00:00",
                            "DataSetler Dolduruldu -->12:00:00", "Silinen Kayıtlar Listeleniyor -->12:00:00",
                            "Veriler Listelendi -->12:00:00"}));
}

TEST_F(CustomerImport, AFailingDeletionUndoesTheWholeRun)
{
    // The trigger keeps C9 from being deleted. The whole run is undone: the group and type added
    // before the deletion are gone, C9 is the only customer, and the stored date stays at
    // 01.03.2025.
    branchSql("CREATE TRIGGER TEST_FAIL BEFORE DELETE ON TBL_CARI_MAIN WHEN OLD.CARIKODU = 'C9' "
              "BEGIN SELECT RAISE(ABORT, 'test keeps C9'); END;");
    listAndImport();
    EXPECT_TRUE(headoffice::SonHata().startsWith("C9 Kodlu Cari Silinmesi Sırasında Hata Oluştu -> "));
    EXPECT_EQ(branchRows("SELECT (SELECT COUNT(*) FROM TBL_CARI_GRUP WHERE GRUPADI = 'TOPTAN'), "
                         "(SELECT COUNT(*) FROM TBL_CARI_TIP WHERE TIP = 'Q'), "
                         "(SELECT GROUP_CONCAT(CARIKODU) FROM TBL_CARI_MAIN)"),
              QStringList {"0|0|C9"});
    EXPECT_EQ(ReadIniValue("TEMP", "CARILASTTRANSFERDATE"), "01.03.2025");
}

}  // namespace
