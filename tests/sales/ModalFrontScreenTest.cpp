// A message raised from a modal window of the till, on a till's screen at 1024x768 and at
// 1920x1080: whatever window it opens over (a password prompt, the login, a question, the
// warning box, an entry dialog with its keyboard), the message belongs to that window, stands
// in front of it, keeps the touches however often the window below pulls itself to the front,
// and lies whole on the screen; after "Tamam" the window below has the touches again, and a
// password prompt has emptied its field. Every key of a password keypad is finger-sized.
#include "SalesFormSupport.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"
#include "fixtures/UiHelpers.h"

#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/dialogs/untSifreIstemi.h"
#include "core/dialogs/untYetkiliPassword.h"
#include "core/widgets/untTouchKeypad.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

constexpr int ModalBoundMs = 120000;
// The smallest key a finger hits without touching the next one.
constexpr int ModalFingerPx = 40;

// Lets every timer of the window run three times at once, the ones that pull it to the front
// among them, then puts each back as it was.
void RunItsTimers(QWidget& Window)
{
    for (QTimer* timer : Window.findChildren<QTimer*>()) {
        const int interval = timer->interval();
        const bool active = timer->isActive();
        int runs = 0;
        const QMetaObject::Connection counting
            = QObject::connect(timer, &QTimer::timeout, &Window, [&runs] { ++runs; });
        for (int n = 1; n <= 3; ++n) {
            timer->start(0);
            EXPECT_TRUE(WaitUntil([&runs, n] { return runs >= n; })) << timer->objectName().toStdString();
        }
        QObject::disconnect(counting);
        timer->setInterval(interval);
        if (!active)
            timer->stop();
    }
}

void TypeOnPromptKeypad(QWidget& Prompt, const QString& Digits)
{
    auto* keypad = Prompt.findChild<TTouchKeypad*>();
    ASSERT_NE(keypad, nullptr);
    for (const QChar digit : Digits)
        QTest::mouseClick(keypad->Key(digit), Qt::LeftButton);
}

struct LowerCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget* Parent)> make;
    // Opens a message over the window, as the window itself does.
    std::function<void(QDialog& Window)> raiseMessage;
    const char* message;
    bool passwordPrompt;  // has a keypad, and empties its field after the message
};

void GirisAfterZeros(QDialog& Prompt)
{
    TypeOnPromptKeypad(Prompt, "0000");
    static_cast<TfrmSifreIstemi&>(Prompt).btnGiris->click();
}

void ShowAMessage(QDialog&) { ShowMessageForm("Yazıcı Hazır Değil.!", mtError, true); }

const LowerCase lowerCases[] = {
    {"SupervisorPrompt", [](QWidget* p) { return std::make_unique<TfrmKasiyerYetki>("HSPALM", p); }, GirisAfterZeros,
     "Şifre Geçerli Değil.!", true},
    {"ProgramUserPrompt", [](QWidget* p) { return std::make_unique<TfrmYetkiliPassword>("UPDATEYETKI", p); },
     GirisAfterZeros, "Şifre Geçerli Değil.!", true},
    {"Login", [](QWidget* p) { return std::make_unique<TfrmKasiyerPassword>(p); }, ShowAMessage, "Yazıcı Hazır Değil.!",
     false},
    {"Question",
     [](QWidget* p) { return std::make_unique<TfrmQuestion>("Zentoria", "Yazdırılsın mı?", "Evet", "Hayır", p); },
     ShowAMessage, "Yazıcı Hazır Değil.!", false},
    {"WarningBox", [](QWidget* p) { return std::make_unique<TfrmError>(p); }, ShowAMessage, "Yazıcı Hazır Değil.!",
     false},
    {"EntryWithKeyboard", [](QWidget* p) { return std::make_unique<TfrmAciklama>("not", p); }, ShowAMessage,
     "Yazıcı Hazır Değil.!", false},
};

QRect ScreenRectOf(const QWidget* Widget) { return QRect(Widget->mapToGlobal(QPoint(0, 0)), Widget->size()); }

void ExpectFingerKeys(const QDialog& Prompt, const char* Case)
{
    const auto* keypad = Prompt.findChild<TTouchKeypad*>();
    ASSERT_NE(keypad, nullptr) << Case;
    for (const QPushButton* key : keypad->findChildren<QPushButton*>()) {
        EXPECT_GE(key->width(), ModalFingerPx) << Case << " key " << key->text().toStdString();
        EXPECT_GE(key->height(), ModalFingerPx) << Case << " key " << key->text().toStdString();
    }
}

class ModalsOnScreen : public SalesFormTest { };

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(ModalsOnScreen, DISABLED_AMessageStaysInFrontOfTheWindowThatRaisedIt)
{
    TfrmMain& f = showForm();
    const QRect screen = f.screen()->geometry();
    for (const LowerCase& c : lowerCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> lower = c.make(&f);
        bool sawMessage = false;
        const bool lowerShown = WhileModal(
            [&] { lower->exec(); },
            [&](QWidget*) {
                if (c.passwordPrompt)
                    ExpectFingerKeys(*lower, c.name);
                const bool messageShown = WhileModal(
                    [&] { c.raiseMessage(*lower); },
                    [&](QWidget* modal) {
                        auto* message = qobject_cast<TfrmMessage*>(modal);
                        ASSERT_NE(message, nullptr) << modal->metaObject()->className();
                        sawMessage = true;
                        EXPECT_EQ(message->lblMessage->text(), QString::fromUtf8(c.message));
                        RunItsTimers(*lower);
                        RunItsTimers(*message);
                        EXPECT_EQ(QApplication::activeWindow(), message) << "the window below took the front";
                        ASSERT_NE(message->windowHandle(), nullptr);
                        EXPECT_EQ(message->windowHandle()->transientParent(), lower->windowHandle())
                            << "the message belongs to the window that raised it";
                        EXPECT_TRUE(message->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                            << "kept above a window that stays on top";
                        EXPECT_TRUE(screen.contains(message->frameGeometry())) << "the message leaves the screen";
                        EXPECT_TRUE(screen.contains(ScreenRectOf(message->btnOk)));
                        QTest::mouseClick(message->btnOk, Qt::LeftButton);
                    });
                EXPECT_TRUE(messageShown);
                EXPECT_EQ(QApplication::activeModalWidget(), lower.get()) << "the window below has the touches again";
                if (c.passwordPrompt) {
                    const auto* password = lower->findChild<QLineEdit*>("edtPassword");
                    ASSERT_NE(password, nullptr);
                    EXPECT_EQ(password->text(), "") << "the refused digits stay in the field";
                }
                lower->done(QDialog::Rejected);
            });
        EXPECT_TRUE(lowerShown);
        EXPECT_TRUE(sawMessage);
    }
}

class ModalsScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(ModalsScreen, AMessageStaysInFrontOfTheWindowThatRaisedIt)
{
    const ChildTestRun run = RunDisabledTestOnScreen(
        "ModalsOnScreen.DISABLED_AMessageStaysInFrontOfTheWindowThatRaisedIt", GetParam(), ModalBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, ModalsScreen, TillScreenSizes(), ScreenSizeName);
