// The weighing dialog over a pseudo-terminal standing in for a scale that sends by itself:
// what it shows while the scale sends, the weight it gives back, and ENTER of a weighed
// product weighed in it on the real sales form, with the cashier's other input held off.
#include "SalesFormSupport.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/keypad/untGramaj.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "fixtures/PseudoTerminal.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

class WeighingDialogTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        ASSERT_TRUE(scale.ok());
        ASSERT_TRUE(QFile::link(scale.device(), app->file("COM2")));
        for (const auto& [key, value] : {std::pair {"TERAZITIPI", "DIGIDS700"}, std::pair {"TERAZIPORTNO", "2"},
                                         std::pair {"TERAZIPORTSETTINGS", "9600,n,8,1"}, std::pair {"TARTFLAG", "2755"},
                                         std::pair {"GRAMAJEKRAN", "1"}})
            WriteIniValue("SETTINGS", key, value);
    }
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &liveCopy}; }

    PseudoTerminal scale;
    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &services, &services, &services, &services, &services}};
};

TEST_F(WeighingDialogTest, TheDialogShowsTheWeightItsAmountAndTheTotal)
{
    TfrmGramaj gramaj("Fıstıklı Baklava", Currency(1200), Currency(100));
    EXPECT_EQ(gramaj.lblStokAdi->text(), "Fıstıklı Baklava [1.200,00 TL ]");
    EXPECT_EQ(gramaj.lblGramaj->text(), "0.000 KG");
    EXPECT_EQ(gramaj.lblToplamTutar->text(), "100,00 TL");

    ASSERT_TRUE(scale.write("01.250\r"));

    EXPECT_TRUE(TimeService::WaitFor([&] { return gramaj.lblGramaj->text() == "1,250 KG"; }, 5000))
        << gramaj.lblGramaj->text().toStdString();
    EXPECT_EQ(gramaj.lblTutar->text(), "1.500,00 TL");
    EXPECT_EQ(gramaj.lblToplamTutar->text(), "1.600,00 TL");
    EXPECT_EQ(gramaj.GramajMiktar, Currency::fromString("1,25"));
}

TEST_F(WeighingDialogTest, EnterOfAWeighedProductSellsTheWeightTheDialogGives)
{
    struct Case {
        const char* name;
        bool sell;
        QStringList lines;
    };
    const Case cases[] = {
        {"SAT", true, {"2700605 0,5 x 1200 = 600"}},
        {"İPTAL", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showForm();
        f.Session().Barkod = "2700605";
        bool typedDuringWeighing = false;

        const bool shown = WhileModal([&] { PressEnter(f); },
                                      [&](QWidget* modal) {
                                          auto* gramaj = qobject_cast<TfrmGramaj*>(modal);
                                          ASSERT_NE(gramaj, nullptr);
                                          ASSERT_TRUE(scale.write("00.500\r"));
                                          TimeService::WaitFor([&] { return gramaj->GramajMiktar > Currency(); }, 5000);
                                          const QString before = f.Session().Barkod;
                                          QTest::mouseClick(f.Keypad().Key(9), Qt::LeftButton);
                                          typedDuringWeighing = f.Session().Barkod != before;
                                          (c.sell ? gramaj->okButton() : gramaj->cancelButton())->click();
                                      });

        ASSERT_TRUE(shown);
        EXPECT_FALSE(typedDuringWeighing) << "the keypad is held off while the dialog weighs";
        EXPECT_EQ(sold(), c.lines);
        EXPECT_TRUE(f.Session().Barkod.isEmpty());
    }
}

// "SAT" before the scale gave a weight above zero (nothing read yet, or the scale unplugged) is
// refused with a message and the dialog stays: the line is not sold at the quantity it had
// before the dialog, a kilogram. The weight that comes afterwards is the one sold.
TEST_F(WeighingDialogTest, SatWithoutAWeightIsRefusedAndTheDialogStays)
{
    WriteIniValue("SETTINGS", "FISLIMITI", "5000");  // a kilogram sold would not stop at the limit
    TfrmMain& f = showForm();
    f.Session().Barkod = "2700605";
    QString refusal;
    bool stayed = false;

    const bool shown = WhileModal([&] { PressEnter(f); },
                                  [&](QWidget* modal) {
                                      auto* gramaj = qobject_cast<TfrmGramaj*>(modal);
                                      ASSERT_NE(gramaj, nullptr);
                                      WhileModal([&] { gramaj->okButton()->click(); },
                                                 [&](QWidget* box) {
                                                     if (auto* message = qobject_cast<QMessageBox*>(box))
                                                         refusal = message->text();
                                                     box->close();
                                                 });
                                      stayed = gramaj->isVisible();
                                      ASSERT_TRUE(scale.write("00.500\r"));
                                      TimeService::WaitFor([&] { return gramaj->GramajMiktar > Currency(); }, 5000);
                                      gramaj->okButton()->click();
                                  });

    ASSERT_TRUE(shown);
    EXPECT_TRUE(refusal.startsWith("Teraziden ağırlık okunamadı.")) << refusal.toStdString();
    EXPECT_TRUE(stayed) << "the dialog waits for the weight";
    EXPECT_EQ(sold(), QStringList({"2700605 0,5 x 1200 = 600"}));
}

}  // namespace
