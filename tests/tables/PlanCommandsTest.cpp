// The table plan's terminal commands as a cashier uses them: the screen lock that cannot be
// skipped, leaving the program, switching the till off (its table locks released and the
// cashier offline first, the power-off command recorded by a shell that starts nothing), the
// release of a table another cashier left locked, and the online-order button: its blinking
// after a companion program's message, the order programs found as real processes (Qarvo in any
// folder, Kelvora beside the till), and the online page that is the button's command.

#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/RecordingShell.h"
#include "fixtures/ScopedRuntimeDir.h"
#include "fixtures/UiHelpers.h"
#include "sales/ModalScript.h"

#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/MasaKomutlari.h"
#include "tables/forms/untMasa.h"

#include "sales/forms/widgets/MessageDialog.h"

#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untMessage.h"
#include "platform/AppDir.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the table plan's terminal commands with scripted answers to their dialogs, then checks
// what each command leaves in the database, the settings file and a shell that records calls
// instead of running them. The PlanCommands fixture builds one plan at a time and reads a
// cashier's ONLINE flag. It also supplies steps for the confirmation box and the message window,
// which a ModalScript plays in order as each modal appears. Tests that need the shell open a
// ScopedShell before the plan and read its recorded calls by kind afterwards. The online-order
// tests also run helper programs as real processes and read the order mailbox kept in the settings
// file.
class PlanCommands : public TablePlanKasiyerTest {
protected:
    // The plan holds the fixture's database, so it is destroyed before the fixture tears down.
    void TearDown() override
    {
        plan.reset();
        TablePlanKasiyerTest::TearDown();
    }

    // Each call replaces the previous plan, so a reference from an earlier call does not outlive
    // it.
    TfrmMasa& Plan()
    {
        plan = std::make_unique<TfrmMasa>(TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari()});
        return *plan;
    }
    QString Online(const QString& Id)
    {
        // The flag comes back as text, "True" or "False"; an unknown ID gives an empty string.
        return QueryRows(Db(), "SELECT ONLINE FROM TBL_KASIYER_MAIN WHERE ID = " + Id).value(0);
    }

    // Answers the standard confirmation box.
    static ModalScript::Step Onay(bool Evet, QString* Soru = nullptr)
    {
        // The box's default button must be No. The question text is copied to Soru when one is
        // passed, and the chosen button is clicked by its caption.
        return [Evet, Soru](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            EXPECT_EQ(box->defaultButton()->text(), "Hayır");
            if (Soru)
                *Soru = box->text();
            FindButton(box, Evet ? "Evet" : "Hayır")->click();
        };
    }
    static ModalScript::Step Mesaj(QStringList& Seen)
    {
        // Seen is held by reference, so it must outlive the script. Each message shown is appended
        // before it is dismissed.
        return [&Seen](QWidget* w) {
            auto* box = qobject_cast<TfrmMessage*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            Seen << box->lblMessage->text();
            box->btnOk->click();
        };
    }

    ScopedRuntimeDir runtime;
    // Stays null until Plan is first called; TearDown resets it.
    std::unique_ptr<TfrmMasa> plan;
};

// "KİLİTLE" ---------------------------------------------------------------------------------

TEST_F(PlanCommands, TheLockShowsTheLoginUntilACashierLogsIn)
{
    // Cashier 1 starts online, so going offline at the lock can be seen.
    Exec("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1 WHERE ID = 1");
    TfrmMasa& masa = Plan();
    QStringList onlineAtLogin;
    // Cancelling the login is not allowed to end the lock: the login must come up again.
    const auto iptal = [&](QWidget* w) {
        auto* login = qobject_cast<TfrmKasiyerPassword*>(w);
        ASSERT_NE(login, nullptr) << w->metaObject()->className();
        onlineAtLogin << Online("1");
        login->btnKapat->click();
    };
    ModalScript script({iptal, iptal, [&](QWidget* w) {
                            auto* login = qobject_cast<TfrmKasiyerPassword*>(w);
                            ASSERT_NE(login, nullptr) << w->metaObject()->className();
                            onlineAtLogin << Online("1");
                            // Password 1111 logs in a cashier, who then becomes the plan's
                            // cashier.
                            login->edtPassword->setText("1111");
                            login->btnGiris->click();
                        }});

    masa.btnKilit->click();

    EXPECT_EQ(script.answered(), 3) << "cancelled twice, shown a third time";
    EXPECT_EQ(onlineAtLogin, (QStringList {"False", "False", "False"})) << "the cashier went offline first";
    // The plan takes the cashier who logged in, not the one who locked it.
    EXPECT_EQ(masa.Kasiyer().KasiyerAdi, "Zeynep Şen");
    EXPECT_FALSE(masa.IsDialogOpen());
}

// "PROGRAMDAN ÇIKIŞ" and "KASAYI KAPAT" ------------------------------------------------------

TEST_F(PlanCommands, LeavingTheProgramEndsItOnlyOnYes)
{
    // Cashier 1 starts online, so leaving can be seen to set it offline.
    Exec("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1 WHERE ID = 1");
    ScopedShell shell;
    TfrmMasa& masa = Plan();
    QString soru;
    {
        // Answering No lets the program go on, and the cashier stays online.
        ModalScript script({Onay(false, &soru)});
        masa.Komutlar().btnProgramCikisClick();
        EXPECT_EQ(script.answered(), 1);
    }
    EXPECT_EQ(soru, "Programdan Çıkmak İstiyor musunuz?");
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::TerminateSelf).empty());
    EXPECT_EQ(Online("1"), "True");

    ModalScript script({Onay(true)});
    // Answering Yes sets the cashier offline and ends in TerminateCalled, with no restart
    // recorded.
    EXPECT_THROW(masa.Komutlar().btnProgramCikisClick(), TerminateCalled);
    EXPECT_EQ(Online("1"), "False");
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::RestartSelf).empty());
}

// One answer to the switch-off question plus the command setting, and what must follow: lock rows
// left as "table|cashier", cashier 1's flag, the recorded program call and the messages shown.
struct PlanKomutKapatma {
    const char* name;
    bool evet;
    const char* komut;
    QStringList locksLeft;
    const char* online;
    QStringList recorded;  // the program and its arguments
    QStringList messages;
};
void PrintTo(const PlanKomutKapatma& c, std::ostream* os) { *os << c.name; }

class PlanCommandsKasaKapat : public PlanCommands, public ::testing::WithParamInterface<PlanKomutKapatma> { };

TEST_P(PlanCommandsKasaKapat, SwitchingTheTillOff)
{
    const PlanKomutKapatma& c = GetParam();
    // Both cashiers start online. Cashier 1 holds tables 2 and 13 and cashier 2 holds table 3, so
    // only the first two may be released.
    Exec("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1 WHERE ID IN (1, 2)");
    AddKilit(2, "1", "Kemal Aksoy", "A", 5);
    AddKilit(13, "1", "Kemal Aksoy", "H", 2);
    AddKilit(3, "2", "Zeynep Şen", "A", 1);
    Ayar("KAPATMAKOMUTU", c.komut);
    ScopedShell shell;
    TfrmMasa& masa = Plan();
    QString soru;
    QStringList seen;
    // The confirmation comes first, then one message step for each expected message.
    std::deque<ModalScript::Step> steps {Onay(c.evet, &soru)};
    for (int i = 0; i < c.messages.size(); ++i)
        steps.push_back(Mesaj(seen));
    ModalScript script(steps);

    masa.btnKasaKapat->click();

    EXPECT_EQ(soru, "Kasayı Kapatmak İstiyor musunuz?");
    EXPECT_EQ(seen, c.messages);
    // No modal may come up beyond the scripted ones.
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(QueryRows(Db(), "SELECT MASAID, KASIYERKODU FROM TBL_ADISYON_ISLEM ORDER BY MASAID"), c.locksLeft);
    EXPECT_EQ(Online("1"), c.online);
    // The other cashier stays online in every case.
    EXPECT_EQ(Online("2"), "True");
    QStringList recorded;
    // The command is split into a program and its arguments, so "systemctl poweroff -i" records as
    // systemctl, poweroff, -i; every start must be hidden.
    for (const ShellCall& call : shell->ofKind(ShellCall::Kind::StartProgram)) {
        recorded << QStringList {call.program} + call.args;
        EXPECT_EQ(call.mode, TShowMode::Hidden);
    }
    EXPECT_EQ(recorded, c.recorded);
}

// Yes removes cashier 1's locks on 2 and 13 and sets it offline. No changes nothing. Yes with no
// command only warns, keeping the locks and the flag.
INSTANTIATE_TEST_SUITE_P(
    Table, PlanCommandsKasaKapat,
    ::testing::Values(
        PlanKomutKapatma {"Yes", true, "systemctl poweroff -i", {"3|2"}, "False", {"systemctl", "poweroff", "-i"}, {}},
        PlanKomutKapatma {"No", false, "systemctl poweroff -i", {"2|1", "3|2", "13|1"}, "True", {}, {}},
        PlanKomutKapatma {"NoCommand",
                          true,
                          "",
                          {"2|1", "3|2", "13|1"},
                          "True",
                          {},
                          {"Bilgisayarı kapatma komutu tanımlı değil: Zentoria.ini [SETTINGS] KAPATMAKOMUTU"}}),
    [](const auto& info) { return std::string(info.param.name); });

// "Masadaki Aktif Kullanıcıyı Çıkart" ------------------------------------------------------

TEST_F(PlanCommands, OnlyAnAdministratorReleasesATablesLock)
{
    // Table 2 is locked by cashier 2, and the active cashier is made a non-administrator, the last
    // field false.
    AddKilit(2, "2", "Zeynep Şen", "H", 12);
    AktifKasiyer = TKasiyer {"3", "2222", "3", "Burak Güler", "X", false};
    {
        TfrmMasa& masa = Plan();
        QString shown;
        ModalScript script({[&](QWidget* w) {
            auto* dialog = qobject_cast<MessageDialog*>(w);
            ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
            shown = dialog->lblText->text();
            dialog->close();
        }});
        // M5Click works on the table of the button name given.
        masa.Komutlar().M5Click("btnMasa1002");
        EXPECT_EQ(shown, "Lütfen Admin Yetkisine Sahip Kullanıcı İle Giriş Yapınız");
        EXPECT_EQ(Kilitler(), QStringList {"2|Zeynep Şen|H"});
    }

    // An administrator, the last field true, on a new plan.
    AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
    TfrmMasa& masa = Plan();
    // Answers the question with Yes when Cevap is 1 and No otherwise, recording the question's
    // text.
    const auto soru = [](int Cevap, QString& Shown) {
        return [Cevap, &Shown](QWidget* w) {
            auto* dialog = qobject_cast<MessageDialog*>(w);
            ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
            Shown = dialog->lblText->text();
            FindButton(dialog, Cevap == 1 ? "Evet" : "Hayır")->click();
        };
    };
    QString first;
    QString second;
    {
        ModalScript script({soru(2, first)});
        masa.Komutlar().M5Click("btnMasa1002");
    }
    EXPECT_EQ(first, "Aktif Kullanıcıyı Masadan Çıkartmak İstiyor musunuz?");
    EXPECT_EQ(Kilitler(), QStringList {"2|Zeynep Şen|H"}) << "No keeps the lock";
    // The table's own menu runs it on the table it was opened on.
    ModalScript script({soru(1, second)});
    // Emitting the label's menu request opens the table's own menu.
    emit masa.Etiket("btnMasa1002")->customContextMenuRequested(QPoint(5, 5));
    auto* popMasa = masa.findChild<QMenu*>("popMasa");
    ASSERT_NE(popMasa, nullptr);
    QAction* cikart = nullptr;
    for (QAction* action : popMasa->actions())
        if (action->text() == "Masadaki Aktif Kullanıcıyı Çıkart")
            cikart = action;
    ASSERT_NE(cikart, nullptr);
    ASSERT_TRUE(cikart->isEnabled());
    popMasa->hide();
    cikart->trigger();
    // The table's menu asks the same question as the command.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(Kilitler().isEmpty());
}

// The online-order button -------------------------------------------------------------------

// The colour at the top and at the bottom of the button's face, as the skin paints it.
std::pair<QColor, QColor> PlanKomutFaceColours(QWidget* button)
{
    // Sampled at the middle column, 3 pixels below the top and 4 above the bottom.
    const QImage face = button->grab().toImage();
    return {face.pixelColor(face.width() / 2, 3), face.pixelColor(face.width() / 2, face.height() - 4)};
}

bool PlanKomutNear(const QColor& a, const QColor& b)
{
    // Within 12 per channel counts as the same colour, e.g. 0xf0 against 0xf9 passes and 0xe0
    // against 0xf9 does not.
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

// The search field's screen keyboard: one however often the field is touched, taken down when the
// cashier moves on to another control of the plan, left up under a window opened over the plan.
TEST_F(PlanCommands, TheSearchFieldsScreenKeyboardIsOneAndGoesWhenTheFieldIsLeft)
{
    // The keyboard program is started through the recording shell, which counts its starts and
    // kills.
    Ayar("EKRANKLAVYESI", "0");
    Ayar("EKRANKLAVYESIPROGRAMI", "/usr/bin/matchbox-keyboard");
    ScopedShell shell;
    TfrmMasa& masa = Plan();
    ShowActive(&masa);
    const auto kills = [&] { return shell->ofKind(ShellCall::Kind::KillProcess).size(); };
    const auto starts = [&] { return shell->ofKind(ShellCall::Kind::StartProgram).size(); };

    QTest::mouseClick(masa.edtMasaAdi, Qt::LeftButton);
    EXPECT_EQ(starts(), 1u);
    EXPECT_EQ(kills(), 0u) << "no keyboard was up";
    // The shell is told the keyboard is running, so the next touch must kill it first.
    shell->running << "matchbox-keyboard";
    QTest::mouseClick(masa.edtMasaAdi, Qt::LeftButton);
    EXPECT_EQ(kills(), 1u) << "the keyboard that was up goes before the next comes";
    EXPECT_EQ(starts(), 2u);
    ASSERT_TRUE(masa.edtMasaAdi->hasFocus());
    shell->running << "matchbox-keyboard";  // the one just started

    // A dialog taking focus over the plan must not count as leaving the field.
    QDialog over(&masa);
    ShowActive(&over);
    EXPECT_EQ(kills(), 1u) << "a window over the plan leaves the keyboard up";
    over.close();
    ShowActive(&masa);
    masa.edtMasaAdi->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(masa.edtMasaAdi->hasFocus());

    // Focus moving to another of the plan's controls does count as leaving the field.
    masa.btnNext->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(kills(), 2u) << "leaving the field takes the keyboard down";
    EXPECT_TRUE(shell->running.isEmpty());
}

TEST_F(PlanCommands, AnOrderAnnouncedByMessageBlinksTheButtonUntilTheMailboxIsEmptied)
{
    // Orders from the back-office program are switched on.
    Ayar("QARVOSIPARIS", "1");
    TfrmMasa& masa = Plan();
    ShowActive(&masa);
    MasaKomutlari& komutlar = masa.Komutlar();
    // The blink timer is stopped so that the test drives every tick.
    komutlar.tmrSiparisButton->stop();
    ASSERT_NE(komutlar.Handle(), 0u);

    QProcess companion;
    // The companion finds the plan's window by class and title and sends it the new-order message.
    // An exit code of 0 means the message was handled.
    companion.start(QCoreApplication::applicationDirPath() + "/fake_companion",
                    {"TfrmMasa", "Masalar", QStringLiteral("%1:0").arg(MasaKomutlari::WM_YENISIPARIS)});
    ASSERT_TRUE(WaitUntil([&] { return companion.state() == QProcess::NotRunning; }, 15000));
    ASSERT_EQ(companion.exitCode(), 0) << "the plan's window was found and handled the message";
    // Handling the message sets the mailbox to "1" and starts the blink timer.
    EXPECT_EQ(ReadIniValue("SIPARIS", "YENISIPARIS"), "1");
    EXPECT_TRUE(komutlar.tmrSiparisButton->isActive());
    // A slow companion lets the started timer tick while the test waits for it: the blink
    // below is driven from its first phase.
    komutlar.tmrSiparisButton->stop();
    WriteIniValue("SIPARIS", "YENISIPARIS", "");
    // At most 8 ticks with an empty mailbox bring the blink back to phase 0.
    for (int i = 0; i < 8 && komutlar.SiparisButtonPhase() != 0; ++i)
        komutlar.tmrSiparisButtonTimer();
    ASSERT_EQ(komutlar.SiparisButtonPhase(), 0);

    QWidget* button = masa.btnSiparis;
    // The normal face is maroon shading to a brighter red at 0xf9; the alert face is blue shading
    // to a lighter blue.
    const QColor maroon(0x80, 0, 0), maroonEnd(0xf9, 0, 0), blue(0, 0, 0xff), blueEnd(0x3c, 0x3c, 0xff);
    const struct {
        const char* yeni;  // the mailbox before the tick
        const char* state;
        QColor top, bottom;
    } ticks[] = {
        {"1", "alert", blue, blueEnd}, {"1", "", maroon, maroonEnd}, {"1", "alert", blue, blueEnd},
        {"", "", maroon, maroonEnd},  // emptied in phase 1: this tick is the normal face anyway
        {"", "", maroon, maroonEnd},  // the first phase-0 tick after: stays normal
        {"", "", maroon, maroonEnd},
    };
    int tick = 0;
    // Each tick reads the mailbox written just before it. With "1" the face alternates between
    // alert and normal, starting with alert; once the mailbox is emptied the face stays normal.
    for (const auto& t : ticks) {
        SCOPED_TRACE(tick++);
        WriteIniValue("SIPARIS", "YENISIPARIS", t.yeni);
        komutlar.tmrSiparisButtonTimer();
        EXPECT_EQ(button->property("state").toString(), t.state);
        const auto [top, bottom] = PlanKomutFaceColours(button);
        EXPECT_TRUE(PlanKomutNear(top, t.top)) << top.name().toStdString();
        EXPECT_TRUE(PlanKomutNear(bottom, t.bottom)) << bottom.name().toStdString();
        EXPECT_TRUE(komutlar.tmrSiparisButton->isActive()) << "every tick starts the timer again";
    }
    // Six ticks that start in phase 0 end in phase 0 again.
    EXPECT_EQ(komutlar.SiparisButtonPhase(), 0);
}

// One setup of order programs: the back-office setting and a program file beside the till, then
// the button's expected visibility and caption and whether the online page shows.
struct PlanKomutGorunum {
    const char* name;
    const char* qarvo;
    const char* kelvoraFile;  // beside the till; "" for none
    bool button;
    bool onlinePage;
    const char* caption;
};
void PrintTo(const PlanKomutGorunum& c, std::ostream* os) { *os << c.name; }

class PlanCommandsGorunum : public PlanCommands, public ::testing::WithParamInterface<PlanKomutGorunum> { };

TEST_P(PlanCommandsGorunum, TheButtonIsThereWhenAnOrderProgramIs)
{
    const PlanKomutGorunum& c = GetParam();
    Ayar("QARVOSIPARIS", c.qarvo);
    // An empty file is enough, since the program beside the till is found by its file being there.
    if (*c.kelvoraFile) {
        QFile file(app->file(c.kelvoraFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TfrmMasa& masa = Plan();
    EXPECT_EQ(masa.btnSiparis->isVisibleTo(&masa), c.button);
    EXPECT_EQ(masa.btnSiparis->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(masa.pgMasa->isTabVisible(masa.pgMasa->indexOf(masa.tbsOnlineSiparis)), c.onlinePage);
}

// With no program, both the button and the page are hidden. The file beside the till shows both
// with the plain caption; the back-office setting shows both with its own caption.
INSTANTIATE_TEST_SUITE_P(Table, PlanCommandsGorunum,
                         ::testing::Values(PlanKomutGorunum {"NoProgram", "0", "", false, false, "ONLINE SİPARİŞ"},
                                           PlanKomutGorunum {"KelvoraBeside", "0", "KelvoraOnlineSiparis.exe", true,
                                                             true, "ONLINE SİPARİŞ"},
                                           PlanKomutGorunum {"Qarvo", "1", "", true, true, "QARVO SİPARİŞ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The back-office program is a program of its own, found by its name wherever it is installed,
// as the sales screen's button finds it.
TEST_F(PlanCommands, QarvosWindowIsFoundWhereverItRuns)
{
    // Back-office orders are switched on, and the mailbox has an entry waiting.
    Ayar("QARVOSIPARIS", "1");
    WriteIniValue("SIPARIS", "YENISIPARIS", "1");
    TfrmMasa& masa = Plan();
    {
        QStringList seen;
        ModalScript script({Mesaj(seen)});
        // With no window of the program running, the button only warns and empties the mailbox,
        // while ORDER/NEWORDER stays empty.
        masa.btnSiparis->click();
        EXPECT_EQ(seen, QStringList {"Qarvo Uygulaması Açık Değil"});
        EXPECT_EQ(ReadIniValue("SIPARIS", "YENISIPARIS"), "") << "the mailbox is emptied";
        EXPECT_EQ(ReadIniValue("ORDER", "NEWORDER"), "");
    }

    QTemporaryDir kendi;
    ASSERT_TRUE(kendi.isValid());
    const struct {
        const char* name;
        QString folder;
    } yerler[] = {{"beside the till", app->path()}, {"in its own folder", kendi.path()}};
    // The program is tried beside the till and in a separate folder, because it is found by its
    // window and not by its path.
    for (const auto& yer : yerler) {
        SCOPED_TRACE(yer.name);
        WriteIniValue("ORDER", "NEWORDER", "1");
        const QString qarvo = QDir(yer.folder).filePath("Qarvo.exe");
        // The helper is copied under the program's file name and made executable.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/fake_window", qarvo));
        ASSERT_TRUE(QFile::setPermissions(qarvo, QFile::permissions(qarvo) | QFile::ExeOwner));
        QProcess program;
        program.start(qarvo, {"TfrmQarvo", "Qarvo"});
        // Waits up to 15 s for the helper's window.
        ASSERT_TRUE(WaitUntil([] { return FindWindow("TfrmQarvo", "Qarvo") != 0; }, 15000));
        ModalScript script({});
        masa.btnSiparis->click();
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        // With the window found, no modal appears and ORDER/NEWORDER is set to "0".
        EXPECT_EQ(ReadIniValue("ORDER", "NEWORDER"), "0");
        // The program is ended and its file removed before the next folder is tried.
        program.kill();
        program.waitForFinished();
        ASSERT_TRUE(QFile::remove(qarvo));
    }
}

TEST_F(PlanCommands, KelvorasProgramIsStartedWhenItIsNotRunningAndTheOnlinePageRunsTheButton)
{
    // An empty file beside the till is the order program, and it is not running.
    QFile file(app->file("KelvoraOnlineSiparis.exe"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TimeService::SetTimeScale(0.0);
    ScopedShell shell;
    TfrmMasa& masa = Plan();
    // Page 1 is current before the switch.
    masa.pgMasa->setCurrentIndex(1);
    QStringList seen;
    ModalScript script({Mesaj(seen)});

    // Switching to the online page runs the button's command, shows the not-running message and
    // goes back to page 1.
    masa.pgMasa->setCurrentWidget(masa.tbsOnlineSiparis);

    EXPECT_EQ(masa.pgMasa->currentIndex(), 1) << "the page change is taken back";
    EXPECT_EQ(seen, QStringList {"Kelvora Online Sipariş Uygulaması Açık Değil"});
    // The command starts the program once with "open", in normal show mode, by its full path
    // beside the till.
    const std::vector<ShellCall> started = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].verb, "open");
    EXPECT_EQ(started[0].program, AppFile("KelvoraOnlineSiparis.exe"));
    EXPECT_EQ(started[0].mode, TShowMode::Normal);
}

}  // namespace
