/*
 * Tests TPosMesajlar on the branch's pending notices in TBL_POS_MESAJ. First serves the next
 * readable notice. Question builds the prompt for a notice's kind from the leading digits of its
 * message number. WidenRange stretches that kind's INI date range, and Decline removes a notice
 * and answers the head office. The fixture seeds head-office message 340 and sending log 7,
 * inserts branch notices through parameters so that log ids and dates can hold any text, and
 * collects what First reports into reports.
 */
#include "headoffice/model/PosMesaj.h"
#include "core/data/untIniSettings.h"
#include "headoffice/HeadOfficeFixture.h"

#include <gtest/gtest.h>

using headoffice::TPosMesaj;
using headoffice::TPosMesajlar;

namespace {

class PosMesaj : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        merkezSql("INSERT INTO TBL_POS_MESAJ (ID, SUBEID, MESAJNO) VALUES (340, 5, '108100000000000');"
                  "INSERT INTO TBL_POS_SUBE_GONDERIM_LOG (ID, SUBEID, DURUM) VALUES (7, 5, 0);");
    }

    void notice(int Id, const QString& LogId, const QString& MesajNo, const QString& Ilk, const QString& Son)
    {
        // Bound parameters carry texts such as 'x7' or 'yarın' into the LOGID and date columns as
        // they are.
        db::TQuery query(branch());
        query.setSQL("INSERT INTO TBL_POS_MESAJ (ID, MERKEZID, LOGID, MESAJNO, ILKTARIH, SONTARIH) "
                     "VALUES (@ID, 340, @LOGID, @MESAJNO, @ILK, @SON)");
        query.addParam("@ID", Id);
        query.addParam("@LOGID", LogId);
        query.addParam("@MESAJNO", MesajNo);
        query.addParam("@ILK", Ilk);
        query.addParam("@SON", Son);
        query.execSQL();
    }

    std::optional<TPosMesaj> first()
    {
        // A new TPosMesajlar is built on every call, so only the databases and the INI carry state
        // from one call to the next.
        return TPosMesajlar(branch(), merkez()).First([this](const QString& Text) { reports << Text; });
    }

    QStringList reports;
};

TEST_F(PosMesaj, NoticeAsksItsKindAndWidensTheRangeOfItsKind)
{
    notice(12, "x7", "108100000000000", "2025-03-10 08:00:00.000", "2025-03-12 18:00:00.000");
    const std::optional<TPosMesaj> mesaj = first();
    ASSERT_TRUE(mesaj);
    EXPECT_EQ(mesaj->id, 12);
    EXPECT_EQ(mesaj->merkezId, 340);
    // The LOGID 'x7' does not read as a number and comes out as 0.
    EXPECT_EQ(mesaj->logId, 0);
    EXPECT_EQ(TPosMesajlar::Question(*mesaj), "Cari Bilgileri Geldi. Güncellemek İstiyor musunuz?");
    // With no stored range, both dates of the notice are taken and written as dd.MM.yyyy hh:mm:ss.
    TPosMesajlar::WidenRange(*mesaj);
    EXPECT_EQ(ReadIniValue("MESAJ", "108_ILKTARIH"), "10.03.2025 08:00:00");
    EXPECT_EQ(ReadIniValue("MESAJ", "108_SONTARIH"), "12.03.2025 18:00:00");

    TPosMesaj later = *mesaj;
    later.ilkTarih = QDateTime(QDate(2025, 3, 11), QTime(0, 0));
    later.sonTarih = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
    // The range 11.03 to 14.03 does not start before the stored 10.03 08:00, so the start stays,
    // but its end is later and replaces the stored end. A midnight end is expected without its
    // time part, as 14.03.2025.
    TPosMesajlar::WidenRange(later);
    EXPECT_EQ(ReadIniValue("MESAJ", "108_ILKTARIH"), "10.03.2025 08:00:00");
    EXPECT_EQ(ReadIniValue("MESAJ", "108_SONTARIH"), "14.03.2025");
}

TEST_F(PosMesaj, AKindWithoutAWordAsksWithALeadingBlank)
{
    notice(3, "1", "666100000000000", "2025-03-10 08:00:00.000", "2025-03-12 18:00:00.000");
    const std::optional<TPosMesaj> mesaj = first();
    ASSERT_TRUE(mesaj);
    EXPECT_EQ(TPosMesajlar::Question(*mesaj), " Bilgileri Geldi. Güncellemek İstiyor musunuz?");
}

TEST_F(PosMesaj, DecliningRemovesTheNoticeAndAnswersTheHeadOffice)
{
    notice(12, "x7", "108100000000000", "2025-03-10 08:00:00.000", "2025-03-12 18:00:00.000");
    const std::optional<TPosMesaj> mesaj = first();
    ASSERT_TRUE(mesaj);
    // Decline gives empty text when it succeeds. Because logId read as 0, the status call goes out
    // with @ID 0 and @DURUM 2.
    EXPECT_EQ(TPosMesajlar(branch(), merkez()).Decline(*mesaj), QString());
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
    EXPECT_EQ(merkezRows("SELECT HATA, DURUM FROM TBL_POS_MESAJ WHERE ID = 340"),
              QStringList {"Kullanıcı Güncelleme Yapmadı.!|1"});
    const QList<RecordedCall> status = callsOf("SP_POS_SUBE_GONDERIM_LOG_DURUM_UPDATE;1");
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0].values.value("@ID").toInt(), 0);
    EXPECT_EQ(status[0].values.value("@DURUM").toInt(), 2);
}

TEST_F(PosMesaj, DecliningWithTheHeadOfficeClosedOnlyRemovesTheNotice)
{
    notice(12, "7", "108100000000000", "2025-03-10 08:00:00.000", "2025-03-12 18:00:00.000");
    const std::optional<TPosMesaj> mesaj = first();
    ASSERT_TRUE(mesaj);
    // With the head-office connection closed, the branch notice is still deleted, but no message
    // update call is made.
    merkez().close();
    TPosMesajlar(branch(), merkez()).Decline(*mesaj);
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_MESAJ"), QStringList {"0"});
    EXPECT_TRUE(callsOf("SP_POS_MESAJ_UPDATE;1").isEmpty());
}

TEST_F(PosMesaj, ANoticeWithADateThatDoesNotReadIsAnsweredOnceAndTheNextServed)
{
    // Notice 1 has an unreadable ILKTARIH. First reports it, writes it into message 340's HATA,
    // sets log 7 to 2, deletes notice 1 and serves notice 2. A second First reports nothing
    // because notice 1 is gone.
    notice(1, "7", "107100000000000", "yarın", "2025-03-12 18:00:00.000");
    notice(2, "7", "109100000000000", "2025-03-10 08:00:00.000", "2025-03-12 18:00:00.000");
    const std::optional<TPosMesaj> mesaj = first();
    ASSERT_TRUE(mesaj);
    EXPECT_EQ(mesaj->id, 2);
    EXPECT_EQ(reports, QStringList {"Geçersiz Tarih : yarın"});
    EXPECT_EQ(merkezRows("SELECT HATA FROM TBL_POS_MESAJ WHERE ID = 340"), QStringList {"Geçersiz Tarih : yarın"});
    EXPECT_EQ(merkezRows("SELECT DURUM FROM TBL_POS_SUBE_GONDERIM_LOG WHERE ID = 7"), QStringList {"2"});
    EXPECT_EQ(branchRows("SELECT ID FROM TBL_POS_MESAJ"), QStringList {"2"});
    reports.clear();
    first();
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PosMesaj, NoNoticeChangesNothing)
{
    // With no notice, First gives nothing and no kind's range is written.
    EXPECT_FALSE(first());
    EXPECT_TRUE(ReadIniValue("MESAJ", "107_ILKTARIH").isEmpty());
}

}  // namespace
