// The bill report and the cover definition reached as a cashier reaches them: from the sales
// screen's report menu and its settings panel, with the till's tables part wired as the
// program wires it.
#include "RaporAdimlari.h"

#include "tables/forms/TillTables.h"
#include "tables/forms/untAdisyonRapor.h"
#include "tables/forms/untKuverTanim.h"

#include "sales/WholeTillSupport.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/widgets/untCurrencyEdit.h"

#include <QButtonGroup>

namespace {

// The whole-till fixture with a TillTables handed to the sales screen as its table plan.
class RaporlarTill : public WholeTillTest {
protected:
    TSalesFormServices tillServices() override
    {
        // Starts from the parts' own services and swaps in only the fixture's tables.
        TSalesFormServices services = parts.Services();
        services.TablePlan = &tables;
        return services;
    }

    TillTables tables;
};

TEST_F(RaporlarTill, TheReportMenusBillReportKeyOpensTheReport)
{
    openTill();
    key("btnRaporMenu")->click();
    bool shown = false;

    // The script's one step answers the first modal: it records whether that modal is the bill
    // report with its title, and closes it through its own Kapat key so that its normal closing
    // runs.
    ModalScript script({[&](QWidget* modal) {
        auto* rapor = As<TfrmAdisyonRapor>(modal);
        shown = rapor && rapor->windowTitle() == "Adisyon Raporu";
        if (rapor)
            rapor->btnKapat->click();
    }});
    key("btnAdisyonRapor")->click();

    EXPECT_TRUE(shown);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    // The Version key of frmAdisyonRapor must read 1 once the report has closed through Kapat.
    EXPECT_EQ(ReadIniValue("frmAdisyonRapor", "Version"), "1") << "the report closed as it closes";
    EXPECT_FALSE(form->findChild<QWidget*>("pnlRapor")->isVisible()) << "the menu does not stay over the keys";
}

TEST_F(RaporlarTill, ACashierWithoutThePermissionAndNoSupervisorGetsNoReport)
{
    // The cashier is set before openTill so the till takes it; with AKTIF set to 0 on the ADSRPR
    // row, the report key asks for that code instead of opening the report.
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
    dataModule->connDB.execute("UPDATE TBL_ADISYON_YETKI_TIP SET AKTIF = 0 WHERE YETKIKODU = 'ADSRPR'");
    openTill();
    key("btnRaporMenu")->click();
    QString asked;

    ModalScript script({[&](QWidget* modal) {
        // The prompt is closed without an answer, which must leave the report unopened and the
        // menu hidden.
        if (auto* prompt = As<TfrmKasiyerYetki>(modal)) {
            asked = prompt->edtYetkiKodu->text();
            prompt->close();
        }
    }});
    key("btnAdisyonRapor")->click();

    EXPECT_EQ(asked, "ADSRPR");
    EXPECT_FALSE(form->findChild<QWidget*>("pnlRapor")->isVisible());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
}

TEST_F(RaporlarTill, TheCoverKeyOpensTheDefinitionAndTheSalesScreenTakesTheSavedType)
{
    TfrmMain& f = openTill();
    // The sales screen starts with cover type 2, so a later 1 can only come from the saved
    // definition.
    ASSERT_EQ(f.KuverTipi, 2);
    QString saved;

    ModalScript script({[](QWidget* modal) {
                            auto* kuver = As<TfrmKuverTanim>(modal);
                            if (!kuver)
                                return;
                            // Chooses cover type 1 with the value 10, then queues the save click.
                            // The save opens a confirmation and then a message; the script's next
                            // steps answer them, and its last step closes the definition.
                            kuver->grpKuverTipi->button(1)->click();
                            kuver->edtOranTutar->SetValue(Currency(10));
                            QTimer::singleShot(0, kuver->btnKaydet, &QPushButton::click);
                        },
                        AnswerYesNo(true), Acknowledge(&saved),
                        [](QWidget* modal) {
                            if (auto* kuver = As<TfrmKuverTanim>(modal))
                                kuver->btnKapat->click();
                        }});
    OpenSettingsPanel(f);
    f.findChild<QPushButton*>("btnKuver")->click();

    EXPECT_EQ(saved, "Kayıt Yapıldı");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    // The stored row holds type 1 and value 10.
    EXPECT_EQ(rows("SELECT KUVERTIPI, TUTARORAN, KUVERSTOKID FROM TBL_ZENTORIA_KUVER_TANIM"), QStringList({"1/10/55"}));
    EXPECT_EQ(f.KuverTipi, 1);
}

}  // namespace
