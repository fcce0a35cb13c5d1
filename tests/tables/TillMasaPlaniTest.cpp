// The table plan wired into the till as the program wires it: the sales form's table timer
// shows the plan, a table chosen there is rung up on the sales screen and stored as its bill,
// and the plan comes back; a part split off a bill is paid and the next plan splits the rest.

#include "tables/forms/TillTables.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untParcaliTahsilat.h"

#include "fixtures/QueryRows.h"
#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/MasaEtiketi.h"

#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/startup/untStartup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the first modal window of the type that shows while it lives: a window the plan opens
// from inside a step that answers the plan itself.
template <typename Dialog> class Answer {
public:
    // Polls every 10 ms while this object lives, so the dialog is found from inside the nested
    // event loop of the modal call that opened it (MasaClick, a button click) while that call is
    // still blocked.
    explicit Answer(std::function<void(Dialog&)> Fn)
        : m_fn(std::move(Fn))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            // Runs the answer only once, even if the dialog stays up across ticks or a second
            // window of the same type opens later.
            if (!dialog || m_answered)
                return;
            // Set before the answer runs, because the answer may click buttons that spin events
            // and fire the still-running timer again.
            m_answered = true;
            m_fn(*dialog);
        });
        m_timer.start(10);
    }
    // Read after the blocking call returns, to check that the window really showed.
    bool answered() const { return m_answered; }

private:
    std::function<void(Dialog&)> m_fn;
    QTimer m_timer;
    bool m_answered = false;
};

// Only the table plan is wired into the services here, unlike the fuller wiring in the shared
// tables fixture.
class TillMasaPlani : public WholeTillTest {
protected:
    TSalesFormServices tillServices() override
    {
        TSalesFormServices services = parts.Services();
        services.TablePlan = &tables;
        return services;
    }

    // The till opened as a table till, its timers left to the test.
    TfrmMain& openTableTill()
    {
        // The table timer is stopped so that the plan opens only when a test calls planTick;
        // ticking chkMasa makes the till a table till.
        TfrmMain& f = openTill();
        f.tmrMasa->stop();
        SettingsCheck(f, "chkMasa")->setChecked(true);
        return f;
    }

    // One tick of the table timer; the steps answer the plan and what it opens.
    QStringList planTick(std::deque<ModalScript::Step> steps)
    {
        // The script answers the modal windows opened during the tick with the steps in order; an
        // empty result means nothing showed that the steps did not expect.
        ModalScript script(std::move(steps));
        form->tmrMasaTimer();
        return script.unexpected();
    }

    // Anything other than the plan is closed at once, so a stray modal cannot block the tick; the
    // caller then gets null and skips its plan steps.
    static TfrmMasa* Plan(QWidget* modal)
    {
        auto* plan = As<TfrmMasa>(modal);
        if (!plan)
            modal->close();
        return plan;
    }

    // Each held table as "MASAID/KASIYERADI/ISLEMTIPI", e.g. "1/Kemal Aksoy/A" while a bill is
    // rung up and "2/Kemal Aksoy/H" while a part is paid.
    QStringList kilitler() { return rows("SELECT MASAID, KASIYERADI, ISLEMTIPI FROM TBL_ADISYON_ISLEM"); }
    bool isAdisyon() const { return form->Services().ItemEntry->Mode(TKeypadMode::IsAdisyon) != 0; }
    // Each sale line as barcode, quantity with no decimals and amount with two, e.g. "501 1
    // 380,00".
    QStringList satirlar() const
    {
        QStringList found;
        for (const TSatisRow* line : ScreenFis()->SatisRows())
            found << line->Barkod() + " " + line->Miktar().display(0) + " " + line->Tutar().display(2);
        return found;
    }

    TillTables tables;
};

TEST_F(TillMasaPlani, AFreeTableIsRungUpStoredAsItsBillAndThePlanComesBack)
{
    // With this setting, opening a free table asks for a note, which the TfrmAciklama answer below
    // fills in.
    WriteIniValue("SETTINGS", "ADISYONNOTSOR", "1");
    TfrmMain& f = openTableTill();
    bool masaAcik = false;
    const QStringList unexpected = planTick({[&](QWidget* modal) {
        masaAcik = f.IsMasaOpen();
        // Created before MasaClick because that click blocks until the note dialog is answered.
        Answer<TfrmAciklama> rumuz([](TfrmAciklama& dialog) {
            dialog.edtAciklama->setPlainText("Cam önü");
            dialog.btnSave->click();
        });
        if (TfrmMasa* plan = Plan(modal))
            plan->MasaClick("btnMasa1001");
        EXPECT_TRUE(rumuz.answered());
    }});
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();
    EXPECT_TRUE(masaAcik);

    ASSERT_NE(f.Adisyon(), nullptr);
    // The bill has no id yet: it is written only when the sale is paid.
    EXPECT_EQ(f.Adisyon()->AdisyonID(), "");
    EXPECT_EQ(f.Adisyon()->Masa().MasaAdi(), "SALON 1");
    EXPECT_EQ(f.Adisyon()->Rumuz(), "Cam önü");
    EXPECT_EQ(ScreenText(f, "lblNot"), "Cam önü");
    EXPECT_EQ(ScreenText(f, "lblMasaAdi"), "SALON 1");
    EXPECT_TRUE(isAdisyon()) << "order entry";
    EXPECT_EQ(kilitler(), QStringList {"1/Kemal Aksoy/A"});
    const QString kod = f.Adisyon()->AdisyonKodu();

    // Two of product 101, then Enter and cash; the stored detail line is expected as "101/2/30".
    TypeOnKeypad(f, "2X101");
    key("btnEnter")->click();
    key("btnNakit")->click();

    EXPECT_EQ(rows("SELECT BELGEKODU, MASAADI, RUMUZ, KASIYERADI FROM TBL_ADISYON_MAIN WHERE MASAID = 1"),
              QStringList {kod + "/SALON 1/Cam önü/Kemal Aksoy"});
    EXPECT_TRUE(rows("SELECT D.BARKOD, D.MIKTAR, D.TUTAR FROM TBL_ADISYON_DETAY D JOIN TBL_ADISYON_MAIN M ON "
                     "M.ID = D.ADISYONID WHERE M.MASAID = 1")
                    .contains("101/2/30"));
    EXPECT_EQ(kilitler(), QStringList {"1/Kemal Aksoy/A"}) << "the table stays held until the next plan";
    EXPECT_EQ(f.Adisyon(), nullptr);
    EXPECT_TRUE(f.tmrMasa->isActive()) << "the bill goes back to the plan";
    f.tmrMasa->stop();

    QStringList seen;
    // The second plan reads the locks while it is up, then the label of table 1001 and the info
    // line, and hides.
    const QStringList again = planTick({[&](QWidget* modal) {
        if (TfrmMasa* plan = Plan(modal)) {
            seen << kilitler().join(',') << plan->Etiket("btnMasa1001")->text() << plan->lblInfo->text();
            plan->btnHideClose->click();
        }
    }});
    EXPECT_TRUE(again.isEmpty()) << again.join(',').toStdString();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], "") << "the cashier's tables are free while the plan is up";
    EXPECT_TRUE(seen[1].contains("SALON 1")) << seen[1].toStdString();
    EXPECT_TRUE(seen[1].contains("<BR>60,00 ₺<BR>")) << "two teas and the demo's cover: " << seen[1].toStdString();
    EXPECT_EQ(seen[2], QString::fromUtf8(YaziciyaGitmediBilgisi))
        << "no product group of this till has a printer: the waiter is told the order printed nowhere";
    EXPECT_EQ(f.Adisyon(), nullptr);
    EXPECT_FALSE(isAdisyon());
}

// Another cashier logs in at the plan's lock: back on the sales screen, the status bar names
// them, not the cashier before.
TEST_F(TillMasaPlani, TheStatusBarNamesTheCashierWhoLoggedInAtTheLock)
{
    TfrmMain& f = openTableTill();
    // Set by hand as start-up would, so that the final check sees the change made by the lock's
    // login and not the first setting.
    f.SetStatusPanelText(3, KasiyerStatusText());  // as the start-up does
    ASSERT_EQ(f.sBarPanels[3]->text(), "KASİYER ADI : Kemal Aksoy (A)  ");
    bool loggedIn = false;
    const QStringList unexpected = planTick({[&](QWidget* modal) {
        if (TfrmMasa* plan = Plan(modal)) {
            Answer<TfrmKasiyerPassword> login([](TfrmKasiyerPassword& dialog) {
                dialog.edtPassword->setText("2222");
                dialog.btnGiris->click();
            });
            // The lock button opens the password dialog; the password "2222" is expected to log in
            // Burak Güler with code X.
            plan->btnKilit->click();
            loggedIn = login.answered();
            plan->btnClose->click();
        }
    }});
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(AktifKasiyer.KasiyerAdi, "Burak Güler");
    EXPECT_EQ(f.sBarPanels[3]->text(), "KASİYER ADI : Burak Güler (X)  ");
}

TEST_F(TillMasaPlani, ClosingThePlanLeavesAnEmptyCounterScreen)
{
    TfrmMain& f = openTableTill();
    const QStringList unexpected = planTick({[&](QWidget* modal) {
        if (TfrmMasa* plan = Plan(modal))
            plan->btnClose->click();
    }});
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();
    EXPECT_EQ(f.Adisyon(), nullptr);
    EXPECT_FALSE(isAdisyon());
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_TRUE(kilitler().isEmpty());
}

// Table 1002's bill is split: its first line goes to a part paid on the sales screen, and the next
// plan offers the rest.
TEST_F(TillMasaPlani, APartSplitOffIsPaidAndTheNextPlanSplitsTheRest)
{
    TfrmMain& f = openTableTill();
    const QStringList unexpected = planTick({[&](QWidget* modal) {
        Answer<TfrmParcaliTahsilat> split([](TfrmParcaliTahsilat& form) {
            // Moves the first line of the source list to the part and confirms, which closes the
            // split form and hands the part to the till.
            form.lstKaynak->setCurrentRow(0);
            form.btnRight->click();
            form.btnOk->click();
        });
        if (TfrmMasa* plan = Plan(modal)) {
            plan->MasaClick("btnMasa1002");
            plan->btnParcaliHesap1->click();
        }
        EXPECT_TRUE(split.answered());
    }});
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();

    ASSERT_NE(f.Adisyon(), nullptr);
    EXPECT_EQ(f.Adisyon()->AdisyonKodu(), "00009001-A");
    EXPECT_FALSE(isAdisyon()) << "taking the payment";
    EXPECT_EQ(satirlar(), QStringList {"501 1 380,00"});
    EXPECT_TRUE(f.IsParcaliTahsilat);
    EXPECT_EQ(f.ParcaliTahsilatButtonName, "btnMasa1002");
    // While the part is paid the table is held with type H rather than A.
    EXPECT_EQ(kilitler(), QStringList {"2/Kemal Aksoy/H"});
    const QString altID = f.Adisyon()->AdisyonID();

    key("btnNakit")->click();
    // Paying the part links its bill to a receipt; the receipt total (380) is read from receipts
    // newer than the test's start.
    EXPECT_EQ(rows("SELECT FISID IS NOT NULL FROM TBL_ADISYON_MAIN WHERE ID = " + altID), QStringList {"1"});
    EXPECT_EQ(rows("SELECT TUTAR FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID), QStringList {"380"});
    EXPECT_TRUE(f.tmrMasa->isActive());
    f.tmrMasa->stop();

    QString kalan;
    const QStringList next = planTick({[&](QWidget* modal) {
        TfrmMasa* plan = Plan(modal);
        if (!plan)
            return;
        Answer<TfrmParcaliTahsilat> split([&](TfrmParcaliTahsilat& form) {
            kalan = form.lblKaynakInfo->text() + " " + form.edtKaynakToplam->text();
            form.btnClose->click();
        });
        // Zero intervals plus a started bring-to-front timer make the plan reopen the split form
        // for the rest at once; the loop waits at most 100 × 10 ms for it.
        plan->tmrBringToFront->setInterval(0);
        plan->tmrParcali->setInterval(0);
        plan->tmrBringToFront->start();
        for (int i = 0; i < 100 && !split.answered(); ++i)
            QTest::qWait(10);
        plan->btnHideClose->click();
    }});
    EXPECT_TRUE(next.isEmpty()) << next.join(',').toStdString();
    // The rest, 675,00, is what the table had left after the 380,00 part.
    EXPECT_EQ(kalan, "SALON 2 675,00");
    EXPECT_FALSE(f.IsParcaliTahsilat);
}

}  // namespace
