// The settings panel's key table, and the load and save of its values.
#include "core/data/SettingsStore.h"
#include "core/data/SettingsKeys.h"
#include "core/data/untDataModule.h"
#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

// Decodes a UTF-8 literal. It is used for every value that holds Turkish letters.
QString Text(const char* text) { return QString::fromUtf8(text); }

TEST(SettingsKeysTable, HoldsEveryKeyOnceWithAControlOnAPage)
{
    // The table has 114 keys, 56 of them checks. Each control name and each section/key pair
    // appears once, and each key is on a page listed by SettingsPages.
    const std::vector<SettingKey>& keys = SettingsKeys();
    EXPECT_EQ(keys.size(), 114u);
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const SettingKey& k) { return k.kind == SettingKind::Check; }),
              56);
    QSet<QString> controls;
    QSet<QString> names;
    for (const SettingKey& key : keys) {
        SCOPED_TRACE(key.key);
        EXPECT_FALSE(controls.contains(key.control));
        EXPECT_FALSE(names.contains(QString(key.section) + '/' + key.key));
        controls.insert(key.control);
        names.insert(QString(key.section) + '/' + key.key);
        EXPECT_TRUE(SettingsPages().contains(Text(key.page)));
        // The addresses are compared, so the lookup must return the table's own entry, not a copy.
        EXPECT_EQ(SettingKeyOfControl(key.control), &key);
        const bool choice = key.kind == SettingKind::ChoiceIndex || key.kind == SettingKind::ChoiceText
            || key.kind == SettingKind::ChoiceNumber;
        // Items are present exactly when the kind is one of the three choice kinds. Any other kind
        // with items fails, as does any choice kind without them.
        EXPECT_EQ(choice, !key.items.isEmpty());
    }
}

class SettingsStoreTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        file = app->file("Ayarlar.ini");
        // The till with ID 1 and code '007' is the one the saves below resolve. Groups 4 and 9 are
        // the ids the printer grid rows name.
        dmdPrj->connDB.execute("INSERT INTO TBL_KASA_MAIN (ID, KASAKODU) VALUES (1, '007');"
                               "INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI) VALUES (4, 1, 'IZGARA'), "
                               "(9, 2, 'İÇECEK');");
    }

    QByteArray bytes() const
    {
        QFile f(file);
        // A file that cannot be opened reads as empty bytes, so "nothing written" and "no file"
        // compare alike.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString file;
};

// What an empty file shows, written out by hand for the keys whose default is not the
// build rule's; every other key shows "0" or "".
TEST_F(SettingsStoreTest, EmptyFileShowsTheDefaultsAndWritesOnlyTheKeysWrittenWhenEmpty)
{
    // The defaults that differ from the rule below. Numeric kinds default to "0"; Text, ChoiceText
    // and PrinterName default to "".
    const QHash<QString, QString> special = {
        {"edtKasaNo", "1"},
        {"edtFisLimiti", "900"},
        {"chkAdisyonMiktar", "1"},
        {"chkTeraziLog", "1"},
        {"chkPaketGrupPrint", "1"},
        {"edtTeraziCom", "9600,n,8,1"},
        {"edtArabirimIpAdresi", "127.0.0.1"},
        {"edtArabirimPortNo", "6666"},
        {"edtAcilisMesaji1", Text("*    MAĞAZAMIZA    *")},
        {"edtAcilisMesaji2", Text("*   HOŞ GELDİNİZ   *")},
        {"edtIbanNo", "TR111111111111111111111111"},
    };
    QString error;
    const SettingValues values = SettingsStore(file).load(&error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const SettingKey& key : SettingsKeys()) {
        // Every kind except Text, ChoiceText and PrinterName counts as a number here.
        const bool number = key.kind != SettingKind::Text && key.kind != SettingKind::ChoiceText
            && key.kind != SettingKind::PrinterName;
        EXPECT_EQ(values.value(key.control), special.value(key.control, number ? "0" : "")) << key.control;
    }
    // Loading an empty file writes back only these four keys, in this order. Every other default
    // is shown but not stored.
    EXPECT_EQ(bytes().toStdString(),
              "[SETTINGS]\nARABIRIMIP=127.0.0.1\nARABIRIMPORTNO=6666\nPAKETGRUPPRINT=1\n"
              "[EARCHIVE]\nIBAN=TR111111111111111111111111\n");
}

struct StoredCase {
    const char* control;
    const char* stored;
    const char* shown;
};

// Conversions of the stored text, including text that does not convert.
TEST_F(SettingsStoreTest, StoredTextIsShownAsItsConversionReadsIt)
{
    // An unconvertible value falls back to its key's default, so "x" gives "0" for chkTutarFiyat
    // but "1" for chkAdisyonMiktar. Money keeps the comma decimal and drops trailing zeros
    // ("12,50" gives "12,5"). Choice text not in the list, and text with outer blanks, come back
    // unchanged.
    const StoredCase cases[] = {
        {"chkTutarFiyat", "5", "1"},
        {"chkTutarFiyat", "x", "0"},
        {"chkAdisyonMiktar", "0", "0"},
        {"chkAdisyonMiktar", "x", "1"},
        {"edtFisLimiti", "12,50", "12,5"},
        {"edtFisLimiti", "abc", "900"},
        {"edtHarcamaLimiti", "1500", "1500"},
        {"edtKasaNo", "x", "1"},
        {"edtArabirimPortNo", "x", "6666"},
        {"cbxYazarKasaTip", "5", "5"},
        {"cbxTeraziTip", "YOK BÖYLE", "YOK BÖYLE"},
        {"edtTeraziCom", "4800,e,7,1", "4800,e,7,1"},
        {"cbxPrinter", "x", "0"},
        {"edtAcilisMesaji1", " İYİ GÜNLER ", " İYİ GÜNLER "},
    };
    for (const StoredCase& c : cases) {
        const SettingKey* key = SettingKeyOfControl(c.control);
        ASSERT_NE(key, nullptr) << c.control;
        // Each case overwrites its key in the same file, and a new store then loads it.
        ASSERT_TRUE(IniWrite(file, key->section, key->key, Text(c.stored)));
        EXPECT_EQ(SettingsStore(file).load().value(c.control), Text(c.shown)) << c.control << " " << c.stored;
    }
}

TEST_F(SettingsStoreTest, EmptyHesapPrinterTakesTheAdisyonPrinter)
{
    // HESAPPRINTER is empty at first, so the bill printer shows ADISYONPRINTER. Once HESAPPRINTER
    // has a value, that value wins.
    ASSERT_TRUE(IniWrite(file, "SETTINGS", "ADISYONPRINTER", "Mutfak"));
    EXPECT_EQ(SettingsStore(file).load().value("cbxHesapPrinter"), "Mutfak");
    ASSERT_TRUE(IniWrite(file, "SETTINGS", "HESAPPRINTER", "Kasa"));
    EXPECT_EQ(SettingsStore(file).load().value("cbxHesapPrinter"), "Kasa");
}

// A value for every key that differs from its default, as the controls would give it.
SettingValues ChangedValues()
{
    SettingValues values;
    // n is the key's 1-based position. For the third key, a Spin gives "103" and a Money gives
    // "3,25". A check flips its default, and choices take their last item.
    int n = 0;
    for (const SettingKey& key : SettingsKeys()) {
        ++n;
        QString value;
        switch (key.kind) {
        case SettingKind::Check: value = QString(key.def) == "1" ? "0" : "1"; break;
        case SettingKind::Spin: value = QString::number(100 + n); break;
        case SettingKind::Money: value = QString::number(n) + ",25"; break;
        case SettingKind::Text: value = Text("değer ") + QString::number(n); break;
        case SettingKind::ChoiceText: value = key.items.last(); break;
        case SettingKind::ChoiceIndex: value = QString::number(key.items.size() - 1); break;
        case SettingKind::ChoiceNumber: value = QString::number(ChoiceNumberOf(key.items.last())); break;
        case SettingKind::PrinterIndex: value = "2"; break;
        case SettingKind::PrinterName: value = Text("Yazıcı ") + QString::number(n); break;
        }
        values.insert(key.control, value);
    }
    // Overrides the loop's value so the save finds the fixture's till coded '007'.
    // TillWithoutARowWritesNothing uses 8, which gives UnknownKasa.
    values.insert("edtKasaNo", "7");
    return values;
}

TEST_F(SettingsStoreTest, EverySavedValueLoadsBackTheSame)
{
    const SettingValues changed = ChangedValues();
    const QList<PrinterGroupRow> grid
        = {{4, "IZGARA", {"Mutfak", "", "Bar", ""}}, {9, Text("İÇECEK"), {"", "Kasa", "", "Bar"}}};
    QString error;
    // ASSERT, so the load is not checked after a failed save.
    ASSERT_EQ(SettingsStore(file).save(changed, grid, &error), SaveOutcome::Saved) << error.toStdString();
    const SettingValues loaded = SettingsStore(file).load();
    for (const SettingKey& key : SettingsKeys())
        EXPECT_EQ(loaded.value(key.control), changed.value(key.control)) << key.control;
    const QList<PrinterGroupRow> gridLoaded = SettingsStore(file).loadPrinterGrid();
    ASSERT_EQ(gridLoaded.size(), 2);
    // Rows come back in the order they were saved.
    for (qsizetype row = 0; row < grid.size(); ++row) {
        EXPECT_EQ(gridLoaded[row].id, grid[row].id);
        EXPECT_EQ(gridLoaded[row].grupAdi, grid[row].grupAdi);
        EXPECT_EQ(gridLoaded[row].printers, grid[row].printers);
    }
}

TEST_F(SettingsStoreTest, PrinterIndexThatWasNotChosenKeepsTheStoredValue)
{
    ASSERT_TRUE(IniWrite(file, "SETTINGS", "FATURAPRINTERINDEX", "3"));
    SettingValues values = ChangedValues();
    // With its control missing, FATURAPRINTERINDEX keeps the 3 already in the file.
    // DEFAULTPRINTERINDEX, still present, takes ChangedValues' "2".
    values.remove("cbxFaturaPrinter");
    ASSERT_EQ(SettingsStore(file).save(values, {}), SaveOutcome::Saved);
    EXPECT_EQ(IniRead(file, "SETTINGS", "FATURAPRINTERINDEX"), "3");
    EXPECT_EQ(IniRead(file, "SETTINGS", "DEFAULTPRINTERINDEX"), "2");
}

TEST_F(SettingsStoreTest, TillWithoutARowWritesNothing)
{
    // Written by hand so the file can be compared byte for byte after the refused save.
    const QByteArray before("[SETTINGS]\nKASANO=7\nTUTARFIYAT=0\n");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    SettingValues values = ChangedValues();
    values.insert("edtKasaNo", "8");
    EXPECT_EQ(SettingsStore(file).save(values, {{4, "IZGARA", {"Mutfak", "", "", ""}}}), SaveOutcome::UnknownKasa);
    // The file is unchanged: no setting and no grid row was written before the till was found
    // missing.
    EXPECT_EQ(bytes(), before);
}

TEST_F(SettingsStoreTest, FailedWriteIsReportedAndWritesNothing)
{
    // The folder "yok" does not exist, so the write fails. The error text is filled and no file is
    // left behind.
    const SettingsStore store(app->file("yok/Ayarlar.ini"));
    QString error;
    EXPECT_EQ(store.save(ChangedValues(), {}, &error), SaveOutcome::WriteFailed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(store.file()));
}

}  // namespace
