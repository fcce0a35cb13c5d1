// A counter sale by keyboard alone on the demo folder as the demo program makes it (the counter
// instead of the table plan): every product of the first shortcut page rung up by its code on
// the PC keyboard, its portion chosen in the portion window by keyboard, then TOPLAM and NAKİT
// from the programmable POS keyboard. Each sale must end in a stored receipt with its line and
// a cash payment, with nothing left open on the screen.
#include "WholeTillSupport.h"

#include "sales/forms/lineedits/LinePopup.h"
#include "sales/model/receipt/untFis.h"

#include "core/dialogs/untPorsiyon.h"
#include "core/widgets/ColorButton.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The demo's settings that belong to the machine it was made on, or to the test's own folder.
const QStringList KeyboardSaleOwnKeys = {"CONNSTR", "DEFAULTPRINTERINDEX", "PATHRESIM"};

// Every [SETTINGS] key of an INI file as written by the demo program (one "KEY=value" a line).
QList<QPair<QString, QString>> KeyboardSaleDemoSettings(const QString& File)
{
    QFile ini(File);
    if (!ini.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QPair<QString, QString>> settings;
    bool inSettings = false;
    for (const QString& line : QString::fromUtf8(ini.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            inSettings = trimmed == u"[SETTINGS]";
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (inSettings && equals > 0)
            settings.append({trimmed.left(equals), trimmed.mid(equals + 1)});
    }
    return settings;
}

class KeyboardSale : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        ASSERT_TRUE(demo.isValid());
        QProcess maker;
        maker.start(QCoreApplication::applicationDirPath() + "/../src/app/zentoria-makedemo", {demo.path()});
        ASSERT_TRUE(maker.waitForFinished(60000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
        const QList<QPair<QString, QString>> settings = KeyboardSaleDemoSettings(demo.filePath("Zentoria.ini"));
        ASSERT_FALSE(settings.isEmpty());
        for (const auto& [key, value] : settings) {
            if (KeyboardSaleOwnKeys.contains(key))
                continue;
            ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", key, value)) << key.toStdString();
        }
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MASA", "0"));
        QFile::remove(app->file("Program.ini"));
        ASSERT_TRUE(QFile::copy(demo.filePath("Program.ini"), app->file("Program.ini")));
    }

    void press(Qt::Key Key) { QTest::keyClick(form.get(), Key); }
    void typeDigits(const QString& Digits)
    {
        for (const QChar digit : Digits)
            press(Qt::Key(Qt::Key_0 + digit.digitValue()));
    }
    // A key of the programmable POS keyboard: its code between PageUp and PageDown.
    void posKey(int Code)
    {
        press(Qt::Key_PageUp);
        typeDigits(QString::number(Code));
        press(Qt::Key_PageDown);
    }
    // In the portion window: Tab to the button of the portion, Space presses it. False when no
    // button of that portion takes the focus.
    static bool choosePortion(TfrmPorsiyon& Dialog, const QString& Portion)
    {
        // The window system makes the new window the active one (the offscreen test platform
        // leaves that to the program).
        QApplication::setActiveWindow(&Dialog);
        for (size_t tries = 0; tries <= Dialog.Buttons().size(); ++tries) {
            auto* focused = qobject_cast<TColorButton*>(QApplication::focusWidget());
            if (focused && focused->window() == &Dialog && focused->text().startsWith(Portion + " ")) {
                QTest::keyClick(focused, Qt::Key_Space);
                return true;
            }
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Dialog, Qt::Key_Tab);
        }
        return false;
    }
    // What the screen still shows over the sale: panels, pop-ups and other windows.
    QStringList leftOpen() const
    {
        QStringList open;
        for (const char* panel : {"pnlPopup", "pnlOzellik", "pnlAciklama", "pnlIndirimIptal", "pnlMenu", "pnlRapor",
                                  "pnlKrediAtama", "pnlBelgeTipi", "pnlSettings"}) {
            const QWidget* shown = form->findChild<QWidget*>(panel);
            if (shown && shown->isVisible())
                open << panel;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != form.get() && window->isVisible() && !window->inherits("QMenu"))
                open << window->metaObject()->className() + QStringLiteral(" ") + window->windowTitle();
        }
        return open;
    }

    QTemporaryDir demo;
};

TEST_F(KeyboardSale, EveryProductOfTheFirstPageSellsByKeyboardAloneToAStoredCashReceipt)
{
    const struct {
        const char* code;
        const char* portion;  // the portion chosen by keyboard; nullptr: the product has none
        bool options;  // the option panel comes up with the product
        const char* line;  // BARKOD/MIKTAR/PORSIYON/FIYAT/TUTAR stored
        const char* total;
    } products[] = {
        {"101", nullptr, false, "101/1/1/15/15", "15"}, {"102", nullptr, false, "102/1/1/25/25", "25"},
        {"103", "2", true, "103/2/2/100/100", "100"},   {"104", nullptr, false, "104/1/1/70/70", "70"},
        {"105", nullptr, false, "105/1/1/80/80", "80"}, {"106", nullptr, false, "106/1/1/55/55", "55"},
        {"107", nullptr, false, "107/1/1/85/85", "85"}, {"108", nullptr, true, "108/1/1/90/90", "90"},
    };
    QStringList codes;
    for (const auto& p : products)
        codes << p.code;
    ASSERT_EQ(rows("SELECT BARKOD FROM TBL_ADISYON_MENU_DETAY WHERE MENUSIRANO = 1 AND ADISYONDETAYID IS NULL "
                   "AND TIP = 'U' ORDER BY SIRANO"),
              codes)
        << "the table covers every product of the demo's first page";

    TfrmMain& f = openTill();
    for (const auto& p : products) {
        SCOPED_TRACE(p.code);
        const QString before = lastFisID;
        f.activateWindow();
        typeDigits(p.code);
        bool portionAsked = false;
        bool portionChosen = false;
        WhileModal([&] { press(Qt::Key_Return); },
                   [&](QWidget* modal) {
                       auto* dialog = qobject_cast<TfrmPorsiyon*>(modal);
                       portionAsked = dialog != nullptr;
                       if (dialog && p.portion)
                           portionChosen = choosePortion(*dialog, p.portion);
                       else
                           modal->close();
                   });
        EXPECT_EQ(portionAsked, p.portion != nullptr);
        if (p.portion) {
            EXPECT_TRUE(portionChosen) << "the portion " << p.portion << " is reached by Tab and pressed by Space";
        }
        ASSERT_EQ(ScreenFis()->SatisRows().size(), 1u);
        EXPECT_EQ(f.LinePopup().OzellikPanel()->isVisible(), p.options);

        posKey(219);  // TOPLAM
        EXPECT_EQ(ToplamTutar(f), QString::fromLatin1(p.total) + ",00");
        posKey(220);  // NAKİT

        const QStringList fis = rows("SELECT ID, TIP, TUTAR FROM TBL_POS_FIS_MAIN WHERE ID > " + before);
        ASSERT_EQ(fis.size(), 1) << fis.join('\n').toStdString();
        const QString id = fis[0].section(u'/', 0, 0);
        EXPECT_EQ(fis[0].section(u'/', 1), QStringLiteral("0/") + p.total);
        EXPECT_EQ(rows("SELECT BARKOD, MIKTAR, PORSIYON, FIYAT, TUTAR FROM TBL_POS_FIS_DETAY WHERE FISID = " + id),
                  QStringList {p.line});
        EXPECT_EQ(rows("SELECT KREDINO, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID = " + id),
                  QStringList {QStringLiteral("0/-") + p.total});
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << "the next receipt starts empty";
        EXPECT_EQ(leftOpen(), QStringList {}) << "nothing is left open over the screen";
        lastFisID = id;
    }
}

}  // namespace
