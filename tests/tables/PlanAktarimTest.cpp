// The split payment and the item transfer as the table plan's action panel opens them: which
// bill each form gets, what the plan hands over afterwards, the split going on in the next
// plan, the refusals before any form opens, and the guests' mirror of the split.

#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untParcaliTahsilat.h"
#include "tables/forms/untParcaliTahsilat2.h"
#include "tables/forms/untUrunTransfer.h"
#include "tables/model/ParcaliHedef.h"
#include "tables/model/UrunTransfer.h"

#include "core/dialogs/untMessage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the table plan's split-payment and item-transfer commands against the fixture's database,
// then checks the bills, locks and hand-over each one leaves behind. The PlanAktarim fixture
// builds a TfrmMasa over the fixture's database and active cashier. It reads bills back as
// "code|table|amount|persons" rows, and Bol scripts one pass through the split form while that
// form is modal. Each test clicks a table button before running a command, because the split and
// transfer work on the bill of the table clicked. It then reads the plan's result, the selection
// it hands over, and the lock rows. The split form's mirror, and where that mirror is placed
// across the screens, are checked apart from any plan.
class PlanAktarim : public TablePlanKasiyerTest {
protected:
    // Each call builds a new plan. IsParcaliTahsilat and ButtonName tell a plan to go on with a
    // split on a remembered table, as the plan opened after a split does.
    std::unique_ptr<TfrmMasa> Plan(bool IsParcaliTahsilat = false, const QString& ButtonName = QString())
    {
        return std::make_unique<TfrmMasa>(
            TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari(), IsParcaliTahsilat, ButtonName});
    }

    // Where is pasted into the query unchanged, so callers pass a whole SQL condition. Each row
    // comes back joined with '|' and ordered by ID, e.g. "00009001|SALON 2|1055|4" for the
    // untouched bill on table 2.
    QStringList Adisyonlar(const QString& Where)
    {
        return QueryRows(
            Db(), "SELECT BELGEKODU, MASAADI, TUTAR, KISISAYISI FROM TBL_ADISYON_MAIN WHERE " + Where + " ORDER BY ID");
    }

    // Opens the split of the table's bill with the button, moves the source's first line one
    // step with ">" (or everything with ">>") and answers with the button given.
    bool Bol(TfrmMasa& Plan, QPushButton* TfrmParcaliTahsilat::*Hareket, QPushButton* TfrmParcaliTahsilat::*Cevap)
    {
        // WhileModal reports whether a modal came up during the click, so a refused split makes
        // Bol return false.
        return WhileModal([&] { Plan.btnParcaliHesap1->click(); },
                          [&](QWidget* modal) {
                              auto* form = qobject_cast<TfrmParcaliTahsilat*>(modal);
                              ASSERT_NE(form, nullptr) << modal->metaObject()->className();
                              EXPECT_EQ(form->Ayna(), nullptr) << "one screen: no mirror";
                              EXPECT_EQ(form->lblKaynakInfo->text(), "SALON 2");
                              // Selecting row 0 gives ">" a line to move.
                              form->lstKaynak->setCurrentRow(0);
                              (form->*Hareket)->click();
                              (form->*Cevap)->click();
                          });
    }
};

TEST_F(PlanAktarim, TheSubBillCodeTakesTheNextLetterOfTheBillsOwnSubBillsOnly)
{
    // Bill 9002 gets a code holding '%', so counting its sub-bills must treat '%' as an ordinary
    // character; otherwise '2310X', inserted below, would match.
    Exec("UPDATE TBL_ADISYON_MAIN SET BELGEKODU = '2310%' WHERE ID = 9002");
    // The count includes the bill itself, so a bill without sub-bills counts 1. The code takes the
    // letter at that position, so 1 gives "-A".
    EXPECT_EQ(AltAdisyonSayisi(Db(), "00009001"), 1) << "the source alone";
    EXPECT_EQ(AltAdisyonKodu("00009001", 1), "00009001-A");
    // Table 2 gains one real sub-bill of 00009001 and lookalike codes of 2310%. It also gains two
    // real sub-bills of 3170, next to three codes that only share its prefix.
    Exec("INSERT INTO TBL_ADISYON_MAIN (BELGEKODU, MASAID) VALUES ('00009001-A', 2), ('2310X', 2), ('2310%-A', 2), "
         "('3170', 2), ('3170-A', 2), ('3170-B', 2), ('31700', 2), ('3170-AB', 2), ('31701-A', 2)");
    const struct {
        const char* Kod;
        const char* AltKod;
    } cases[] = {
        {"00009001", "00009001-B"},
        {"2310%", "2310%-B"},  // "%" is a plain character: "2310X" does not count
        {"3170", "3170-C"},  // not "31700", "3170-AB" or "31701-A"
    };
    // Worked: 3170 plus 3170-A and 3170-B counts 3, and the third letter gives 3170-C. 00009001
    // with its -A counts 2 and gets -B.
    for (const auto& c : cases)
        EXPECT_EQ(AltAdisyonKodu(c.Kod, AltAdisyonSayisi(Db(), c.Kod)), c.AltKod) << c.Kod;
}

TEST_F(PlanAktarim, APartSplitOffIsHandedOverForPaymentAndTheTableRemembered)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // One line, worth 380 of the bill's 1055, is moved and confirmed with OK.
    ASSERT_TRUE(Bol(*plan, &TfrmParcaliTahsilat::btnRight, &TfrmParcaliTahsilat::btnOk));

    // A confirmed split ends the plan with Teslim and leaves a selection to take.
    ASSERT_EQ(plan->Sonuc(), TMasaPlanSonucu::Teslim);
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    // The selection is a sub-bill rather than the table's bill. It carries the table's button
    // name, so the next plan can go on with the split there.
    EXPECT_FALSE(secim->IsAdisyon);
    EXPECT_EQ(secim->ParcaliTahsilatButtonName, "btnMasa1002");
    EXPECT_EQ(secim->Adisyon->AdisyonKodu(), "00009001-A");
    EXPECT_EQ(secim->Adisyon->Masa().MasaAdi(), "SALON 2");
    // The new sub-bill starts with 0 persons, while the 4 persons stay on the source.
    EXPECT_EQ(secim->Adisyon->KisiSayisi(), 0);
    // The amounts add up: 380 moved to 00009001-A plus 675 left on 9001 is the untouched 1055.
    EXPECT_EQ(Adisyonlar("ID = " + secim->Adisyon->AdisyonID()), QStringList {"00009001-A|SALON 2|380|0"});
    EXPECT_EQ(Adisyonlar("ID = 9001"), QStringList {"00009001|SALON 2|675|4"});
    // Table 2 keeps exactly one lock row for the payment that follows.
    EXPECT_EQ(Kilitler(), QStringList {"2|Kemal Aksoy|H"});
}

TEST_F(PlanAktarim, EverythingMovedHandsTheWholeBillOverWithItsPersons)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // ">>" moves every line, so no sub-bill is made.
    ASSERT_TRUE(Bol(*plan, &TfrmParcaliTahsilat::btnAllRight, &TfrmParcaliTahsilat::btnOk));

    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_FALSE(secim->IsAdisyon);
    // With every line moved, the source bill itself is handed over, ID 9001 with its 4 persons,
    // and no button name is kept.
    EXPECT_EQ(secim->Adisyon->AdisyonID(), "9001");
    EXPECT_EQ(secim->Adisyon->KisiSayisi(), 4);
    EXPECT_EQ(secim->ParcaliTahsilatButtonName, "") << "nothing is left to split";
    // Only the original bill stays on table 2, its total unchanged at 1055.
    EXPECT_EQ(Adisyonlar("MASAID = 2"), QStringList {"00009001|SALON 2|1055|4"});
    EXPECT_EQ(Kilitler(), QStringList {"2|Kemal Aksoy|H"});
}

TEST_F(PlanAktarim, AClosedSplitHandsNothingOverAndGivesTheTableBack)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // A line is moved, but the form is closed instead of confirmed.
    ASSERT_TRUE(Bol(*plan, &TfrmParcaliTahsilat::btnRight, &TfrmParcaliTahsilat::btnClose));

    // Closing hands nothing over, hides the action panel, drops the table's lock and leaves the
    // bill at 1055.
    EXPECT_FALSE(plan->TakeSecim().has_value());
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
    EXPECT_TRUE(Kilitler().isEmpty());
    EXPECT_EQ(Adisyonlar("MASAID = 2"), QStringList {"00009001|SALON 2|1055|4"});
}

TEST_F(PlanAktarim, ATableAnotherCashierHoldsOpensNoSplit)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // The other cashier's lock is added after the table was clicked, so the refusal comes from the
    // split command's own check. Its last argument, 3, shows in the warning as minutes.
    AddKilit(2, "3", "AYŞE", "H", 3);
    // The answerer confirms each modal by its button's caption and records the texts it saw.
    ModalAnswerer answerer("  .          T A M A M          .");
    plan->btnParcaliHesap1->click();
    ASSERT_EQ(answerer.seenTexts().size(), 1);
    EXPECT_EQ(answerer.seenTexts().front(), "AYŞE Şu An SALON 2 İsimli Masada Hesap Alıyor.(3 Dakika)");
    EXPECT_FALSE(plan->TakeSecim().has_value());
    // The other cashier's lock is left in place.
    EXPECT_EQ(Kilitler(), QStringList {"2|AYŞE|H"});
}

// One command that is refused on a bill that has taken a part payment: the plan's button to click
// and the warning it must show.
struct ParcaliOdemeliCase {
    const char* name;
    QPushButton* TfrmMasa::*button;
    const char* message;
};
using CaseNames::PrintTo;

class PlanAktarimParcaliOdeme : public PlanAktarim, public ::testing::WithParamInterface<ParcaliOdemeliCase> { };

TEST_P(PlanAktarimParcaliOdeme, ABillThatTookAPartPaymentIsRefusedBeforeAnyForm)
{
    auto plan = Plan();
    // Table 2021's bill has already taken a part payment in the fixture's data.
    plan->MasaClick("btnMasa2021");
    QStringList shown;
    const bool warned = WhileModal([&] { (plan.get()->*GetParam().button)->click(); },
                                   [&](QWidget* modal) {
                                       auto* message = qobject_cast<TfrmMessage*>(modal);
                                       ASSERT_NE(message, nullptr) << modal->metaObject()->className();
                                       // The text of every label is gathered, so the expected
                                       // message only has to be one of them.
                                       for (const QLabel* label : message->findChildren<QLabel*>())
                                           shown << label->text();
                                       message->btnOk->click();
                                   });
    ASSERT_TRUE(warned);
    EXPECT_TRUE(shown.contains(QString::fromUtf8(GetParam().message))) << shown.join('|').toStdString();
    // The refusal comes before a source is chosen. No transfer waits for a target, nothing is
    // handed over and no lock is taken.
    EXPECT_EQ(plan->KaynakAdisyon(), nullptr);
    EXPECT_FALSE(plan->TakeSecim().has_value());
    EXPECT_TRUE(Kilitler().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Komutlar, PlanAktarimParcaliOdeme,
    ::testing::Values(ParcaliOdemeliCase {"Split", &TfrmMasa::btnParcaliHesap1,
                                          "Parçalı Tahsilat Yapılan Adisyon Ürün Olarak Parçalı Tahsilat Yapılamaz.!\n"
                                          "Kalanını HESAP AL ile tahsil ediniz."},
                      ParcaliOdemeliCase {"Transfer", &TfrmMasa::btnUrunTransfer1,
                                          "Parçalı Tahsilat Yapılan Adisyondan Ürün Transferi Yapılamaz.!\n"
                                          "Adisyonu MASA TRANSFER ile bütün olarak taşıyınız ya da kalanını HESAP AL "
                                          "ile tahsil ediniz."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanAktarim, TheNextPlanOpensTheSplitAgainOnTheRememberedTable)
{
    // This plan is told to go on with a split on btnMasa1002, as the plan opened after a split is.
    auto plan = Plan(true, "btnMasa1002");
    // A zero interval lets the bring-to-front timer fire in the next event pass, and that is what
    // starts the split timer.
    plan->tmrBringToFront->setInterval(0);
    plan->tmrBringToFront->start();
    QApplication::processEvents();
    ASSERT_TRUE(plan->tmrParcali->isActive());
    QString kaynak;
    // The timer's slot is called directly instead of waiting for the timer to fire.
    const bool opened = WhileModal([&] { plan->tmrParcaliTimer(); },
                                   [&](QWidget* modal) {
                                       auto* form = qobject_cast<TfrmParcaliTahsilat*>(modal);
                                       ASSERT_NE(form, nullptr) << modal->metaObject()->className();
                                       kaynak = form->lblKaynakInfo->text() + " " + form->edtKaynakToplam->text();
                                       form->btnClose->click();
                                   });
    EXPECT_TRUE(opened);
    // The reopened form's source is table 2's whole remaining bill, 1055 in the form's number
    // format.
    EXPECT_EQ(kaynak, "SALON 2 1.055,00");
    EXPECT_FALSE(plan->tmrParcali->isActive());

    // Bringing the plan to front a second time must not restart the split timer.
    plan->tmrBringToFront->start();
    QApplication::processEvents();
    EXPECT_FALSE(plan->tmrParcali->isActive()) << "only once a plan";
}

TEST_F(PlanAktarim, ASplitIsNotContinuedOnATableWithoutExactlyOneBill)
{
    // A second bill on table 2 gives btnMasa1002 two bills, while btnMasa1001 has none.
    AddAdisyon(2, 20, 1);
    for (const char* masa : {"btnMasa1001", "btnMasa1002", "btnMasa9999"}) {
        SCOPED_TRACE(masa);
        auto plan = Plan(true, masa);
        // For each table, no form opens, the plan does not show its panel and it hands nothing
        // over.
        EXPECT_FALSE(WhileModal([&] { plan->tmrParcaliTimer(); }, [](QWidget* modal) { modal->close(); }));
        EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
        EXPECT_FALSE(plan->TakeSecim().has_value());
    }
}

TEST_F(PlanAktarim, ATransferGoesToTheNextTableTouchedAndNeverToTheSameTable)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // The transfer source is the bill of the table clicked before the command.
    plan->btnUrunTransfer1->click();
    ASSERT_NE(plan->KaynakAdisyon(), nullptr);
    EXPECT_EQ(plan->KaynakAdisyon()->AdisyonID(), "9001");
    EXPECT_EQ(plan->lblInfo->text(), "Lütfen Ürünleri Transfer Edileceği Masayı Seçiniz.!");
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));

    // Clicking the source's own table is refused with a hint, and the source stays chosen.
    plan->MasaClick("btnMasa1002");
    EXPECT_EQ(plan->lblInfo->text(), "Lütfen Başka Bir Masa Seçiniz.");
    ASSERT_NE(plan->KaynakAdisyon(), nullptr) << "the source stays chosen";
    // While a target is awaited, a double click opens nothing.
    plan->MasaDblClick("btnMasa1002");
    EXPECT_FALSE(plan->TakeSecim().has_value()) << "a double click does not open a table meanwhile";

    QString hedef;
    // Touching another table opens the transfer form with that table as the target.
    const bool opened = WhileModal([&] { plan->MasaClick("btnMasa1001"); },
                                   [&](QWidget* modal) {
                                       auto* form = qobject_cast<TfrmUrunTransfer*>(modal);
                                       ASSERT_NE(form, nullptr) << modal->metaObject()->className();
                                       hedef = form->Transfer().HedefAdisyon().Masa().MasaAdi() + " "
                                           + form->Transfer().HedefAdisyon().AdisyonID();
                                       form->lstKaynak->setCurrentRow(0);
                                       form->btnRight->click();
                                       form->btnOk->click();
                                   });
    ASSERT_TRUE(opened);
    // The free table's new target bill has no ID yet, hence the trailing space.
    EXPECT_EQ(hedef, "SALON 1 ") << "a free table gets a new bill";
    EXPECT_EQ(plan->KaynakAdisyon(), nullptr);
    EXPECT_FALSE(plan->TakeSecim().has_value()) << "a transfer hands nothing over";
    // The new bill's code is not known in advance, so the expected row is read back. 380 went from
    // 9001 to table 1, which leaves 9001 at 675 with its 4 persons.
    EXPECT_EQ(Adisyonlar("MASAID IN (1, 2) AND ISIPTAL = 0"),
              QStringList({"00009001|SALON 2|675|4", Adisyonlar("MASAID = 1").value(0)}));
    EXPECT_TRUE(Adisyonlar("MASAID = 1").value(0).endsWith("|SALON 1|380|0"));
    // Table 1's label shows the new total, which shows the plan reloaded its tables after the
    // transfer.
    EXPECT_TRUE(plan->Etiket("btnMasa1001")->text().contains("380,00")) << "the plan is read again";
    EXPECT_TRUE(Kilitler().isEmpty());
}

TEST_F(PlanAktarim, NoTargetChosenEndsTheTransfer)
{
    // Two bills on table 1 make the transfer ask which of them is the target.
    AddAdisyon(1, 20, 1);
    AddAdisyon(1, 30, 1);
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    plan->btnUrunTransfer1->click();
    ASSERT_NE(plan->KaynakAdisyon(), nullptr);
    // Closing the picker without a choice clears the source.
    EXPECT_TRUE(WhileModal([&] { plan->MasaClick("btnMasa1001"); }, [](QWidget* modal) { modal->close(); }))
        << "two bills: the picker asks which";
    EXPECT_EQ(plan->KaynakAdisyon(), nullptr);
}

TEST_F(PlanAktarim, TheMirrorShowsTheSplitAsTheCashierMovesIt)
{
    // The split form is built on hand-made bills with no plan: 9001 with 4 persons as the source
    // and an empty sub-bill as the target.
    TMasa masa;
    masa.SetID(2);
    masa.SetMasaAdi("SALON 2");
    const QDateTime tarih(QDate(2025, 3, 1), QTime(12, 10));
    const TAdisyon kaynak(masa, "9001", "00009001", "", "", "", "", "", "", 0, 4, tarih, tarih, 0, false, Currency());
    const TAdisyon hedef(masa, "", "00009001-A", "", "", "", "", "", "", 0, 0, tarih, tarih, 0, false, Currency());
    TfrmParcaliTahsilat form(kaynak, hedef, AktifKasiyer);
    // Ac returning no value lets the test go on, and the mirror is then built over the open form.
    ASSERT_EQ(form.Ac(), std::nullopt);
    TfrmParcaliTahsilat2 ayna(form);
    EXPECT_EQ(ayna.windowTitle(), "Parçalı Hesap Alma Ekranı");
    EXPECT_EQ(ayna.size(), QSize(839, 653));
    EXPECT_EQ(ayna.findChildren<QPushButton*>().size(), 0) << "no middle column";
    // Row 2 of the source, a line of 15, moves to the target: the source drops from 1055 to 1040
    // and the target reaches 15.
    form.lstKaynak->setCurrentRow(2);
    form.btnRight->click();
    // The copy tick is called directly. It restarts its own timer, so the mirror keeps following
    // the form.
    ayna.Timer1Timer();
    EXPECT_TRUE(ayna.Timer1->isActive()) << "it goes on copying";
    // Both of the mirror's lists must match the form's lists item for item, in text, colour and
    // the row each item stands for.
    for (const auto& [bizim, onun] : {std::pair {ayna.lstKaynak, form.lstKaynak}, {ayna.lstHedef, form.lstHedef}}) {
        ASSERT_EQ(bizim->count(), onun->count());
        for (int i = 0; i < bizim->count(); ++i) {
            EXPECT_EQ(bizim->item(i)->text(), onun->item(i)->text());
            EXPECT_EQ(bizim->item(i)->foreground(), onun->item(i)->foreground());
            EXPECT_EQ(bizim->Row(i), onun->Row(i));
        }
    }
    EXPECT_EQ(ayna.lstHedef->item(0)->text(), form.lstHedef->item(0)->text());
    EXPECT_EQ(ayna.edtKaynakToplam->text(), "1.040,00");
    EXPECT_EQ(ayna.edtHedefToplam->text(), "15,00");
    EXPECT_EQ(ayna.lblHedefInfo->text(), "TAHSİL EDİLECEK ÜRÜNLER");
    form.btnClose->click();
}

// One screen layout: the screens' rectangles, the index of the primary screen and the expected
// top-left corner, or none when the mirror has no screen to go on.
struct KonumCase {
    const char* name;
    QList<QRect> ekranlar;
    int birincil;
    std::optional<QPoint> konum;
};
using CaseNames::PrintTo;

class MirrorPlacement : public ::testing::TestWithParam<KonumCase> { };

TEST_P(MirrorPlacement, CentredOnTheFirstOfTheFirstTwoScreensThatIsNotThePrimary)
{
    // Worked: a second screen at x 1024, 1920 by 1080, and a form of 839 by 653 give x 1024 +
    // (1920 - 839) / 2 = 1564 and y (1080 - 653) / 2 = 213, with the halves rounded down.
    EXPECT_EQ(TfrmParcaliTahsilat2::Konum(GetParam().ekranlar, GetParam().birincil, QSize(839, 653)), GetParam().konum);
}

// With the primary second, the first screen is used: (1024 - 839) / 2 = 92 and (768 - 653) / 2 =
// 57. A screen at y -768 gives -768 + 57 = -711.
INSTANTIATE_TEST_SUITE_P(
    Ekranlar, MirrorPlacement,
    ::testing::Values(
        KonumCase {"OneScreen", {QRect(0, 0, 1024, 768)}, 0, std::nullopt},
        KonumCase {"SecondIsTheCustomers", {QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)}, 0, QPoint(1564, 213)},
        KonumCase {"PrimaryIsTheSecond", {QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)}, 1, QPoint(92, 57)},
        KonumCase {"AThirdScreenIsNeverUsed",
                   {QRect(0, 0, 1024, 768), QRect(1024, 0, 1024, 768), QRect(2048, 0, 1920, 1080)},
                   1,
                   QPoint(92, 57)},
        KonumCase {"AScreenAboveTheOther", {QRect(0, 0, 1024, 768), QRect(0, -768, 1024, 768)}, 0, QPoint(92, -711)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
