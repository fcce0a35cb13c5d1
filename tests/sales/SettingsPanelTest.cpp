// The settings panel of the sales form: every key through its control, the printer grid, the
// device type's controls and the settings search, driven as an administrator would.
#include "sales/forms/settings/SettingsPanel.h"
#include "core/data/SettingsKeys.h"
#include "core/data/SettingsStore.h"
#include "core/data/untDataModule.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/widgets/untCurrencyEdit.h"
#include "core/widgets/untTouchKeyboard.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/ModalHelpers.h"
#include "platform/IniFile.h"
#include "sales/model/session/TillSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The tests expect Mutfak at list index 3, with Bar at 1 and Kasa at 2, after the entry an empty
// file shows at index 0.
const QStringList Printers = {"Bar", "Kasa", "Mutfak"};

// Each test gets the path of Ayarlar.ini in the app folder, one till row and two stock groups. The
// printer grid is built from these groups.
class SettingsPanelTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        file = app->file("Ayarlar.ini");
        // Group IZGARA has ID 4 and number 1, and TATLI has ID 9 and number 2. The grid test
        // writes ini keys 4 and 9 and expects IZGARA in grid row 0 and TATLI in row 1, so the ini
        // keys are the group IDs.
        dmdPrj->connDB.execute("INSERT INTO TBL_KASA_MAIN (ID, KASAKODU) VALUES (1, '002');"
                               "INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI) VALUES (4, 1, 'IZGARA'), "
                               "(9, 2, 'TATLI');");
    }

    // A panel as the form's load leaves it.
    std::unique_ptr<SettingsPanel> loadedPanel() const
    {
        // A panel loaded the way the form loads it: printers first, then the stored values, then
        // the printer grid.
        auto panel = std::make_unique<SettingsPanel>();
        // The printer names are given before the values are shown, so a stored printer name such
        // as Mutfak can be matched against the lists.
        panel->setPrinters(Printers);
        // A new store reads the file at each call, so a panel loaded after a save shows what was
        // saved.
        const SettingsStore store(file);
        panel->showValues(store.load());
        panel->showPrinterGrid(store.loadPrinterGrid());
        return panel;
    }

    // The settings file path. The reading test removes and rewrites it for each case.
    QString file;
};

// What a control shows, in one text per kind, for comparing panels.
QString Shown(const SettingsPanel& panel, const SettingKey& key)
{
    // The control is found by its object name, taken from the key.
    QWidget* widget = panel.control(key.control);
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked() ? "checked" : "unchecked";
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return QString::number(spin->value());
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    // Any control not caught above is taken as a combo box. It shows as index:text, as in "0:YOK",
    // so a wrong index or a wrong item text both show up.
    auto* list = qobject_cast<QComboBox*>(widget);
    return QString::number(list->currentIndex()) + ':' + list->currentText();
}

// Changes every control away from what an empty file shows, as a user would.
void ChangeEveryControl(SettingsPanel& panel)
{
    // n counts keys from 1, so each control gets its own value. A spin box for the third key gets
    // 203, and a money field gets "3,75".
    int n = 0;
    for (const SettingKey& key : SettingsKeys()) {
        ++n;
        QWidget* widget = panel.control(key.control);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            check->click();
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(200 + n);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Money fields get a comma decimal. Text fields end in a space, so the round trip also
            // checks that the trailing space survives save and load.
            edit->setText(key.kind == SettingKind::Money ? QString::number(n) + ",75"
                                                         : QString::fromUtf8("Değer %1 ").arg(n));
        } else {
            auto* list = qobject_cast<QComboBox*>(widget);
            // The combo box alternates between its last two items. With 3 items, an odd n picks
            // index 1 and an even n picks index 2.
            list->setCurrentIndex(list->count() - 1 - n % 2);
        }
    }
    // This is set after the loop and overrides whatever the loop gave edtKasaNo. The empty-file
    // default is 1, so 2 still differs from it.
    qobject_cast<QSpinBox*>(panel.control("edtKasaNo"))->setValue(2);
}

// For edtFisLimiti, the label looked up is lblFisLimiti: "lbl" plus the control name after its
// first three letters. Check boxes carry the caption as their own text instead.
TEST_F(SettingsPanelTest, EveryControlHasItsKeysKindAndCaption)
{
    SettingsPanel panel;
    for (const SettingKey& key : SettingsKeys()) {
        SCOPED_TRACE(key.control);
        QWidget* widget = panel.control(key.control);
        ASSERT_NE(widget, nullptr);
        // -1 means no tab holds the control. If several tabs matched, the last one would win.
        int page = -1;
        for (int i = 0; i < panel.pgSettings()->count(); ++i) {
            if (panel.pgSettings()->widget(i)->isAncestorOf(widget))
                page = i;
        }
        ASSERT_GE(page, 0);
        EXPECT_EQ(panel.pgSettings()->tabText(page), QString::fromUtf8(key.page));
        if (key.kind == SettingKind::Check) {
            EXPECT_EQ(qobject_cast<QCheckBox*>(widget)->text(), QString::fromUtf8(key.caption));
        } else if (*key.caption) {
            const QLabel* label = panel.findChild<QLabel*>("lbl" + QString(key.control).mid(3));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(key.caption));
        }
    }
    QStringList pages;
    for (int i = 0; i < panel.pgSettings()->count(); ++i)
        pages << panel.pgSettings()->tabText(i);
    EXPECT_EQ(pages, SettingsPages());
}

// The defaults are recorded first, so the loop below can prove that every control was really moved
// before it proves the round trip.
TEST_F(SettingsPanelTest, EveryValueSetOnItsControlLoadsBackTheSame)
{
    auto panel = loadedPanel();
    QHash<QString, QString> defaults;
    for (const SettingKey& key : SettingsKeys())
        defaults.insert(key.control, Shown(*panel, key));
    ChangeEveryControl(*panel);
    QString error;
    // The error text comes back through the pointer and is printed only when the save is not
    // Saved.
    ASSERT_EQ(SettingsStore(file).save(panel->values(), panel->printerGrid(), &error), SaveOutcome::Saved)
        << error.toStdString();
    const auto again = loadedPanel();
    for (const SettingKey& key : SettingsKeys()) {
        EXPECT_NE(Shown(*panel, key), defaults.value(key.control)) << key.control << " was not changed";
        EXPECT_EQ(Shown(*again, key), Shown(*panel, key)) << key.control;
    }
}

// The sale's settings are read from the file without a panel: every stored value, also one its
// control cannot show (a number beyond its range, an item or printer its list does not hold),
// reads as the panel gives it back once loaded.
TEST_F(SettingsPanelTest, TheSalesSettingsReadWithoutThePanelAsItsControlsShowThem)
{
    // Each case lists the entries written to the file and the fields TTillSettings must read from
    // them. A -1 marks a stored index with no item to match.
    const struct {
        const char* name;
        QList<IniEntry> stored;
        int yazarKasaTip;
        int printer;
        const char* markaPrinter;
        const char* teraziTip;
        int kayitBekleme;
        int entegrator;
    } cases[] = {
        {"EmptyFile", {}, 0, 0, "", "", 0, 0},
        {"Chosen",
         {{"SETTINGS", "KASATIP", "5"},
          {"SETTINGS", "DEFAULTPRINTERINDEX", "2"},
          {"SETTINGS", "MARKAPRINTER", "Mutfak"},
          {"SETTINGS", "TERAZITIPI", "CASPD2"},
          {"SETTINGS", "KAYITBEKLEMESURESI", "7"},
          {"SETTINGS", "ARABIRIMIP", "10.0.0.5"},
          {"SETTINGS", "POSSERINO", "PAV1"},
          {"EARCHIVE", "VKN", "1234567890"},
          {"EARCHIVE", "ENTEGRATOR", "3"}},
         5,
         2,
         "Mutfak",
         "CASPD2",
         7,
         3},
        {"BeyondTheLists",
         {{"SETTINGS", "KASATIP", "6"},
          {"SETTINGS", "DEFAULTPRINTERINDEX", "4"},
          {"SETTINGS", "MARKAPRINTER", "Salon"},
          {"SETTINGS", "TERAZITIPI", "caspd2"},
          {"SETTINGS", "KAYITBEKLEMESURESI", "1000000"},
          {"EARCHIVE", "ENTEGRATOR", "7"}},
         -1,
         -1,
         "",
         "",
         999999,
         -1},
        {"Negative",
         {{"SETTINGS", "KASATIP", "-2"},
          {"SETTINGS", "DEFAULTPRINTERINDEX", "-1"},
          {"SETTINGS", "MARKAPRINTER", "Yazıcıya Gönderilmesin"},
          {"SETTINGS", "KAYITBEKLEMESURESI", "-5"},
          {"SETTINGS", "TERAZIPORTNO", "-1"}},
         -1,
         -1,
         "",
         "",
         0,
         0},
    };
    // BeyondTheLists traces these cases: KASATIP 6, printer index 4 and ENTEGRATOR 7 read as -1,
    // since Printers plus the index-0 entry only reach index 3. "Salon" and the lower-case
    // "caspd2" read as empty, and 1000000 reads as 999999. In Negative, -5 reads as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no file, so entries from an earlier case cannot leak in.
        QFile::remove(file);
        for (const IniEntry& entry : c.stored)
            IniWrite(file, entry.section, entry.key, entry.value);

        // FromLoaded matches stored printer names against Printers, the same list the panel is
        // given.
        const TTillSettings read = TTillSettings::FromLoaded(SettingsStore(file).load(), Printers);

        EXPECT_EQ(read.YazarKasaTip, c.yazarKasaTip);
        EXPECT_EQ(read.Printer, c.printer);
        EXPECT_EQ(read.MarkaPrinter, QString::fromUtf8(c.markaPrinter));
        EXPECT_EQ(read.TeraziTip, QString::fromUtf8(c.teraziTip));
        EXPECT_EQ(read.KayitBeklemeSuresi, c.kayitBekleme);
        EXPECT_EQ(read.EBelge.Entegrator, c.entegrator);
        // The same file, loaded into a panel and read back through values(), must give equal
        // settings. This is what ties the range and list rules above to the controls.
        EXPECT_TRUE(read == TTillSettings::FromValues(loadedPanel()->values())) << "as the loaded panel gives it";
    }
}

// A touch on the field of a money or number setting asks its value on the screen keypad, under
// the setting's caption; the keys typed replace the value. With "Ekran Klavyesi Otomatik
// Açılmasın" ticked the field is left to a keyboard.
TEST_F(SettingsPanelTest, MoneyAndNumberFieldsTakeTheScreenKeypadWhenTouched)
{
    // keys are pressed on the keypad one character at a time, and saved is what values() must then
    // hold for the control.
    const struct {
        const char* control;
        const char* caption;
        const char* keys;
        const char* saved;
    } cases[] = {
        {"edtFisLimiti", "Fiş Limiti", "15000", "15000"},
        {"edtMaxYuvarlamaTutari", "Azami Yuvarlama Tutarı", "2,5", "2,5"},
        {"edtParaUstuSuresi", "Para Üstü Süresi", "7", "7"},
        {"edtArabirimPortNo", "Pos - Arabirim Ip / Port No", "6667", "6667"},
        {"edtDerinovaMinOrderPrice", "Minimum Sipariş Tutarı", "150", "150"},
    };
    auto panel = loadedPanel();
    panel->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* control = panel->control(c.control);
        // For a control that is not itself a line edit, such as a spin box, the line edit inside
        // it is clicked.
        auto* field
            = qobject_cast<QLineEdit*>(control) ? qobject_cast<QLineEdit*>(control) : control->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        QTabWidget* pages = panel->pgSettings();
        // The tab holding the field is made current, so the click lands on a shown widget.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(field))
                pages->setCurrentIndex(i);
        }
        QString title;
        // WhileModal returns whether a modal window opened after the click. The second lambda acts
        // on that window while it is open.
        EXPECT_TRUE(WhileModal([&] { QTest::mouseClick(field, Qt::LeftButton); },
                               [&](QWidget* modal) {
                                   auto* keypad = qobject_cast<TfrmFiyatDegisiklik*>(modal);
                                   ASSERT_NE(keypad, nullptr) << modal->metaObject()->className();
                                   title = keypad->windowTitle();
                                   const auto* shown = keypad->findChild<QLabel*>("lblAyarAdi");
                                   ASSERT_NE(shown, nullptr);
                                   EXPECT_EQ(shown->text(), title) << "the name is on the screen, not only in a title";
                                   for (const QChar key : QString::fromUtf8(c.keys))
                                       keypad->TouchKeyboard1->Key(key)->click();
                                   // btnNakit confirms the keypad, which writes the typed value
                                   // into the field.
                                   keypad->btnNakit->click();
                               }));
        EXPECT_EQ(title, QString::fromUtf8(c.caption));
        // values() is read with the field's text as fallback, for a control that has no entry
        // there.
        EXPECT_EQ(panel->values().value(c.control, field->text()), c.saved);
    }

    // With chkKeyboard ticked, a click must open no modal. The lambda closes one should it open,
    // so the test cannot hang.
    qobject_cast<QCheckBox*>(panel->control("chkKeyboard"))->setChecked(true);
    QLineEdit* fisLimiti = qobject_cast<QLineEdit*>(panel->control("edtFisLimiti"));
    EXPECT_FALSE(
        WhileModal([&] { QTest::mouseClick(fisLimiti, Qt::LeftButton); }, [](QWidget* modal) { modal->close(); }));
}

TEST_F(SettingsPanelTest, EmptyFileShowsTheDefaults)
{
    // Ayarlar.ini does not exist yet, so every value shown here comes from the defaults.
    const auto panel = loadedPanel();
    const struct {
        const char* control;
        const char* shown;
    } defaults[] = {
        {"edtKasaNo", "1"},
        {"edtFisLimiti", "900"},
        {"chkAdisyonMiktar", "checked"},
        {"chkTeraziLog", "checked"},
        {"chkPaketGrupPrint", "checked"},
        {"chkTutarFiyat", "unchecked"},
        {"cbxTeraziTip", "-1:"},
        {"cbxYazarKasaTip", "0:YOK"},
        {"edtArabirimPortNo", "6666"},
        {"cbxPrinter", "0:Yazıcıya Gönderilmesin"},
        {"cbxHesapPrinter", "0:Yazıcıya Gönderilmesin"},
        {"edtTeraziCom", "9600,n,8,1"},
        {"edtAcilisMesaji2", "*   HOŞ GELDİNİZ   *"},
        {"cbxEntegrator", "0:Isis Bilişim"},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(Shown(*panel, *SettingKeyOfControl(d.control)), QString::fromUtf8(d.shown)) << d.control;
}

TEST_F(SettingsPanelTest, PrinterNamesAreFoundByNameAndGridCellsWithoutAPrinterSaveEmpty)
{
    // Only ADISYONPRINTER is written, yet cbxHesapPrinter is expected to show Mutfak too.
    // KONTROLPRINTER names a printer missing from Printers, so it falls back to index 0.
    ASSERT_TRUE(IniWrite(file, "SETTINGS", "KASANO", "2"));
    ASSERT_TRUE(IniWrite(file, "SETTINGS", "ADISYONPRINTER", "Mutfak"));
    ASSERT_TRUE(IniWrite(file, "SETTINGS", "KONTROLPRINTER", "Silinmiş Yazıcı"));
    ASSERT_TRUE(IniWrite(file, "PRINTERS", "4", "Bar"));
    ASSERT_TRUE(IniWrite(file, "COPYPRINTERS", "9", "Mutfak"));
    auto panel = loadedPanel();
    EXPECT_EQ(Shown(*panel, *SettingKeyOfControl("cbxAdisyonPrinter")), "3:Mutfak");
    EXPECT_EQ(Shown(*panel, *SettingKeyOfControl("cbxHesapPrinter")), "3:Mutfak");
    EXPECT_EQ(Shown(*panel, *SettingKeyOfControl("cbxKontrolPrinter")), QString::fromUtf8("0:Yazıcıya Gönderilmesin"));

    // Cell (0, 2) is the Yazıcı column of row 0, the IZGARA group (ID 4), which PRINTERS/4 set to
    // Bar.
    auto* cell = qobject_cast<QComboBox*>(panel->grdPrinters()->cellWidget(0, 2));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->currentText(), "Bar");
    // Index 0 means no printer. It must save PRINTERS/4 as an empty string; the "(missing)"
    // default tells an empty entry from an absent one.
    cell->setCurrentIndex(0);
    ASSERT_EQ(SettingsStore(file).save(panel->values(), panel->printerGrid()), SaveOutcome::Saved);
    EXPECT_EQ(IniRead(file, "PRINTERS", "4", "(missing)"), "");
    EXPECT_EQ(IniRead(file, "COPYPRINTERS", "9"), "Mutfak");
    // The unmatched name is not kept: the save writes the text of index 0.
    EXPECT_EQ(IniRead(file, "SETTINGS", "KONTROLPRINTER"), QString::fromUtf8("Yazıcıya Gönderilmesin"));
    auto again = loadedPanel();
    EXPECT_EQ(qobject_cast<QComboBox*>(again->grdPrinters()->cellWidget(0, 2))->currentIndex(), 0);
    // Row 1, column 1 holds the group name of the second group.
    EXPECT_EQ(again->grdPrinters()->item(1, 1)->text(), "TATLI");
}

TEST_F(SettingsPanelTest, TheEDocumentFieldsAndThePrinterGridCarryTheirNames)
{
    // Each field is read from the EARCHIVE section under its own key.
    const struct {
        const char* control;
        const char* key;
        const char* value;
    } fields[] = {
        {"edtVergiNo", "VKN", "1234567890"},
        {"edtWebAdresi", "WEB", "www.ornek.com.tr"},
        {"edtEFaturaSeri", "FATURASERI", "EFA"},
        {"edtEArsivSeri", "ARSIVSERI", "EAR"},
    };
    for (const auto& f : fields)
        ASSERT_TRUE(IniWrite(file, "EARCHIVE", f.key, f.value));
    auto panel = loadedPanel();
    for (const auto& f : fields) {
        auto* edit = qobject_cast<QLineEdit*>(panel->control(f.control));
        ASSERT_NE(edit, nullptr) << f.control;
        EXPECT_EQ(edit->text(), f.value) << f.control;
    }

    QStringList headers;
    for (int column = 0; column < panel->grdPrinters()->columnCount(); ++column)
        headers << panel->grdPrinters()->horizontalHeaderItem(column)->text();
    // The grid has seven columns. The group ID is the last one, after the three copy-printer
    // columns.
    EXPECT_EQ(headers,
              (QStringList {"No", QString::fromUtf8("Grup Adı"), QString::fromUtf8("Yazıcı"),
                            QString::fromUtf8("Kopya Yazıcı-1"), QString::fromUtf8("Kopya Yazıcı-2"),
                            QString::fromUtf8("Kopya Yazıcı-3"), "GrupID"}));
}

// Each case lists what one device type index enables: 4 enables the arabirim fields, 5 enables
// those and the pavo controls, and only 3 shows chkEftPos.
TEST_F(SettingsPanelTest, DeviceTypeEnablesItsControls)
{
    const struct {
        int tip;
        bool arabirim;
        bool pavo;
        bool eftPos;
    } cases[] = {{0, false, false, false}, {3, false, false, true}, {4, true, false, false}, {5, true, true, false}};
    SettingsPanel panel;
    panel.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        qobject_cast<QComboBox*>(panel.control("cbxYazarKasaTip"))->setCurrentIndex(c.tip);
        EXPECT_EQ(panel.control("edtArabirimIpAdresi")->isEnabled(), c.arabirim);
        EXPECT_EQ(panel.control("edtArabirimPortNo")->isEnabled(), c.arabirim);
        EXPECT_EQ(panel.control("edtPosSeriNo")->isEnabled(), c.pavo);
        EXPECT_EQ(panel.control("cbxPosPaperSize")->isEnabled(), c.pavo);
        EXPECT_EQ(panel.control("btnPairing")->isEnabled(), c.pavo);
        // isVisibleTo is used because chkEftPos may sit on a tab that is not current, where
        // isVisible would be false even when it is meant to show.
        EXPECT_EQ(panel.control("chkEftPos")->isVisibleTo(&panel), c.eftPos);
    }
}

TEST_F(SettingsPanelTest, LoadOffersTheVirtualPrintersAndTheCustomerScreenFiles)
{
    // Each folder under VirtualPrinters is expected to appear as a printer in the lists.
    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/Mutfak"));
    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/Bar"));
    ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", "ADISYONPRINTER", "Mutfak"));
    // The entry with key 1 is empty and key 100 follows a gap. Two files are expected, so the
    // empty entry is dropped and the gap does not stop the reading.
    ASSERT_TRUE(IniWrite(app->file("Reklam.ini"), "FILES", "0", "/resim/kampanya.jpg"));
    ASSERT_TRUE(IniWrite(app->file("Reklam.ini"), "FILES", "1", ""));
    ASSERT_TRUE(IniWrite(app->file("Reklam.ini"), "FILES", "100", "/video/tanitim.mpeg"));
    SettingsPanel panel;
    // The default store reads Zentoria.ini in the app folder. An empty string back means the load
    // met no error.
    EXPECT_EQ(panel.load(SettingsStore()), "");
    auto* list = qobject_cast<QComboBox*>(panel.control("cbxAdisyonPrinter"));
    EXPECT_EQ(list->currentText(), "Mutfak");
    EXPECT_GE(list->findText("Bar"), 1);
    auto* files = panel.findChild<QListWidget*>("lstMusteriEkrani");
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "/resim/kampanya.jpg");
    EXPECT_EQ(files->item(1)->text(), "/video/tanitim.mpeg");
    // Loading writes the default ARABIRIMIP into the file when the file has none.
    EXPECT_EQ(IniRead(app->file("Zentoria.ini"), "SETTINGS", "ARABIRIMIP"), "127.0.0.1");
}

TEST_F(SettingsPanelTest, MarketplaceFieldsLoadWithTheirPaymentTypesCheckedByDefault)
{
    const QString ini = app->file("Zentoria.ini");
    ASSERT_TRUE(IniWrite(ini, "DERINOVA", "STORENAME", QString::fromUtf8("Köşe Kebap")));
    ASSERT_TRUE(IniWrite(ini, "DERINOVA", "MINORDERPRICE", "150,5"));
    // PAYMENTTYPECASH "0" unticks cash. The credit-card key is absent and ISDELIVERY is empty, and
    // both still load ticked.
    ASSERT_TRUE(IniWrite(ini, "DERINOVA", "PAYMENTTYPECASH", "0"));
    ASSERT_TRUE(IniWrite(ini, "DERINOVA", "ISDELIVERY", ""));
    SettingsPanel panel;
    panel.load(SettingsStore());
    EXPECT_EQ(qobject_cast<QLineEdit*>(panel.control("edtDerinovaStoreName"))->text(), QString::fromUtf8("Köşe Kebap"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(panel.control("edtDerinovaMinOrderPrice"))->text(), "150,5");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(panel.control("chkDerinovaCash"))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(panel.control("chkDerinovaCreditCard"))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(panel.control("chkDerinovaDelivery"))->isChecked());
}

class SettingsSearchTest : public SettingsPanelTest {
protected:
    // The panel is resized and shown, so the search list's visibility can be checked.
    void SetUp() override
    {
        SettingsPanelTest::SetUp();
        panel.resize(1000, 700);
        panel.show();
    }

    // The search field is cleared, then each letter is sent as a key press carrying the letter as
    // its text. sendEvent delivers each press before it returns.
    void type(const QString& text)
    {
        auto* edit = panel.findChild<QLineEdit*>("edtSearch");
        edit->clear();
        // Key by key; QTest::keyClicks knows no Turkish letters.
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(edit, &press);
        }
    }

    QStringList results() const
    {
        QStringList texts;
        for (int i = 0; i < panel.lstSearch()->count(); ++i)
            texts << panel.lstSearch()->item(i)->text();
        return texts;
    }

    // The number of widgets in the panel that are marked as search hits.
    int highlighted() const
    {
        int count = 0;
        for (const QWidget* w : panel.findChildren<QWidget*>())
            count += SettingsPanel::IsSearchHighlighted(w) ? 1 : 0;
        return count;
    }

    SettingsPanel panel;
};

TEST_F(SettingsSearchTest, YaziciListsEveryPrinterCaptionAndChoosingOneShowsItHighlighted)
{
    // The search must list every caption of PrinterIndex and PrinterName keys.
    type(QString::fromUtf8("yazıcı"));
    EXPECT_TRUE(panel.lstSearch()->isVisible());
    for (const SettingKey& key : SettingsKeys()) {
        if (key.kind == SettingKind::PrinterIndex || key.kind == SettingKind::PrinterName) {
            EXPECT_TRUE(results().contains(QString::fromUtf8(key.caption))) << key.caption;
        }
    }
    const int row = int(results().indexOf(QString::fromUtf8("Hesap Yazıcısı")));
    ASSERT_GE(row, 0);
    // Starting from tab 0 shows that choosing a result switches to the tab holding its setting.
    panel.pgSettings()->setCurrentIndex(0);
    QListWidgetItem* item = panel.lstSearch()->item(row);
    QTest::mouseClick(panel.lstSearch()->viewport(), Qt::LeftButton, {},
                      panel.lstSearch()->visualItemRect(item).center());
    EXPECT_EQ(panel.pgSettings()->tabText(panel.pgSettings()->currentIndex()), QString::fromUtf8("Adisyon Grupları"));
    EXPECT_TRUE(SettingsPanel::IsSearchHighlighted(panel.findChild<QLabel*>("lblHesapPrinter")));
    // Only the chosen setting's label is marked. Clearing the search then hides the list and
    // removes the mark.
    EXPECT_EQ(highlighted(), 1);

    type("");
    EXPECT_FALSE(panel.lstSearch()->isVisible());
    EXPECT_EQ(highlighted(), 0);
}

// "klav" and "KLAV" both find their caption, but "ödeme" does not find "Ödeme": ö and Ö are not
// taken as the same letter.
TEST_F(SettingsSearchTest, OnlyTheLettersAToZFoldCase)
{
    const struct {
        const char* text;
        const char* caption;
        bool found;
    } cases[] = {
        {"klav", "Ekran Klavyesi Otomatik Açılmasın", true},
        {"KLAV", "Ekran Klavyesi Otomatik Açılmasın", true},
        {"ödeme bilgileri", "Ödeme Bilgileri Belgede Görünmesin", false},
        {"Ödeme bilgileri", "Ödeme Bilgileri Belgede Görünmesin", true},
    };
    for (const auto& c : cases) {
        type(QString::fromUtf8(c.text));
        EXPECT_EQ(results().contains(QString::fromUtf8(c.caption)), c.found) << c.text;
    }
}

// Down from the field makes row 0 current and marks its setting. Up from row 0 returns to the
// field with its text selected. Escape clears the text, hides the list and removes the mark.
TEST_F(SettingsSearchTest, KeysMoveBetweenTheSearchAndItsResults)
{
    auto* edit = panel.findChild<QLineEdit*>("edtSearch");
    type("kasa");
    ASSERT_GT(panel.lstSearch()->count(), 1);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(panel.lstSearch()->currentRow(), 0);
    EXPECT_EQ(highlighted(), 1);
    QTest::keyClick(panel.lstSearch(), Qt::Key_Up);
    EXPECT_EQ(edit->selectedText(), "kasa");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(panel.lstSearch()->isVisible());
    EXPECT_EQ(highlighted(), 0);
}

}  // namespace
