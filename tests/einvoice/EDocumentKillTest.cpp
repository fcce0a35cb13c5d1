// A till killed (SIGKILL, as at a power cut of the process) at any step of a receipt store that
// writes its e-document with the real writer: after the next start no file in "XML" lacks its
// stored receipt, no number is on two documents, and every stored receipt is whole with its
// file in place.
#include "EDocumentSupport.h"

#include "sales/model/edocs/UnstoredEDocuments.h"
#include "sales/model/payment/ReceiptStore.h"

#include "core/data/untIniSettings.h"
#include "fixtures/QueryRows.h"
#include "platform/AppDir.h"
#include "platform/db/DbCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>

#include <csignal>

namespace {

// Where the child is killed besides the Nth database call.
constexpr int KillBeforeTheCounter = -1;  // the counter's new file is complete, not yet in place
constexpr int KillAfterTheFile = -2;  // the document is in "XML", the receipt not committed

void RingKilledReceipt(TFis& Fis)
{
    Fis.AddRow(Line("Simit", "2", "7,5", "10"));
    Fis.AddRow(Line("Çay", "1", "12", "10"));
    Fis.AddRow(new TOdemeRow(0, M("27"), Currency(), {}, {}, {}, Currency(), Currency()));
}

void KillAtTheCounter(const QString& File)
{
    if (File.endsWith(QLatin1String(ZentoriaIni)))
        std::raise(SIGKILL);
}

QStringList KillTestRows(const QString& Sql) { return QueryRows(dmdPrj->connDB, Sql); }

QStringList KillTestXmlNumbers(const QString& Folder)
{
    QStringList numbers;
    for (const QFileInfo& f : QDir(AppFile(Folder)).entryInfoList({"*.xml"}, QDir::Files, QDir::Name))
        numbers << f.completeBaseName().section(u'_', 0, 0);
    return numbers;
}

}  // namespace

// The child: the start (unstored files set aside), then one receipt stored with the real
// e-document writer, killed where ZENTORIA_KILL_AT says.
TEST(EDocumentKillChild, DISABLED_StartsAndStoresUntilKilled)
{
    const int killAt = qEnvironmentVariableIntValue("ZENTORIA_KILL_AT");
    TdmdPrj module;
    OpenChildDataModule(module);
    SetAsideUnstoredEDocuments(module.connDB);
    TFis fis;
    RingKilledReceipt(fis);
    TReceiptStoreInput input;
    input.EBelge = Seller();
    input.EBelge.ArsivSeri = "KIL";
    input.KasiyerAdi = "Kemal Aksoy";
    int calls = 0;
    db::SetCallListener([&](const QString&, const db::TParameters&) {
        if (++calls == killAt)
            std::raise(SIGKILL);
    });
    if (killAt == KillBeforeTheCounter)
        SetIniBeforeReplaceHook(KillAtTheCounter);
    EDocumentWriter writer;
    RecordingForm form;
    ReceiptStore store(fis, input, [&](const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till) {
        const EDocumentResult written = writer.CreateEFaturaXML(Fis, Tarih, Till, form);
        if (killAt == KillAfterTheFile && written.Ok && QFile::exists(written.Path))
            std::raise(SIGKILL);
        return written;
    });
    const TReceiptStoreResult result = store.SaveFis();
    db::SetCallListener({});
    dmdPrj = nullptr;
    EXPECT_GT(result.FisID, 0) << result.Mesaj.toStdString() << form.dialogs.join('|').toStdString()
                               << form.alerts.join('|').toStdString();
}

class EDocumentKillTest : public EDocumentTest {
protected:
    // Runs the child; true when it was killed, false when it stored to the end.
    bool runChild(int killAt)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZENTORIA_KILL_AT", QString::number(killAt));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=EDocumentKillChild.DISABLED_StartsAndStoresUntilKilled",
                     "--gtest_also_run_disabled_tests"});
        EXPECT_TRUE(child.waitForFinished(60000)) << "kill point " << killAt;
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        if (!killed) {
            EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        }
        return killed;
    }
    // What the next start finds, after it ran: the files and the stored receipts agree.
    void expectStartFindsNothingHalf(int killAt)
    {
        SCOPED_TRACE("kill point " + std::to_string(killAt));
        SetAsideUnstoredEDocuments(dmdPrj->connDB);
        const QStringList stored = KillTestRows(
            "SELECT EFATURAKODU FROM TBL_POS_FIS_MAIN WHERE EFATURAKODU IS NOT NULL ORDER BY EFATURAKODU");
        EXPECT_EQ(KillTestXmlNumbers("XML"), stored) << "every file has its receipt and every receipt its file";
        const QStringList aside = KillTestXmlNumbers(UnstoredEDocumentFolder);
        QSet<QString> seen;
        for (const QString& number : stored + aside) {
            EXPECT_FALSE(seen.contains(number)) << number.toStdString() << " is on two documents";
            seen.insert(number);
        }
        EXPECT_EQ(
            KillTestRows("SELECT M.ID FROM TBL_POS_FIS_MAIN M WHERE "
                         "(SELECT COUNT(*) FROM TBL_POS_FIS_DETAY D WHERE D.FISID = M.ID) <> 2 "
                         "OR (SELECT ABS(SUM(O.TUTAR)) FROM TBL_POS_FIS_ODEME O WHERE O.FISID = M.ID) <> M.TUTAR"),
            QStringList())
            << "receipts not whole, or paid other than their total: "
            << KillTestRows(
                   "SELECT M.ID, M.TUTAR, (SELECT COUNT(*) FROM TBL_POS_FIS_DETAY D WHERE D.FISID = M.ID), "
                   "(SELECT SUM(O.TUTAR) FROM TBL_POS_FIS_ODEME O WHERE O.FISID = M.ID) FROM TBL_POS_FIS_MAIN M")
                   .join(u' ')
                   .toStdString();
        EXPECT_EQ(KillTestRows("PRAGMA integrity_check"), QStringList({"ok"}));
    }
};

TEST_F(EDocumentKillTest, AKillAnywhereInTheStoreLeavesNoFileWithoutItsReceiptAndNoNumberTwice)
{
    int killed = 0;
    for (const int killAt : {KillBeforeTheCounter, KillAfterTheFile}) {
        EXPECT_TRUE(runChild(killAt)) << "kill point " << killAt;
        expectStartFindsNothingHalf(killAt);
        ++killed;
    }
    int killAt = 1;
    for (; killAt < 200 && runChild(killAt); ++killAt) {
        expectStartFindsNothingHalf(killAt);
        ++killed;
    }
    expectStartFindsNothingHalf(killAt);
    EXPECT_GE(killAt, 5) << "the header, two lines, the payment and the writer's look-up came before the end";
    EXPECT_EQ(KillTestXmlNumbers(UnstoredEDocumentFolder).size(), 1) << "only the kill after the file leaves one";
    const int storedCount = KillTestRows("SELECT COUNT(*) FROM TBL_POS_FIS_MAIN").value(0).toInt();
    EXPECT_GE(storedCount, 1);
    std::printf("[ kill figures ] %d kills, %d receipts stored, %lld files set aside\n", killed, storedCount,
                static_cast<long long>(KillTestXmlNumbers(UnstoredEDocumentFolder).size()));
}
