// The keys of the sales screen that carry long captions on a till's screen: at 1024x768 and at
// 1920x1080 every key of the function menu ("İŞLEM"), the report menu ("RAPOR"), the payment
// keys, the payment-type menu and the table bill's key row is whole, in view, inside the form,
// apart from the others and shows its caption whole, wrapped at word boundaries, and the menus'
// tabs are finger-sized; so are the shortcut captions and the fiscal device's question. With
// ZENTORIA_SHOT_DIR set, the form is also saved there, as pictures to look at.
#include "SalesFormSupport.h"
#include "fixtures/ScreenChild.h"

#include "sales/forms/TillParts.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/widgets/WrapButton.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untQuestion.h"

#include <utility>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace {

constexpr int TillKeysBoundMs = 120000;
constexpr int TillKeyCaptionMargin = 4;
constexpr int TillKeyTabPx = 40;

class TillKeysOnScreen : public SalesFormTest {
protected:
    TfrmMain& openTill()
    {
        form = std::make_unique<TfrmMain>(parts.Services());
        ShowActive(form.get());
        return *form;
    }
    void shoot(const QString& what)
    {
        const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
        if (shots.isEmpty())
            return;
        const QSize screen = form->screen()->geometry().size();
        form->grab().save(
            QDir(shots).filePath(QStringLiteral("%1-%2x%3.png").arg(what).arg(screen.width()).arg(screen.height())));
    }
    // The shown keys of the panel: each whole inside the form and in view, none over another,
    // none narrower than its caption.
    // Returns how many keys were shown.
    int expectKeysFit(const QWidget* Panel, const QString& What)
    {
        QList<QRect> placed;
        int shown = 0;
        for (const QPushButton* key : Panel->findChildren<QPushButton*>()) {
            if (!key->isVisible())
                continue;
            ++shown;
            const std::string name = (What + u' ' + key->text()).toStdString();
            const QRect onForm(key->mapTo(form.get(), QPoint(0, 0)), key->size());
            EXPECT_TRUE(form->rect().contains(onForm)) << name << " leaves the screen";
            EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " is not fully in view";
            // Captions wrap at word boundaries; no word may be cut and no line may fall off.
            const QRect area = key->rect().adjusted(TillKeyCaptionMargin, TillKeyCaptionMargin, -TillKeyCaptionMargin,
                                                    -TillKeyCaptionMargin);
            // Only a wrapping key may take more than one line.
            const int wrap = qobject_cast<const WrapButton*>(key) ? int(Qt::TextWordWrap) : 0;
            const QRect needed = key->fontMetrics().boundingRect(area, Qt::AlignCenter | wrap, key->text());
            EXPECT_TRUE(area.contains(needed)) << name << " cuts its caption";
            for (const QRect& other : placed)
                EXPECT_FALSE(onForm.intersects(other)) << name << " overlaps another key";
            placed << onForm;
        }
        return shown;
    }

    // Every tab of the pages is a target a finger hits.
    static void expectTabsFit(const QTabWidget& Pages, const char* What)
    {
        for (int tab = 0; tab < Pages.count(); ++tab)
            EXPECT_GE(Pages.tabBar()->tabRect(tab).height(), TillKeyTabPx) << What << " tab " << tab;
    }

    TillParts parts {nullptr};
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(TillKeysOnScreen, DISABLED_EveryMenuKeyFits)
{
    TfrmMain& f = openTill();
    f.findChild<QPushButton*>("btnMenu")->click();
    QApplication::processEvents();
    const auto* menu = f.findChild<QWidget*>("pnlMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    auto* pages = menu->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    expectTabsFit(*pages, "İŞLEM");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        const int shown = expectKeysFit(menu, QStringLiteral("İŞLEM %1").arg(page + 1));
        if (page == 0) {
            EXPECT_EQ(shown, 16);
        }
        shoot(QStringLiteral("menu-%1").arg(page + 1));
    }
    f.findChild<QPushButton*>("btnCloseMenu")->click();
    EXPECT_FALSE(menu->isVisible());

    f.findChild<QPushButton*>("btnRaporMenu")->click();
    QApplication::processEvents();
    const auto* rapor = f.findChild<QWidget*>("pnlRapor");
    ASSERT_NE(rapor, nullptr);
    ASSERT_TRUE(rapor->isVisible());
    EXPECT_EQ(expectKeysFit(rapor, QStringLiteral("RAPOR")), 9);
    shoot(QStringLiteral("rapor"));
}

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(TillKeysOnScreen, DISABLED_PaymentAndBillKeysFit)
{
    for (const auto& [key, value] : {std::pair {"ADI1", "KREDİ KARTI"},
                                     {"BKM1", "62"},
                                     {"ADI2", "YEMEK KARTI"},
                                     {"ISTICKET2", "1"},
                                     {"ADI3", "VERESİYE"},
                                     {"ADI4", "USD"},
                                     {"DOVIZ4", "USD"},
                                     {"ADI5", "EUR"},
                                     {"DOVIZ5", "EUR"}})
        WriteProgramIniValue("KREDI", key, QString::fromUtf8(value));
    // The payment-type menu's caption size as the demo sets it.
    WriteProgramIniValue("KREDIMENU", "FONT_SIZE", "12");
    TfrmMain& f = openTill();
    // The table bill's row as a bill of a long table name shows it.
    auto* masaListesi = f.findChild<QPushButton*>("btnAdisyonMasaListesiSimple");
    ASSERT_NE(masaListesi, nullptr);
    masaListesi->setText(QStringLiteral("MASA LİSTESİ SALON 2 - 4 KİŞİ"));
    auto* adisyon = f.findChild<QWidget*>("pnlAdisyon");
    ASSERT_NE(adisyon, nullptr);
    adisyon->show();
    QApplication::processEvents();
    EXPECT_GE(expectKeysFit(f.findChild<QWidget*>("pnlHesap"), QStringLiteral("ÖDEME")), 5);
    EXPECT_EQ(expectKeysFit(adisyon, QStringLiteral("ADİSYON")), 4);
    shoot(QStringLiteral("keys"));

    // The payment-type menu: a currency's key shows the day's rate beside its code.
    f.findChild<QPushButton*>("btnKrediMenu")->click();
    QApplication::processEvents();
    const auto* kredi = f.findChild<QWidget*>("pnlKredi");
    ASSERT_NE(kredi, nullptr);
    ASSERT_TRUE(kredi->isVisible());
    EXPECT_TRUE(f.findChild<QPushButton*>("btnMenuKredi4")->text().startsWith("USD-"));
    EXPECT_EQ(expectKeysFit(kredi, QStringLiteral("KREDİLER")), 5);
    expectTabsFit(*kredi->findChild<QTabWidget*>("pgKredi"), "KREDİLER");
    shoot(QStringLiteral("kredi"));
}

// Run only by the test below, in a process of its own whose screen is a till's. What the receipt
// pane shows of the customer and the table (the badge, the name, the balance, a long table name)
// stays inside the pane: the keys beside it keep their width.
TEST_F(TillKeysOnScreen, DISABLED_KeysStayWholeBesideACustomer)
{
    TfrmMain& f = openTill();
    QApplication::processEvents();
    const int paneWidth = f.findChild<QWidget*>("pnlLeft")->width();
    f.ShowCariAdi(QStringLiteral("Ahmet Öğüt"));
    f.SetCariInfo(QStringLiteral("BKY.:0,00"));
    f.ShowMasaAdi(QStringLiteral("ADİSYON SALON 2 - 4 KİŞİ"));
    QApplication::processEvents();

    EXPECT_EQ(f.findChild<QWidget*>("pnlLeft")->width(), paneWidth);
    EXPECT_GE(expectKeysFit(f.findChild<QWidget*>("pnlButtons"), QStringLiteral("TUŞLAR")), 17);
    shoot(QStringLiteral("customer"));
}

// Run only by the test below, in a process of its own whose screen is a till's. A name of two
// words takes a line each above its price before its font gets smaller than 8 points, and no
// caption is cut.
TEST_F(TillKeysOnScreen, DISABLED_ShortCutCaptionsStayReadable)
{
    TfrmMain& f = openTill();
    QApplication::processEvents();
    int checked = 0;
    for (const ShortCutButton* key : f.findChildren<ShortCutButton*>()) {
        if (!key->isVisible() || key->Page() != 0 || key->text().isEmpty())
            continue;
        ++checked;
        const std::string name = key->text().toStdString();
        const QFont font = key->CaptionFont();
        EXPECT_GE(font.pointSize(), 8) << name;
        const QRect needed
            = QFontMetrics(font).boundingRect(key->CaptionArea(), Qt::AlignCenter | Qt::TextWordWrap, key->text());
        EXPECT_TRUE(key->CaptionArea().contains(needed)) << name << " is cut";
    }
    EXPECT_GE(checked, 8);
    shoot(QStringLiteral("shortcuts"));
}

// Run only by the test below, in a process of its own whose screen is a till's. The fiscal
// device's question after a failed print: its text and both answers whole on the screen.
TEST_F(TillKeysOnScreen, DISABLED_FiscalDeviceQuestionFits)
{
    TfrmMain& f = openTill();
    TfrmQuestion question(QStringLiteral("YAZARKASA"),
                          QStringLiteral("BELGEYİ YAZARKASAYA\r\n\r\nGÖNDERMEK İSTİYOR MUSUNUZ ?\r\n\r\nMALİ FİŞ İPTAL "
                                         "OLDUYSA TEKRAR YAZDIR\r\n\r\nFİŞ DÜZGÜN ÇIKTI VE\r\nÖDEME TAMAMLANDIYSA "
                                         "İŞLEMİ BİTİR"),
                          QStringLiteral("TEKRAR YAZDIR (Nakit)"), QStringLiteral("İŞLEMİ BİTİR (İptal)"), &f);
    question.show();
    QApplication::processEvents();
    const QRect screen = f.screen()->geometry();
    EXPECT_TRUE(screen.contains(question.frameGeometry())) << "the question leaves the screen";
    const QRect text = question.lblQuestion->fontMetrics().boundingRect(
        question.lblQuestion->contentsRect(), int(question.lblQuestion->alignment()) | Qt::TextWordWrap,
        question.lblQuestion->text());
    EXPECT_TRUE(question.lblQuestion->contentsRect().contains(text)) << "the question is cut";
    for (const QPushButton* answer : question.findChildren<QPushButton*>()) {
        const QRect needed = answer->fontMetrics().boundingRect(answer->text());
        EXPECT_GE(answer->width(), needed.width()) << answer->text().toStdString() << " is cut";
    }
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (!shots.isEmpty())
        question.grab().save(
            QDir(shots).filePath(QStringLiteral("yazarkasa-%1x%2.png").arg(screen.width()).arg(screen.height())));
}

class TillKeysScreen : public ::testing::TestWithParam<const char*> { };

TEST_P(TillKeysScreen, Fits)
{
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        const ChildTestRun run = RunDisabledTestOnScreen(GetParam(), size, TillKeysBoundMs);
        ASSERT_TRUE(run.finished) << run.output.toStdString();
        EXPECT_TRUE(run.passed) << run.output.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Till, TillKeysScreen,
                         ::testing::Values("TillKeysOnScreen.DISABLED_EveryMenuKeyFits",
                                           "TillKeysOnScreen.DISABLED_PaymentAndBillKeysFit",
                                           "TillKeysOnScreen.DISABLED_ShortCutCaptionsStayReadable",
                                           "TillKeysOnScreen.DISABLED_FiscalDeviceQuestionFits",
                                           "TillKeysOnScreen.DISABLED_KeysStayWholeBesideACustomer"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(std::string("TillKeysOnScreen.DISABLED_").size());
                         });
