#include "core/dialogs/untSettings.h"

#include "core/data/ConnectionFailure.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untDataLink.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untExitProgram.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/db/ConnectionString.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace {

constexpr int LargeScreenHeight = 1000;

// Written into "Zentoria.ini" when the dialog opens and the key is empty.
const struct {
    const char* key;
    const char* value;
} Defaults[] = {
    {"PATHDATA", "C:\\VEVIZIDE\\DATA"},
    {"PATHHAREKET", "C:\\VEVIZIDE"},
    {"PATHMESAJ", "C:\\VEVIZIDE\\DATA"},
    {"FIYATTIPID1", "2"},
    {"FIYATTIPID2", "2"},
    {"FIYATTIPID3", "2"},
    {"VARSAYILANCARIKODU", "GNL"},
    {"USERCODE", "0001"},
};

QString setting(const char* key) { return ReadIniValue("SETTINGS", QString::fromLatin1(key)); }

int settingInt(const char* key, int def)
{
    bool ok = false;
    const int value = setting(key).toInt(&ok);
    return ok ? value : def;
}

// Tests a connection string on a connection of the dialog; what failed when it cannot be opened.
std::optional<QString> connectionFailure(db::TDbConnection& connection, const QString& connectionString)
{
    try {
        connection.close();
        connection.setConnectionString(connectionString);
        connection.open();
        return std::nullopt;
    } catch (const db::EDatabaseError& e) {
        connection.close();
        return DescribeConnectionFailure(connectionString, e.message());
    }
}

}  // namespace

TfrmSettings::TfrmSettings(QWidget* parent)
    : QDialog(parent)
{
    // Set before the fields are made, so that the skin sees it: on a full-HD till the rows and
    // the type grow with the screen.
    if (const QScreen* display = screen(); display && display->geometry().height() >= LargeScreenHeight)
        setProperty("screenSize", "large");
    setupUi(this);
    setWindowState(Qt::WindowFullScreen);
    connect(btnSave, &QPushButton::clicked, this, &TfrmSettings::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSettings::btnCancelClick);
    connect(btnAmmy, &QPushButton::clicked, this, &TfrmSettings::btnAmmyClick);
    connect(btnConnStr, &QPushButton::clicked, this, &TfrmSettings::edtConnStrButtonClick);
    connect(btnConnMrk, &QPushButton::clicked, this, &TfrmSettings::edtConnMrkButtonClick);
    connect(edtFiyatTipID1, &QSpinBox::editingFinished, this, &TfrmSettings::edtFiyatTipID1Exit);
    // A touch till has no keyboard of its own: the on-screen one types into the field touched last.
    kbdEkran->hide();
    connect(btnKlavye, &QPushButton::toggled, this, &TfrmSettings::btnKlavyeClick);
    m_focusWatch
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });
    const std::pair<QPushButton*, QLineEdit*> folders[]
        = {{btnPathData, edtPathData}, {btnPathHareket, edtPathHareket}, {btnPathMesaj, edtPathMesaj}};
    for (const auto& [browse, edit] : folders)
        connect(browse, &QPushButton::clicked, this, [this, edit = edit] { browseFolder(edit); });
}

// The focus moves on while the widgets are taken down, after this part of the dialog is gone.
TfrmSettings::~TfrmSettings() { disconnect(m_focusWatch); }

void TfrmSettings::browseFolder(QLineEdit* Edit)
{
    // Qt's own chooser, in the till's skin and language whatever the desktop would offer.
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString(), Edit->text(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        Edit->setText(folder);
}

void TfrmSettings::SetBranchConnectionString(const QString& Value)
{
    m_connStr = Value;
    edtConnStr->setText(db::MaskConnectionString(Value));
    edtConnStr->setCursorPosition(0);
}

void TfrmSettings::SetHeadOfficeConnectionString(const QString& Value)
{
    m_connMrk = Value;
    edtConnMrk->setText(db::MaskConnectionString(Value));
    edtConnMrk->setCursorPosition(0);
}

void TfrmSettings::showEvent(QShowEvent* event)
{
    if (!m_shown) {
        m_shown = true;
        // The dialog is the till's only window at start-up: like the login screen it takes the
        // whole screen it opens on, with or without a window manager.
        if (const QScreen* display = screen())
            setGeometry(display->geometry());
        FormShow();
    }
    QDialog::showEvent(event);
}

void TfrmSettings::FormShow()
{
    SetBranchConnectionString(setting("CONNSTR"));
    SetHeadOfficeConnectionString(setting("CONNSTRMRK"));
    for (const auto& d : Defaults) {
        if (setting(d.key).isEmpty())
            WriteIniValue("SETTINGS", QString::fromLatin1(d.key), QString::fromUtf8(d.value));
    }
    edtPathData->setText(setting("PATHDATA"));
    edtPathHareket->setText(setting("PATHHAREKET"));
    edtPathMesaj->setText(setting("PATHMESAJ"));
    edtUserCode->setText(setting("USERCODE"));
    edtKasaNo->setValue(settingInt("KASANO", 1));
    const int kasaTip = settingInt("KASATIP", 0);
    cbxYazarKasaTip->setCurrentIndex(kasaTip >= 0 && kasaTip < cbxYazarKasaTip->count() ? kasaTip : 0);
    edtFiyatTipID1->setValue(settingInt("FIYATTIPID1", 2));
    edtFiyatTipID2->setValue(settingInt("FIYATTIPID2", 2));
    edtFiyatTipID3->setValue(settingInt("FIYATTIPID3", 2));
    edtDefaultCariKodu->setText(setting("VARSAYILANCARIKODU"));
    edtAlisID->setText(setting("ALISFIYATTIPID"));
    edtSatisID->setText(setting("SATISFIYATTIPID"));
    edtSatisID2->setText(setting("SATISFIYATTIPID2"));
    edtSubeID->setText(setting("SUBEID"));
    // Tested once the dialog is on the screen, so that a failure is shown over it.
    QMetaObject::invokeMethod(this, &TfrmSettings::testConnections, Qt::QueuedConnection);
}

void TfrmSettings::testConnections()
{
    if (m_connMrk.isEmpty()) {
        testBranchString();
        return;
    }
    if (const std::optional<QString> failure = connectionFailure(ConnMrk, m_connMrk)) {
        ShowMessageForm("Merkez Veri Tabanına Bağlanılamadı.!\n" + *failure, mtWarning, true);
        return;
    }
    testBranchString();
}

void TfrmSettings::testBranchString()
{
    if (m_connStr.isEmpty())
        return;
    if (const std::optional<QString> failure = connectionFailure(ConnDB, m_connStr))
        ShowMessageForm("QARVO Veri Tabanına Bağlanılamadı.!\n" + *failure, mtWarning, true);
}

void TfrmSettings::edtConnStrButtonClick()
{
    TfrmDataLink dialog(m_connStr, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetBranchConnectionString(dialog.ConnectionString());
    testBranchString();
}

void TfrmSettings::edtConnMrkButtonClick()
{
    TfrmDataLink dialog(m_connMrk, this);
    if (dialog.exec() == QDialog::Accepted)
        SetHeadOfficeConnectionString(dialog.ConnectionString());
}

void TfrmSettings::edtFiyatTipID1Exit()
{
    edtFiyatTipID2->setValue(edtFiyatTipID1->value());
    edtFiyatTipID3->setValue(edtFiyatTipID1->value());
}

void TfrmSettings::btnSaveClick()
{
    // The device list always has a selection, so the type written is one the till knows.
    const QString kasaTip = QString::number(std::max(0, cbxYazarKasaTip->currentIndex()));
    const QPair<const char*, QString> values[] = {
        {"CONNSTR", m_connStr},
        {"CONNSTRMRK", m_connMrk},
        {"PATHDATA", edtPathData->text()},
        {"PATHHAREKET", edtPathHareket->text()},
        {"PATHMESAJ", edtPathMesaj->text()},
        {"USERCODE", edtUserCode->text()},
        {"KASANO", PadLeftZero(QString::number(edtKasaNo->value()), 3)},
        {"VARSAYILANCARIKODU", edtDefaultCariKodu->text()},
        {"FIYATTIPID1", QString::number(edtFiyatTipID1->value())},
        {"FIYATTIPID2", QString::number(edtFiyatTipID2->value())},
        {"FIYATTIPID3", QString::number(edtFiyatTipID3->value())},
        {"KASATIP", kasaTip},
        {"AYARLAR", "0"},
        {"ALISFIYATTIPID", edtAlisID->text()},
        {"SATISFIYATTIPID", edtSatisID->text()},
        {"SATISFIYATTIPID2", edtSatisID2->text()},
        {"SUBEID", edtSubeID->text()},
    };
    // One replace of the file: a value that cannot be stored leaves every key as it was, so the
    // till does not start on the new database with the old till number, nor skip this dialog
    // (AYARLAR "0") with the settings after it unsaved.
    QList<IniEntry> entries;
    for (const auto& [key, value] : values)
        entries.append({QStringLiteral("SETTINGS"), QString::fromLatin1(key), value});
    QString error;
    if (!IniWriteMany(AppFile(QString::fromLatin1(ZentoriaIni)), entries, &error)) {
        ShowMessageForm("Ayarlar Kaydedilemedi.!\nHata : " + error, mtError, true);
        return;
    }
    ExitProgram(true);
}

void TfrmSettings::btnCancelClick() { reject(); }

void TfrmSettings::btnKlavyeClick(bool Shown)
{
    kbdEkran->setVisible(Shown);
    keepInView(focusWidget());
}

void TfrmSettings::keepInView(QWidget* Field)
{
    if (Field && pnlFields->isAncestorOf(Field))
        scrFields->ensureWidgetVisible(Field);
}

void TfrmSettings::setCaption(QPushButton* Button, const QString& Caption, bool Failed)
{
    Button->setText(Caption);
    SetTouchState(Button, Failed ? "failed" : "");
}

void TfrmSettings::btnAmmyClick()
{
    setCaption(btnAmmy, "AÇILIYOR...", false);
    btnAmmy->repaint();
    const TProgramStart started = StartRemoteSupport();
    if (started.ok) {
        setCaption(btnAmmy, "UZAK YARDIM", false);
        return;
    }
    setCaption(btnAmmy, "AÇILAMADI.!", true);
    ShowMessageForm(started.message, mtWarning, true);
}
