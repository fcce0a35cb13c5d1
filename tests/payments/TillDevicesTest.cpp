// The fiscal devices wired into the till as the program wires them: a sale paid by the cash key
// on a Hugin till, with the interface program's stand-in on the exchange folder.
#include "HuginStandIn.h"

#include "payments/forms/TillDevices.h"

#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"
#include "sales/model/receipt/untFis.h"

#include "core/dialogs/untError.h"
#include "core/dialogs/untQuestion.h"
#include "core/widgets/ColorButton.h"

#include <QDir>
#include <QLabel>

class TillDevicesTest : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        // The exchange folder under the application path is where HuginStandIn finds and answers
        // the till's files; SetUp stops the case if none could be made.
        folder = MakeExchangeFolder(app->path());
        ASSERT_FALSE(folder.isEmpty());
        WriteIniValue("SETTINGS", "KASATIP", "2");
    }
    TSalesFormServices tillServices() override { return devicesParts.Services(); }

    QString StoredBelgeKodu()
    {
        // Only receipts stored after lastFisID count. Their codes are joined by commas, so nothing
        // stored gives an empty string.
        return rows("SELECT BELGEKODU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID).join(',');
    }

    TillDevices devices;
    // The same TillDevices object fills two of the part slots.
    TillParts devicesParts {nullptr, &devices, &devices};
    QString folder;
};

TEST_F(TillDevicesTest, CashSaleIsRegisteredWithTheDevicesNumber)
{
    openTill();
    TypeOnKeypad(*form, "101");
    key("btnEnter")->click();
    HuginStandIn device(folder, "VX675Onay.Txt", "000517\r\n");
    ModalScript modals({});
    key("btnNakit")->click();
    EXPECT_TRUE(device.SawMesaj());
    EXPECT_EQ(StoredBelgeKodu(), "000517");
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(TillDevicesTest, FinishingAfterARefusalStoresTheSaleWithoutSendingItAgain)
{
    openTill();
    TypeOnKeypad(*form, "101");
    key("btnEnter")->click();
    {
        HuginStandIn device(folder, "VX675Red.Txt", "KAGIT BITTI");
        QString shown;
        ModalScript modals({[&](QWidget* modal) {
            auto* error = As<TfrmError>(modal);
            ASSERT_NE(error, nullptr);
            shown = error->Label1->text();
            modal->close();
        }});
        key("btnNakit")->click();
        EXPECT_EQ(shown, "KAGIT BITTI");
        EXPECT_EQ(StoredBelgeKodu(), "");
        EXPECT_TRUE(ScreenFis()->IsPosError());
    }
    // Emptying the folder means that the later listing shows only the files written by the second
    // press of the cash key.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::remove(QDir(folder).filePath(name));

    QString question;
    ModalScript modals({[&](QWidget* modal) {
        auto* soru = As<TfrmQuestion>(modal);
        ASSERT_NE(soru, nullptr);
        question = soru->windowTitle() + "|" + soru->btnOk->text() + "|" + soru->btnCancel->text();
        // Cancel is the finishing choice, as the title checked below shows, so the sale is stored
        // without sending it to the device again.
        soru->btnCancel->click();
    }});
    key("btnNakit")->click();
    EXPECT_EQ(question, "YAZARKASA|TEKRAR YAZDIR (Nakit)|İŞLEMİ BİTİR (İptal)");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID), QStringList {"1"});
    // Only the drawer opened for the cash; no document went to the device.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList {"CekmeceAc.Txt"});
}

TEST_F(TillDevicesTest, PosProgramKeyRestartsTheInterfaceProgramBesideTheTill)
{
    TfrmMain& f = openTill();
    // The program file exists and is listed as running, so the command is expected to kill it once
    // and start it again, minimised, from its full path.
    app->writeFile("FP300Service.exe", "program");
    shell->running << "FP300Service.exe";
    devices.RunDeviceCommand(f.Session(), TDeviceCommand::PosProgram);
    ASSERT_EQ(shell->ofKind(ShellCall::Kind::KillProcess).size(), 1u);
    const std::vector<ShellCall> started = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].verb, "open");
    EXPECT_TRUE(started[0].program.endsWith("/FP300Service.exe")) << started[0].program.toStdString();
    EXPECT_EQ(started[0].mode, TShowMode::Minimized);
}
