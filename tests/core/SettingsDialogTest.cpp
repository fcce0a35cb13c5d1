// The start-up settings dialog and its connection-string editor.

#include "StartupTestSupport.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/RecordingShell.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untDataLink.h"
#include "core/dialogs/untSettings.h"
#include "platform/db/ConnectionString.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class SettingsDialogTest : public ::testing::Test {
protected:
    // Reads and writes keys of the [SETTINGS] section of the test folder's ini.
    QString setting(const char* key) { return ReadIniValue("SETTINGS", key); }
    void setSetting(const char* key, const QString& value) { WriteIniValue("SETTINGS", key, value); }
    QString sqliteString(const QString& file) { return "Provider=SQLite;Data Source=" + app.file(file); }

    // Opens the dialog as the start-up does and closes it with "Kapat"; the messages it showed.
    QStringList openAndClose()
    {
        // Both answerers are set up before exec(), since the dialog and its messages are modal.
        // "Kapat" ends exec(), and "Tamam" collects the message texts.
        ModalAnswerer ok("Tamam");
        ModalAnswerer close("Kapat");
        TfrmSettings dialog;
        dialog.exec();
        return ok.seenTexts();
    }

    // A successful save is expected to end in TerminateCalled, so a save that returns normally
    // fails the test.
    void save(TfrmSettings& dialog) { EXPECT_THROW(dialog.btnSaveClick(), TerminateCalled); }

    TestAppFolder app;
    ScopedShell shell;
};

TEST_F(SettingsDialogTest, FreshInstallationGetsItsDefaultsEvenWithoutSaving)
{
    // A fresh install shows no message on opening.
    EXPECT_EQ(openAndClose(), QStringList());

    const struct {
        const char* key;
        const char* value;
    } defaults[] = {
        {"PATHDATA", "C:\\VEVIZIDE\\DATA"},
        {"PATHHAREKET", "C:\\VEVIZIDE"},
        {"PATHMESAJ", "C:\\VEVIZIDE\\DATA"},
        {"USERCODE", "0001"},
        {"FIYATTIPID1", "2"},
        {"FIYATTIPID2", "2"},
        {"FIYATTIPID3", "2"},
        {"VARSAYILANCARIKODU", "GNL"},
        {"KASANO", ""},
        {"KASATIP", ""},
        {"CONNSTR", ""},
        {"AYARLAR", ""},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(setting(d.key), QString::fromUtf8(d.value)) << d.key;
    // Opening and closing alone starts and restarts nothing.
    EXPECT_TRUE(shell->calls.empty());
}

TEST_F(SettingsDialogTest, ExistingValuesAreKeptAndShown)
{
    setSetting("PATHDATA", "/srv/data");
    // The stored "007" shows as 7 in the spin box, and KASATIP 5 selects "PAVO GMU".
    setSetting("KASANO", "007");
    setSetting("KASATIP", "5");
    setSetting("FIYATTIPID2", "3");
    TfrmSettings dialog;
    dialog.show();
    EXPECT_EQ(dialog.edtPathData->text(), "/srv/data");
    EXPECT_EQ(dialog.edtKasaNo->value(), 7);
    EXPECT_EQ(dialog.cbxYazarKasaTip->currentText(), "PAVO GMU");
    EXPECT_EQ(dialog.edtFiyatTipID2->value(), 3);
    // Only showing the dialog must not rewrite an existing value.
    EXPECT_EQ(setting("PATHDATA"), "/srv/data");
}

TEST_F(SettingsDialogTest, SaveWritesEveryKeyAndRestarts)
{
    TfrmSettings dialog;
    dialog.show();
    dialog.SetBranchConnectionString(sqliteString("zentoria.db"));
    // An empty head office string is saved as an empty CONNSTRMRK.
    dialog.SetHeadOfficeConnectionString("");
    dialog.edtPathData->setText("/srv/data");
    dialog.edtPathHareket->setText("/srv/hareket");
    dialog.edtPathMesaj->setText("/srv/mesaj");
    dialog.edtUserCode->setText("001");
    // KasaNo 7 is saved zero-padded as "007", and the device combo's index 4 is saved as "4".
    dialog.edtKasaNo->setValue(7);
    dialog.edtDefaultCariKodu->setText("PSK");
    dialog.edtFiyatTipID1->setValue(4);
    dialog.edtFiyatTipID2->setValue(5);
    dialog.edtFiyatTipID3->setValue(6);
    dialog.cbxYazarKasaTip->setCurrentIndex(4);
    dialog.edtAlisID->setText("11");
    dialog.edtSatisID->setText("12");
    dialog.edtSatisID2->setText("13");
    dialog.edtSubeID->setText("14");
    // AYARLAR is set to 1 here so that the save visibly resets it to 0.
    setSetting("AYARLAR", "1");

    save(dialog);

    const struct {
        const char* key;
        QString value;
    } saved[] = {
        {"CONNSTR", sqliteString("zentoria.db")},
        {"CONNSTRMRK", ""},
        {"PATHDATA", "/srv/data"},
        {"PATHHAREKET", "/srv/hareket"},
        {"PATHMESAJ", "/srv/mesaj"},
        {"USERCODE", "001"},
        {"KASANO", "007"},
        {"VARSAYILANCARIKODU", "PSK"},
        {"FIYATTIPID1", "4"},
        {"FIYATTIPID2", "5"},
        {"FIYATTIPID3", "6"},
        {"KASATIP", "4"},
        {"AYARLAR", "0"},
        {"ALISFIYATTIPID", "11"},
        {"SATISFIYATTIPID", "12"},
        {"SATISFIYATTIPID2", "13"},
        {"SUBEID", "14"},
    };
    for (const auto& s : saved)
        EXPECT_EQ(setting(s.key), s.value) << s.key;
    // A save restarts the program exactly once.
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::RestartSelf).size(), 1u);
}

// Whatever the file held, the device type saved is one of the six the till knows.
struct KasaTipCase {
    const char* stored;
    const char* shown;
    const char* saved;
};
void PrintTo(const KasaTipCase& c, std::ostream* os) { *os << "KASATIP '" << c.stored << "'"; }

// An empty value, an out-of-range value such as 9 or -1, and a non-number all fall back to YOK and
// are saved as "0".
const KasaTipCase kasaTipCases[] = {
    {"", "YOK", "0"},          {"0", "YOK", "0"},   {"1", "INGENICO iWE280", "1"}, {"2", "HUGIN FP300", "2"},
    {"3", "HUGIN VX675", "3"}, {"4", "INPOS", "4"}, {"5", "PAVO GMU", "5"},        {"9", "YOK", "0"},
    {"-1", "YOK", "0"},        {"abc", "YOK", "0"},
};

class KasaTipCases : public SettingsDialogTest, public ::testing::WithParamInterface<KasaTipCase> { };

TEST_P(KasaTipCases, DeviceListOffersAllSixTypesAndNeverSavesMinusOne)
{
    const KasaTipCase& c = GetParam();
    setSetting("KASATIP", c.stored);
    TfrmSettings dialog;
    dialog.show();
    // The combo always lists six device types.
    ASSERT_EQ(dialog.cbxYazarKasaTip->count(), 6);
    EXPECT_EQ(dialog.cbxYazarKasaTip->currentText(), c.shown);
    save(dialog);
    EXPECT_EQ(setting("KASATIP"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Settings, KasaTipCases, ::testing::ValuesIn(kasaTipCases));

TEST_F(SettingsDialogTest, LeavingTheCounterPriceTypeCopiesItToTableAndDelivery)
{
    TfrmSettings dialog;
    dialog.show();
    dialog.edtFiyatTipID1->setFocus();
    dialog.edtFiyatTipID1->selectAll();
    // The typed 4 replaces the selected 2, but the other two price types copy it only when editing
    // ends.
    QTest::keyClicks(dialog.edtFiyatTipID1, "4");
    EXPECT_EQ(dialog.edtFiyatTipID2->value(), 2) << "nothing copied while typing";
    // Pressing Enter ends the edit and copies the value, yet must not trigger the dialog's save.
    QTest::keyClick(dialog.edtFiyatTipID1, Qt::Key_Return);
    EXPECT_EQ(dialog.edtFiyatTipID2->value(), 4);
    EXPECT_EQ(dialog.edtFiyatTipID3->value(), 4);
    EXPECT_TRUE(shell->calls.empty()) << "Enter in a field neither saves nor restarts";
    EXPECT_TRUE(dialog.isVisible());
}

// The connection tests when the dialog opens: the head office first, and the branch only when
// the head office could be reached.
struct ConnectionCase {
    const char* name;
    bool headOfficeSet;
    bool headOfficeReachable;
    bool branchReachable;
    const char* heading;  // of the one message shown; nullptr: none
    const char* missingFile;  // the file the message names
};
void PrintTo(const ConnectionCase& c, std::ostream* os) { *os << c.name; }

// In the last case the branch file is missing too, but only the head office message appears,
// because a failed head office stops the branch test.
const ConnectionCase connectionCases[] = {
    {"BothReachable", true, true, true, nullptr, nullptr},
    {"NoHeadOfficeBranchReachable", false, false, true, nullptr, nullptr},
    {"BranchUnreachable", false, false, false, "QARVO Veri Tabanına Bağlanılamadı.!", "yok/sube.db"},
    {"HeadOfficeUnreachableBranchNotTested", true, false, false, "Merkez Veri Tabanına Bağlanılamadı.!",
     "yok/merkez.db"},
};

class ConnectionTestCases : public SettingsDialogTest, public ::testing::WithParamInterface<ConnectionCase> { };

TEST_P(ConnectionTestCases, OpeningTestsTheStringsAndSaysWhatFailed)
{
    const ConnectionCase& c = GetParam();
    // The unreachable strings point into a folder "yok" that does not exist, which yields the
    // "(klasör yok)" message.
    setSetting("CONNSTR", sqliteString(c.branchReachable ? "sube.db" : "yok/sube.db"));
    if (c.headOfficeSet)
        setSetting("CONNSTRMRK", sqliteString(c.headOfficeReachable ? "merkez.db" : "yok/merkez.db"));
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    // The single expected message is the heading, a newline, and the missing-file sentence with
    // its full path.
    const QStringList expected = c.heading
        ? QStringList {QString::fromUtf8(c.heading) + "\nVeri tabanı dosyası bulunamadı: " + app.file(c.missingFile)
                       + " (klasör yok)"}
        : QStringList();
    EXPECT_EQ(openAndClose(), expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, ConnectionTestCases, ::testing::ValuesIn(connectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, PasswordOfAConnectionStringIsNeverShownButSavedUnchanged)
{
    // The password holds a semicolon inside quotes, so the string must parse as one value and
    // still connect.
    const QString withPassword = sqliteString("sube.db") + ";Password='Gizli;123'";
    setSetting("CONNSTR", withPassword);
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    ModalAnswerer ok("Tamam");
    TfrmSettings dialog;
    dialog.show();
    EXPECT_EQ(ok.answered(), 0) << "the string connects";
    // The field hides the password, yet the save writes the stored string back unchanged, not the
    // field's text.
    EXPECT_FALSE(dialog.edtConnStr->text().contains("Gizli"));
    EXPECT_TRUE(dialog.edtConnStr->text().contains("sube.db"));
    save(dialog);
    EXPECT_EQ(setting("CONNSTR"), withPassword);
}

TEST_F(SettingsDialogTest, EditorButtonReplacesTheBranchStringAndTestsIt)
{
    TfrmSettings dialog;
    dialog.show();
    // The data link editor is caught by its class name. It picks provider 0 with a file in a
    // missing folder and confirms, so the new string fails its connection test.
    OnModal editor("TfrmDataLink", [this](QWidget* form) {
        auto* link = static_cast<TfrmDataLink*>(form);
        link->cbxProvider->setCurrentIndex(0);
        link->edtDosya->setText(app.file("yok/sube.db"));
        link->btnTamam->click();
    });
    ModalAnswerer ok("Tamam");

    dialog.edtConnStrButtonClick();

    // The editor's SQLite string has the same form as sqliteString builds.
    EXPECT_EQ(dialog.BranchConnectionString(), sqliteString("yok/sube.db"));
    EXPECT_EQ(ok.seenTexts(),
              QStringList({"QARVO Veri Tabanına Bağlanılamadı.!\nVeri tabanı dosyası bulunamadı: "
                           + app.file("yok/sube.db") + " (klasör yok)"}));
}

// A value that cannot be stored on one line, in the first key the save writes, in one of the
// middle and in the last, after AYARLAR: every key keeps what it had, the dialog shows up again
// at the next start, and nothing restarts.
struct UnstorableCase {
    const char* name;
    void (*spoil)(TfrmSettings&);
};
void PrintTo(const UnstorableCase& c, std::ostream* os) { *os << c.name; }

// Each case puts a newline into one value: the first key written, a middle key, and a key written
// after AYARLAR.
const UnstorableCase unstorableCases[] = {
    {"BranchConnectionString", [](TfrmSettings& d) { d.SetBranchConnectionString("Provider=SQLite;\nData Source=x"); }},
    {"UserCode", [](TfrmSettings& d) { d.edtUserCode->setText("00\n01"); }},
    {"BranchIdAfterAyarlar", [](TfrmSettings& d) { d.edtSubeID->setText("14\n15"); }},
};

class UnstorableCases : public SettingsDialogTest, public ::testing::WithParamInterface<UnstorableCase> { };

TEST_P(UnstorableCases, SettingsThatCannotBeWrittenAreReportedAndNothingIsWrittenOrRestarts)
{
    setSetting("AYARLAR", "1");
    setSetting("CONNSTR", sqliteString("eski.db"));
    setSetting("KASANO", "003");
    TfrmSettings dialog;
    dialog.show();
    dialog.SetBranchConnectionString(sqliteString("yeni.db"));
    dialog.edtPathData->setText("/srv/yeni");
    dialog.edtKasaNo->setValue(7);
    GetParam().spoil(dialog);
    // The ini bytes are taken before the save so that any change at all can be detected.
    QFile file(app.file("Zentoria.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ModalAnswerer ok("Tamam");

    // btnSaveClick is called directly, not through save(), because a refused save must return
    // instead of terminating.
    dialog.btnSaveClick();

    EXPECT_EQ(ok.answered(), 1);
    ASSERT_EQ(ok.seenTexts().size(), 1);
    EXPECT_TRUE(ok.seenTexts().first().startsWith("Ayarlar Kaydedilemedi.!")) << qPrintable(ok.seenTexts().first());
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Even when the bad value is in the last key, the file stays byte-for-byte as it was, so no
    // earlier key was written.
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(setting("AYARLAR"), "1");
    EXPECT_EQ(setting("CONNSTR"), sqliteString("eski.db"));
    EXPECT_EQ(setting("KASANO"), "003");
}

INSTANTIATE_TEST_SUITE_P(Settings, UnstorableCases, ::testing::ValuesIn(unstorableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, RemoteSupportStartsTheProgramOfTheSettingsOrSaysWhichKeyToSet)
{
    TfrmSettings dialog;
    dialog.show();
    {
        ModalAnswerer ok("Tamam");
        // With UZAKYARDIMPROGRAMI unset, the message names the key to set, and the button switches
        // to its failure text and "failed" state.
        dialog.btnAmmyClick();
        EXPECT_EQ(ok.seenTexts(),
                  QStringList({"Uzak yardım programı tanımlı değil: Zentoria.ini [SETTINGS] UZAKYARDIMPROGRAMI"}));
    }
    EXPECT_EQ(dialog.btnAmmy->text(), "AÇILAMADI.!");
    EXPECT_EQ(dialog.btnAmmy->property("state").toString(), "failed");
    EXPECT_TRUE(shell->calls.empty()) << "nothing fetched, nothing started";

    setSetting("UZAKYARDIMPROGRAMI", "anydesk --plain");
    // Once the key is set, the command is split at the space into program and arguments, and the
    // button returns to its normal text and empty state.
    dialog.btnAmmyClick();
    EXPECT_EQ(dialog.btnAmmy->text(), "UZAK YARDIM");
    EXPECT_EQ(dialog.btnAmmy->property("state").toString(), "");
    const auto started = shell->ofKind(ShellCall::Kind::StartProgram);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "anydesk");
    EXPECT_EQ(started[0].args, QStringList({"--plain"}));
}

// The editor builds a string that reads back as the fields it was made from.
struct LinkCase {
    const char* name;
    int provider;
    const char* file;
    const char* server;
    const char* database;
    const char* user;
    const char* password;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// The cases cover a non-ASCII path with a space, a semicolon in a path, a server with an instance
// part, and a password holding separators, both quote kinds and a trailing space, each of which
// must survive the round trip.
const LinkCase linkCases[] = {
    {"SqliteFile", 0, "/var/lib/zentoria/şube 1.db", "", "", "", ""},
    {"SqliteFileWithSemicolon", 0, "/tmp/a;b.db", "", "", "", ""},
    {"Server", 1, "", "KASA-SRV\\SQLEXPRESS", "QARVO", "sa", "Gizli"},
    {"PasswordWithSeparatorsAndQuotes", 1, "", "10.0.0.5,1433", "QARVO", "kasa", "a;b=\"c'd "},
};

class DataLinkCases : public ::testing::TestWithParam<LinkCase> { };

TEST_P(DataLinkCases, StringReadsBackAsTheFields)
{
    const LinkCase& c = GetParam();
    // An empty string opens the editor with blank fields.
    TfrmDataLink editor {QString()};
    editor.cbxProvider->setCurrentIndex(c.provider);
    editor.edtDosya->setText(QString::fromUtf8(c.file));
    editor.edtSunucu->setText(QString::fromUtf8(c.server));
    editor.edtVeriTabani->setText(c.database);
    editor.edtKullanici->setText(c.user);
    editor.edtSifre->setText(QString::fromUtf8(c.password));

    const db::ConnectionInfo info = db::ParseConnectionString(editor.ConnectionString());
    // Provider 0 parses back as SQLite with the file as data source; provider 1 parses back as
    // ODBC with the server.
    EXPECT_EQ(info.kind, c.provider == 0 ? db::BackendKind::Sqlite : db::BackendKind::Odbc);
    EXPECT_EQ(info.dataSource, QString::fromUtf8(c.provider == 0 ? c.file : c.server));
    if (c.provider == 1) {
        EXPECT_EQ(info.initialCatalog, c.database);
        EXPECT_EQ(info.userId, c.user);
        EXPECT_EQ(info.password, QString::fromUtf8(c.password));
    }

    // Reopening from the built string must restore the provider and rebuild the same string, and
    // the password field stays masked.
    TfrmDataLink reopened(editor.ConnectionString());
    EXPECT_EQ(reopened.cbxProvider->currentIndex(), c.provider);
    EXPECT_EQ(reopened.ConnectionString(), editor.ConnectionString());
    EXPECT_EQ(reopened.edtSifre->echoMode(), QLineEdit::Password);
}

INSTANTIATE_TEST_SUITE_P(Settings, DataLinkCases, ::testing::ValuesIn(linkCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
