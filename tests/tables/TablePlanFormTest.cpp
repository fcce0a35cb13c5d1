// The table plan window driven as a waiter would: touching tables and cards, the action
// panel's commands, the hand-over of a bill as the window's result, the refresh while the
// panel is up, and the two pickers.

#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/untKasiyerListesi.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untlstAcikAdisyon.h"
#include "tables/model/MasaPlanData.h"

#include "sales/forms/widgets/InputBox.h"
#include "sales/forms/widgets/MessageDialog.h"

#include "core/data/untNotifier.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerPassword.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds on TablePlanKasiyerTest, so every test starts with the demo restaurant and the
// administrator as AktifKasiyer.
class TablePlanForm : public TablePlanKasiyerTest {
protected:
    void TearDown() override
    {
        // Clears any error notifier a test installed before the base tears down. Otherwise a
        // lambda holding references to a finished test's locals would stay installed.
        SetErrorNotifier(nullptr);
        TablePlanKasiyerTest::TearDown();
    }

    // Each call builds a new window from the current AktifKasiyer and the settings as read at that
    // moment. An Ayar or cashier change therefore has to come before the call, as the page-choice
    // and dashboard tests rely on.
    std::unique_ptr<TfrmMasa> Plan()
    {
        return std::make_unique<TfrmMasa>(TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari()});
    }

    static void Click(KartListesi* Grid, int Row)
    {
        // Clicks the centre of the card's rectangle on the viewport, so the touch goes through the
        // view's own mouse handling. The card must be in view for the click to land on it.
        const QRect rect = Grid->visualRect(Grid->Kartlar()->index(Row, 0));
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Returns the first row whose card text contains Text, or -1 when none does. Callers assert
    // the row is non-negative before using it, and the void test expects -1 once the card is gone.
    static int KartRow(KartListesi* Grid, const QString& Text)
    {
        for (int r = 0; r < Grid->Kartlar()->rowCount(); ++r) {
            if (Grid->Kartlar()->item(r)->text().contains(Text))
                return r;
        }
        return -1;
    }
};

TEST_F(TablePlanForm, SectionsAreTabsBetweenTheOpenTablesAndTheFixedPages)
{
    Ayar("MANUELADISYON", "1");
    auto plan = Plan();
    const QTabWidget* tabs = plan->pgMasa;
    // Eight tabs: the open-tables page first, then the sections, then the fixed pages.
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->tabText(0), "AÇIK MASALAR");
    EXPECT_EQ(tabs->widget(1)->objectName(), "tbsMasa1");
    EXPECT_EQ(tabs->tabText(1), "SALON");
    EXPECT_EQ(tabs->tabText(2), "BAHÇE");
    EXPECT_FALSE(tabs->isTabVisible(3)) << "the section of the tables opened by hand";
    EXPECT_EQ(tabs->tabText(4), "PAKET SERVİS");
    // The button shows because MANUELADISYON is set to 1 at the start of the test.
    EXPECT_TRUE(plan->btnMasaAc->isVisibleTo(plan.get()));
    MasaEtiketi* salon2 = plan->Etiket("btnMasa1002");
    ASSERT_NE(salon2, nullptr);
    EXPECT_EQ(salon2->parentWidget(), tabs->widget(1));
    // The label holds rich text: the table name in bold, then the open amount as Turkish money,
    // with a dot for thousands and a comma for decimals.
    EXPECT_TRUE(salon2->text().contains("<B>SALON 2</B><BR>1.055,00 ₺")) << salon2->text().toStdString();
    EXPECT_EQ(salon2->property("state").toString(), "bekliyor");
    // Stored 150 x 110 beside SALON 1; drawn grown with the page, still beside it and as large.
    const QRect salon1 = plan->Etiket("btnMasa1001")->geometry();
    // The expected rectangle is derived from SALON 1's: it starts one pixel past that label's
    // right edge, at y 0, with the same width and height.
    EXPECT_EQ(salon2->geometry(), QRect(salon1.right() + 1, 0, salon1.width(), salon1.height()));
    EXPECT_GE(salon2->width(), 150);
    // Integer check of the stored 150 x 110 shape. For example, a drawn width of 180 must give a
    // height of 180 * 110 / 150 = 132.
    EXPECT_EQ(salon2->width() * 110 / 150, salon2->height()) << "in its stored proportions";
    // The two cards are the demo's open bills on SALON 2 and BAHÇE 21.
    EXPECT_EQ(plan->grdAcikMasalar->Kartlar()->rowCount(), 2);
}

TEST_F(TablePlanForm, AFreeTableStartsANewBillAtOnce)
{
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(1);
    // The SALON page is made current and the window shown and active first, so the real mouse
    // click reaches the label.
    ShowActive(plan.get());
    QTest::mouseClick(plan->Etiket("btnMasa1001"), Qt::LeftButton);
    // A free table opens no action panel; the touch hands a new bill over at once.
    ASSERT_EQ(plan->Sonuc(), TMasaPlanSonucu::Teslim);
    EXPECT_FALSE(plan->pnlMenu->isVisible());
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_TRUE(secim->IsAdisyon);
    // An empty AdisyonID means the bill is not stored yet. Its code is only checked to lie above
    // 9003.
    EXPECT_EQ(secim->Adisyon->AdisyonID(), "");
    EXPECT_EQ(secim->Adisyon->Masa().MasaAdi(), "SALON 1");
    EXPECT_GT(secim->Adisyon->AdisyonKodu().toInt(), 9003);
    // Each Kilitler row reads MASAID|KASIYERADI|ISLEMTIPI. Here the touched table 1 is locked
    // under the logged-in cashier with type A.
    EXPECT_EQ(Kilitler(), QStringList {"1|Kemal Aksoy|A"});
    // The touched table's section is stored, and the next Plan() reads it to choose its page.
    EXPECT_EQ(ReadIniValue("SETTINGS", "AKTIFBOLUM"), "1");
}

TEST_F(TablePlanForm, ANewBillAsksItsNicknameAndTheNextPlanOpensOnItsPage)
{
    Ayar("ADISYONNOTSOR", "1");
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(2);
    // asked is asserted true below, so the test fails if the touch opened no dialog for the
    // nickname.
    const bool asked = WhileModal([&] { plan->MasaClick("btnMasa2022"); },
                                  [](QWidget* w) {
                                      auto* dialog = qobject_cast<TfrmAciklama*>(w);
                                      ASSERT_NE(dialog, nullptr);
                                      EXPECT_EQ(dialog->windowTitle(), "Rumuz Girişi");
                                      EXPECT_EQ(dialog->edtAciklama->property("state").toString(), "rumuz");
                                      dialog->edtAciklama->setPlainText("Cam önü");
                                      dialog->btnSave->click();
                                  });
    ASSERT_TRUE(asked);
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_EQ(secim->Adisyon->Rumuz(), "Cam önü");
    EXPECT_EQ(secim->Adisyon->SonDurum(), 0);
    // The lock row shows that btnMasa2022 is table 14.
    EXPECT_EQ(Kilitler(), QStringList {"14|Kemal Aksoy|A"});
    EXPECT_EQ(ReadIniValue("SETTINGS", "AKTIFBOLUM"), "2");
    // A new window opens on the stored section's page. Once DEFAULTBOLUM is 99, the next window
    // opens on page 0 even though AKTIFBOLUM is still 2.
    EXPECT_EQ(Plan()->pgMasa->currentIndex(), 2);
    Ayar("DEFAULTBOLUM", "99");
    EXPECT_EQ(Plan()->pgMasa->currentIndex(), 0);
}

// The plan still shows SALON 1 free when another till has just stored its first bill: the
// touch opens no second bill beside it, and the table is read again to show the bill.
TEST_F(TablePlanForm, AFreeTableThatGotABillOnAnotherTillSinceIsNotOpenedAgain)
{
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(1);
    ShowActive(plan.get());
    // The bill is written after the window loaded its data, so the window still shows SALON 1 as
    // free when the click comes.
    AddAdisyon(1, 42, 2);
    ModalAnswerer answerer("  .          T A M A M          .");
    QTest::mouseClick(plan->Etiket("btnMasa1001"), Qt::LeftButton);
    EXPECT_EQ(answerer.seenTexts(), QStringList {"Bu Masaya Başka Bir Kasada Adisyon Açıldı.! Masa Yeniden Yüklendi."});
    EXPECT_FALSE(plan->TakeSecim().has_value());
    EXPECT_TRUE(Kilitler().isEmpty());
    EXPECT_TRUE(plan->Etiket("btnMasa1001")->text().contains("42,00 ₺"))
        << plan->Etiket("btnMasa1001")->text().toStdString();
    // The window's own model was reloaded too: SALON 1 now holds exactly one bill.
    ASSERT_NE(plan->Plan().Masa("btnMasa1001"), nullptr);
    EXPECT_EQ(plan->Plan().Masa("btnMasa1001")->Adisyonlar.Count(), 1);
}

TEST_F(TablePlanForm, NoSecondBillWhenTheTillAllowsOneATable)
{
    Ayar("COKLUADISYON", "1");
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    ASSERT_TRUE(plan->pnlMenu->isVisibleTo(plan.get())) << "a table with a bill opens its panel";
    ModalAnswerer answerer("Tamam");
    plan->btnNewAdisyon1->click();
    // No dialog was answered and nothing was handed over: with COKLUADISYON set, the new-bill
    // command on a table that already has a bill does nothing.
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_FALSE(plan->TakeSecim().has_value());
    EXPECT_TRUE(Kilitler().isEmpty());
}

TEST_F(TablePlanForm, ATableAnotherCashierHoldsIsRefusedWithWhoHoldsIt)
{
    // Cashier 3, KEMAL, locked table 2 twelve minutes ago. The rename makes the refusal name the
    // table by its stored name, TERAS 2, while the plan's label is still btnMasa1002.
    AddKilit(2, "3", "KEMAL", "A", 12);
    Exec("UPDATE TBL_ADISYON_MASA SET MASAADI = 'TERAS 2' WHERE ID = 2");
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // The three commands are tried in turn on the same open panel. Each must refuse with exactly
    // one message, hand nothing over and leave the panel up.
    for (QPushButton* command : {plan->btnAdd1, plan->btnHesap1, plan->btnNewAdisyon1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        ModalAnswerer answerer("  .          T A M A M          .");
        command->click();
        ASSERT_EQ(answerer.seenTexts().size(), 1);
        EXPECT_EQ(answerer.seenTexts().front(), "KEMAL Şu An TERAS 2 İsimli Masada Adisyon Girişi Yapıyor.(12 Dakika)");
        EXPECT_FALSE(plan->TakeSecim().has_value());
        EXPECT_TRUE(plan->pnlMenu->isVisibleTo(plan.get())) << "the plan stays as it was";
    }
    // The other cashier's lock is still the only row, so a refusal neither takes over the lock nor
    // removes it.
    EXPECT_EQ(Kilitler(), QStringList {"2|KEMAL|A"});
}

TEST_F(TablePlanForm, TakingThePaymentHandsTheBillOverForPayment)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa2021");
    plan->btnHesap1->click();
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    // Taking the payment hands the bill over with IsAdisyon false. The lock on table 13 has type
    // H, not the A that bill entry uses.
    EXPECT_FALSE(secim->IsAdisyon);
    EXPECT_EQ(secim->Adisyon->AdisyonID(), "9002");
    EXPECT_EQ(secim->Adisyon->Aciklama(), "Pencere kenarı");
    EXPECT_EQ(Kilitler(), QStringList {"13|Kemal Aksoy|H"});
}

TEST_F(TablePlanForm, DoubleClickingAnOpenTableCardOpensThatVeryBill)
{
    // A second bill on SALON 2, so the table has two bills. The card for the demo bill is then
    // told apart by its amount.
    AddAdisyon(2, 20, 1);
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(0);
    ShowActive(plan.get());
    // Card texts show the amount with "TL", while table labels show "₺".
    const int row = KartRow(plan->grdAcikMasalar, "1.055,00 TL");
    ASSERT_GE(row, 0);
    TimeService::SetTimeScale(0.0);
    plan->AcikMasaCardDblClick(row);
    TimeService::SetTimeScale(1.0);
    // The double-clicked card fixes the bill, 9001, even though the table has two. The plan also
    // turns to SALON's page.
    EXPECT_EQ(plan->AcikMasaAdisyonID(), 9001);
    EXPECT_EQ(plan->pgMasa->currentIndex(), 1);
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_EQ(secim->Adisyon->AdisyonID(), "9001");
}

TEST_F(TablePlanForm, ACardWhoseTableIsNotOnThePlanOffersToVoidItsBill)
{
    auto plan = Plan();
    // The table is added after the window was built, so it has no label on the plan. The refresh
    // then brings in its bill's card.
    const int masa = AddMasa("YENİ MASA", "btnMasaYeni");
    const int adisyon = AddAdisyon(masa, 35, 1);
    plan->RefreshMasalar();
    const int row = KartRow(plan->grdAcikMasalar, "YENİ MASA");
    ASSERT_GE(row, 0);
    {
        // Declining leaves the bill in place; the query reads the flag back as "False".
        ModalAnswerer no("Hayır İstemiyorum");
        plan->AcikMasaCardClick(row);
        ASSERT_EQ(no.seenTexts(), QStringList {"Seçilen Adisyonun Masası Bulunamadı. İptal Etmek İstiyor musunuz?"});
    }
    EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT ISIPTAL FROM TBL_ADISYON_MAIN WHERE ID = %1").arg(adisyon)),
              QStringList {"False"});
    {
        // Accepting voids the bill with a fixed reason text, and its card leaves the list.
        ModalAnswerer yes("Evet İstiyorum");
        plan->AcikMasaCardClick(row);
    }
    EXPECT_EQ(
        QueryRows(Db(),
                  QStringLiteral("SELECT ISIPTAL, IPTALACIKLAMA FROM TBL_ADISYON_MAIN WHERE ID = %1").arg(adisyon)),
        QStringList {"True|SECILEN ADISYON MASASI BULUNAMADI"});
    EXPECT_EQ(KartRow(plan->grdAcikMasalar, "YENİ MASA"), -1);
}

TEST_F(TablePlanForm, TheRefreshLeavesTheLabelsWhileThePanelIsUpAndNeverStops)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1002");
    // The panel is up for SALON 2 while this label text is captured.
    const QString before = plan->Etiket("btnMasa2023")->text();
    // A bill on table 15, the table of btnMasa2023, written from outside the window.
    AddAdisyon(15, 99, 2);
    plan->tmrRefreshTimer();
    EXPECT_EQ(plan->Etiket("btnMasa2023")->text(), before);
    EXPECT_TRUE(plan->tmrRefresh->isActive());

    // Once the panel is cancelled, the next tick redraws the labels.
    plan->btnCancel1->click();
    plan->tmrRefreshTimer();
    EXPECT_TRUE(plan->Etiket("btnMasa2023")->text().contains("99,00 ₺"));

    QStringList errors;
    SetErrorNotifier([&](const QString& Text) { errors << Text; });
    // Dropping the view makes every later refresh fail. Two ticks must give one notice and leave
    // the timer running.
    Exec("DROP VIEW V_ADISYON_DURUM");
    plan->tmrRefreshTimer();
    plan->tmrRefreshTimer();
    EXPECT_EQ(errors.size(), 1) << "told once";
    EXPECT_TRUE(plan->tmrRefresh->isActive());
}

// The dashboard page shows the day's rows with their captions, amounts as money and each kind's
// face; a cashier without "DASBRD" does not get the page.
TEST_F(TablePlanForm, TheDashboardShowsTheDaysRowsToThoseAllowedToSeeIt)
{
    auto plan = Plan();
    // The administrator set in the fixture's SetUp has the dashboard page visible.
    const int page = plan->pgMasa->indexOf(plan->tbsDashBoard);
    ASSERT_TRUE(plan->pgMasa->isTabVisible(page));
    const auto* model = qobject_cast<const QStandardItemModel*>(plan->grdDashMasa->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->columnCount(), int(DashboardSutunlari().size()));
    EXPECT_EQ(model->horizontalHeaderItem(0)->text(), "İşlem Türü");
    EXPECT_EQ(model->horizontalHeaderItem(4)->text(), "Adisyon Tutarı");
    ASSERT_EQ(model->rowCount(), 3);
    QStringList acik;
    for (int c = 0; c < 7; ++c)
        acik << model->item(0, c)->text();
    // Row 0's first seven cells joined with "|". Amounts appear as money with comma decimals.
    EXPECT_EQ(acik.join(u'|'), "ACIK|2|3|6|1.655,00|1|485,00");
    EXPECT_EQ(model->item(0, 0)->background().color(), TillRengi(0xFFA8D3));
    EXPECT_EQ(model->item(1, 0)->text(), "KAPALI");
    EXPECT_EQ(model->item(1, 3)->font().pointSize(), 18);
    EXPECT_EQ(model->item(1, 3)->background().color(), TillRengi(0xFF8080));
    EXPECT_TRUE(model->item(2, 5)->font().bold()) << "the totals";

    // The plan built after this switch to a cashier with authority R hides the page.
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", true};
    auto garson = Plan();
    EXPECT_FALSE(garson->pgMasa->isTabVisible(garson->pgMasa->indexOf(garson->tbsDashBoard)));
}

// The open tables' cards page by the grid's arrows: forward shows the cards past the first page
// and makes the first card in view current, back returns to the first.
TEST_F(TablePlanForm, TheOpenTablesCardsPageForwardAndBack)
{
    // Forty extra tables with one bill each, named BAHÇE 100 to 139. Together with the demo's two
    // bills, that gives more than 40 cards.
    for (int i = 0; i < 40; ++i)
        AddAdisyon(AddMasa(QString("BAHÇE %1").arg(100 + i), QString("btnMasa9%1").arg(100 + i)), 10, 1);
    auto plan = Plan();
    // A real size, and a wait until the window is exposed, let the grid lay out, so visualRect and
    // indexAt describe what is actually on screen.
    plan->resize(1024, 768);
    plan->show();
    plan->pgMasa->setCurrentIndex(0);
    KartListesi* grid = plan->grdAcikMasalar;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plan.get()));
    ASSERT_GT(grid->Kartlar()->rowCount(), 40);
    const QRect view = grid->viewport()->rect();
    // The row of the card at the top-left corner, just inside the spacing, which is the first card
    // in view.
    const auto ilkGorunen = [&] { return grid->indexAt(QPoint(grid->spacing() + 1, grid->spacing() + 1)).row(); };
    ASSERT_EQ(ilkGorunen(), 0);
    int gorunen = 0;
    // Counts the cards lying wholly inside the viewport. Fewer than all of them means there is a
    // page to move forward to.
    for (int r = 0; r < grid->Kartlar()->rowCount(); ++r)
        gorunen += view.contains(grid->visualRect(grid->Kartlar()->index(r, 0))) ? 1 : 0;
    ASSERT_LT(gorunen, grid->Kartlar()->rowCount()) << "more cards than one page";

    plan->btnNext->click();
    const int ikinci = ilkGorunen();
    EXPECT_GT(ikinci, 0);
    EXPECT_EQ(grid->currentIndex().row(), ikinci);
    plan->btnPrevious->click();
    EXPECT_EQ(ilkGorunen(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(TablePlanForm, ClosingNeedsThePermissionAndGivesNoBill)
{
    auto plan = Plan();
    ShowActive(plan.get());
    // Closing hides the window with the result Kapat; the hiding close below gives GizliKapat.
    // Neither hands over a bill.
    plan->btnClose->click();
    EXPECT_FALSE(plan->isVisible());
    EXPECT_EQ(plan->Sonuc(), TMasaPlanSonucu::Kapat);
    EXPECT_FALSE(plan->TakeSecim().has_value());
    auto hidden = Plan();
    ShowActive(hidden.get());
    hidden->btnHideClose->click();
    EXPECT_EQ(hidden->Sonuc(), TMasaPlanSonucu::GizliKapat);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(TablePlanForm, OpeningATableByHandPutsItOnTheHiddenPageAndStartsItsBill)
{
    Ayar("MANUELADISYON", "1");
    auto plan = Plan();
    const bool asked = WhileModal([&] { plan->btnMasaAc->click(); },
                                  [](QWidget* w) {
                                      // The input dialog is reached through its child's name and
                                      // its button's caption, not through its class.
                                      auto* edit = w->findChild<QLineEdit*>("edtMasaAdi");
                                      ASSERT_NE(edit, nullptr);
                                      edit->setText("Kapı önü");
                                      FindButton(w, "MASA AÇ")->click();
                                  });
    ASSERT_TRUE(asked);
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_EQ(secim->Adisyon->Masa().MasaAdi(), "Kapı önü");
    // Each row reads BUTTONNAME|BOLUMADI, from joining the new table to its section.
    const QStringList tables = QueryRows(
        Db(),
        "SELECT M.BUTTONNAME, B.BOLUMADI FROM TBL_ADISYON_MASA M JOIN TBL_ADISYON_BOLUM B ON B.ID = M.BOLUMID "
        "WHERE M.MASAADI = 'Kapı önü'");
    ASSERT_EQ(tables.size(), 1);
    EXPECT_TRUE(tables.front().startsWith("btnMasa")) << tables.front().toStdString();
    // The table opened by hand gets a generated btnMasa name and lands in the section named BOLUM,
    // the one whose tab is hidden.
    EXPECT_TRUE(tables.front().endsWith("|BOLUM"));
}

class AcikAdisyonPicker : public TablePlanForm {
protected:
    void SetUp() override
    {
        TablePlanForm::SetUp();
        // Two open bills on table 5 with ids 2205 and 2207 and amounts 10 and 20. The picker's
        // cards are then found by amount.
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, MASAID, MASAADI, TARIH, TUTAR) VALUES "
             "(2205, '2205', 5, 'SALON 5', GETDATE(), 10), (2207, '2207', 5, 'SALON 5', GETDATE(), 20)");
    }
};

TEST_F(AcikAdisyonPicker, CardsInTheOrderTouchedGiveTheirIds)
{
    TfrmlstAcikAdisyon picker(Db(), 5, true);
    picker.SetIsBirlestir(true);
    ShowActive(&picker);
    const int r2205 = KartRow(picker.grdAdisyon, "10,00 TL");
    const int r2207 = KartRow(picker.grdAdisyon, "20,00 TL");
    // The touch order is 2207, then 2205, then 2207 again, which takes it out, then 2207 once
    // more. That leaves 2205 then 2207, and the merge button shows only while two cards are
    // chosen.
    Click(picker.grdAdisyon, r2207);
    EXPECT_FALSE(picker.btnBirlestirHesapAl->isVisible()) << "one card: no merge";
    Click(picker.grdAdisyon, r2205);
    EXPECT_TRUE(picker.btnBirlestirHesapAl->isVisible());
    Click(picker.grdAdisyon, r2207);
    EXPECT_FALSE(picker.btnBirlestirHesapAl->isVisible()) << "a second touch takes the card out";
    Click(picker.grdAdisyon, r2207);
    picker.btnOk->click();
    EXPECT_EQ(picker.result(), TfrmlstAcikAdisyon::mrOk);
    EXPECT_EQ(picker.AdisyonIds(), "2205,2207");
    EXPECT_EQ(picker.iSelectCount(), 2);
    // AdisyonId gives the last bill touched, while AdisyonIds lists every chosen bill in order.
    EXPECT_EQ(picker.AdisyonId(), 2207);
}

TEST_F(AcikAdisyonPicker, MergeWithNothingChosenDoesNothing)
{
    TfrmlstAcikAdisyon picker(Db(), 5, true);
    picker.SetIsBirlestir(true);
    ShowActive(&picker);
    // Merging with no card chosen keeps the picker open. With two cards chosen, it closes with
    // mrYes.
    picker.btnBirlestirHesapAl->click();
    EXPECT_TRUE(picker.isVisible());
    Click(picker.grdAdisyon, 0);
    Click(picker.grdAdisyon, 1);
    picker.btnBirlestirHesapAl->click();
    EXPECT_EQ(picker.result(), TfrmlstAcikAdisyon::mrYes);
    EXPECT_EQ(picker.iSelectCount(), 2);
}

TEST_F(AcikAdisyonPicker, ATableWithSeveralBillsAsksWhichOne)
{
    auto plan = Plan();
    plan->MasaClick("btnMasa1005");
    const bool asked = WhileModal([&] { plan->btnHesap1->click(); },
                                  [&](QWidget* w) {
                                      auto* picker = qobject_cast<TfrmlstAcikAdisyon*>(w);
                                      ASSERT_NE(picker, nullptr);
                                      // The plan reports a dialog open only while the picker is
                                      // up; it is false again once the picker has closed.
                                      EXPECT_TRUE(plan->IsDialogOpen());
                                      Click(picker->grdAdisyon, KartRow(picker->grdAdisyon, "20,00 TL"));
                                      picker->btnOk->click();
                                  });
    ASSERT_TRUE(asked);
    EXPECT_FALSE(plan->IsDialogOpen());
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_EQ(secim->Adisyon->AdisyonID(), "2207");
}

TEST_F(TablePlanForm, TheWaiterPickerNamesTheWaiterTouched)
{
    Exec("INSERT INTO TBL_KASIYER_MAIN (KASIYERNO, KASIYERADI, KASIYERSIFRESI, YETKI, AKTIF) VALUES "
         "('9', 'Murat', '9999', 'R', 1)");
    TfrmKasiyerListesi picker(Db());
    ShowActive(&picker);
    const int row = KartRow(picker.grdKasiyer, "Murat");
    ASSERT_GE(row, 0);
    // The card shows the bare name and nothing else.
    EXPECT_EQ(picker.grdKasiyer->Kartlar()->item(row)->text(), "Murat") << "only the name is read";
    Click(picker.grdKasiyer, row);
    // A single touch closes the picker with result 1.
    EXPECT_EQ(picker.result(), 1);
    EXPECT_EQ(picker.GarsonAdi(), "Murat");
}

TEST_F(TablePlanForm, AWaiterCardWidthOfZeroIsStoredButLeavesTheWidth)
{
    TfrmKasiyerListesi picker(Db());
    const QSize before = picker.grdKasiyer->KartBoyutu();
    // The answers are taken in order: "0" for the width, then a blank answer for the font size.
    QStringList answers {"0", ""};
    QStringList prompts;
    const auto answer = [&](QWidget* w) {
        auto* box = qobject_cast<InputBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Kelvora");
        prompts << box->lblPrompt->text();
        box->edtValue->setText(answers.takeFirst());
        box->okButton()->click();
    };
    // WhileModal answers the first box. The font-size box opens only after that, so this timer
    // polls every 20 ms and stops itself once it has answered that prompt.
    QTimer second;
    second.setInterval(20);
    QObject::connect(&second, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<InputBox*>(QApplication::activeModalWidget());
            box && box->lblPrompt->text() == "Font Büyüklüğünü Giriniz") {
            second.stop();
            answer(box);
        }
    });
    second.start();
    ASSERT_TRUE(WhileModal([&] { picker.HucreVeFontBoyutu(); }, answer));
    EXPECT_EQ(prompts, (QStringList {"Masa Genişliğini Giriniz", "Font Büyüklüğünü Giriniz"}));
    // A width of 0 is stored, yet the cards keep their earlier size.
    EXPECT_EQ(ReadIniValue("SETTINGS", "GARSONWIDTH"), "0");
    EXPECT_EQ(ReadIniValue("SETTINGS", "GARSONFONTSIZE"), "") << "a blank answer writes nothing";
    EXPECT_EQ(picker.grdKasiyer->KartBoyutu(), before);
}

}  // namespace

namespace {

TEST_F(TablePlanForm, WithACashierLoginPerOrderTheCashierWhoLogsInTakesTheTable)
{
    Ayar("ADISYONKASIYER", "1");
    // The administrator is marked online beforehand, so the check below shows a cancelled login
    // turns that flag off.
    Exec("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1 WHERE ID = 1");
    auto plan = Plan();
    const auto login = [&](const QString& Sifre) {
        return WhileModal([&] { plan->MasaClick("btnMasa1001"); },
                          [&](QWidget* w) {
                              auto* form = qobject_cast<TfrmKasiyerPassword*>(w);
                              ASSERT_NE(form, nullptr);
                              if (Sifre.isEmpty()) {
                                  form->btnKapat->click();
                                  return;
                              }
                              form->edtPassword->setText(Sifre);
                              form->btnGiris->click();
                          });
    };
    // An empty password means the login form is closed instead. The command is then dropped and no
    // lock is written.
    ASSERT_TRUE(login(QString()));
    EXPECT_FALSE(plan->TakeSecim().has_value()) << "a cancelled login abandons the command";
    EXPECT_TRUE(Kilitler().isEmpty());
    EXPECT_EQ(QueryRows(Db(), "SELECT ONLINE FROM TBL_KASIYER_MAIN WHERE ID = 1"), QStringList {"False"});

    // 1111 is Zeynep Şen's password. The plan's cashier becomes her, and the new lock carries her
    // name.
    ASSERT_TRUE(login("1111"));
    ASSERT_TRUE(plan->TakeSecim().has_value());
    EXPECT_EQ(plan->Kasiyer().KasiyerAdi, "Zeynep Şen");
    EXPECT_EQ(Kilitler(), QStringList {"1|Zeynep Şen|A"});
}

}  // namespace
