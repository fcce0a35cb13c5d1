#include "core/dialogs/untSettings.h"

#include "core/dialogs/untDataLink.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untSystemHelpers.h"
#include "core/system/untExitProgram.h"
#include "core/system/untTextHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "platform/db/ConnectionString.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const char* const AnyDeskPath = "D:\\App1\\AnyDesk\\AnyDesk.exe";
constexpr int MaxFolderLength = 255;
constexpr int MaxKasaNo = 999;
constexpr int MaxFiyatTipID = 9999;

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

const char* const YazarKasaTipleri[] = {"YOK", "INGENICO iWE280", "HUGIN FP300", "HUGIN VX675", "INPOS", "PAVO GMU"};

QString setting(const char* key)
{
    return ReadIniValue("SETTINGS", QString::fromLatin1(key));
}

int settingInt(const char* key, int def)
{
    bool ok = false;
    const int value = setting(key).toInt(&ok);
    return ok ? value : def;
}

QSpinBox* spinEdit(QWidget* parent, int minimum, int maximum)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    return spin;
}

// Tests a connection string on a connection of the dialog; false when it cannot be opened.
bool canConnect(db::TDbConnection& connection, const QString& connectionString)
{
    try {
        connection.close();
        connection.setConnectionString(connectionString);
        connection.open();
        return true;
    } catch (const db::EDatabaseError&) {
        connection.close();
        return false;
    }
}

}  // namespace

TfrmSettings::TfrmSettings(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle("Ayarlar");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 12);
    column->setSpacing(10);
    column->addWidget(buildFields());

    auto* actions = new QHBoxLayout;
    btnAmmy = new QPushButton("UZAK YARDIM", this);
    btnAmmy->setObjectName("btnAmmy");
    btnCancel = new QPushButton("Kapat", this);
    SetTouchRole(btnCancel, TouchRole::Cancel);
    btnSave = new QPushButton("Kayıt", this);
    SetTouchRole(btnSave, TouchRole::Ok);
    actions->addWidget(btnAmmy);
    actions->addStretch(1);
    actions->addWidget(btnCancel);
    actions->addWidget(btnSave);
    column->addLayout(actions);

    // Enter in a field must never save and restart the till.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(btnSave, &QPushButton::clicked, this, &TfrmSettings::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSettings::btnCancelClick);
    connect(btnAmmy, &QPushButton::clicked, this, &TfrmSettings::btnAmmyClick);
    connect(btnConnStr, &QPushButton::clicked, this, &TfrmSettings::edtConnStrButtonClick);
    connect(btnConnMrk, &QPushButton::clicked, this, &TfrmSettings::edtConnMrkButtonClick);
    connect(edtFiyatTipID1, &QSpinBox::editingFinished, this, &TfrmSettings::edtFiyatTipID1Exit);
}

TfrmSettings::~TfrmSettings() = default;

QWidget* TfrmSettings::connectionEdit(QLineEdit*& Edit, QPushButton*& Button)
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    Edit = new QLineEdit(box);
    Edit->setObjectName(&Edit == &edtConnStr ? "edtConnStr" : "edtConnMrk");
    Edit->setReadOnly(true);
    Button = new QPushButton("...", box);
    Button->setObjectName("btnBrowse");
    row->addWidget(Edit, 1);
    row->addWidget(Button);
    return box;
}

QWidget* TfrmSettings::folderEdit(QLineEdit*& Edit)
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    Edit = new QLineEdit(box);
    Edit->setObjectName("edtPath");
    Edit->setMaxLength(MaxFolderLength);
    auto* browse = new QPushButton("...", box);
    browse->setObjectName("btnBrowse");
    row->addWidget(Edit, 1);
    row->addWidget(browse);
    QLineEdit* edit = Edit;
    connect(browse, &QPushButton::clicked, this, [this, edit] {
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), edit->text());
        if (!folder.isEmpty())
            edit->setText(folder);
    });
    return box;
}

QWidget* TfrmSettings::buildFields()
{
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    auto* veriTabani = new QGroupBox("Veri Tabanı", fields);
    auto* veriForm = new QFormLayout(veriTabani);
    veriForm->addRow("Qarvo Veri Tabanı", connectionEdit(edtConnStr, btnConnStr));
    veriForm->addRow("Merkez Veri Tabanı", connectionEdit(edtConnMrk, btnConnMrk));
    grid->addWidget(veriTabani, 0, 0);

    auto* klasorler = new QGroupBox("Klasörler", fields);
    auto* klasorForm = new QFormLayout(klasorler);
    klasorForm->addRow("Data Klasörü", folderEdit(edtPathData));
    klasorForm->addRow("Hareket Klasörü", folderEdit(edtPathHareket));
    klasorForm->addRow("Mesaj Klasörü", folderEdit(edtPathMesaj));
    grid->addWidget(klasorler, 1, 0);

    auto* sube = new QGroupBox("Merkez", fields);
    auto* subeForm = new QFormLayout(sube);
    edtAlisID = new QLineEdit(sube);
    edtSatisID = new QLineEdit(sube);
    edtSatisID2 = new QLineEdit(sube);
    edtSubeID = new QLineEdit(sube);
    subeForm->addRow("Alış Fiyat Tip ID (Şb)", edtAlisID);
    subeForm->addRow("Satış Fiyat Tip ID (Şb)", edtSatisID);
    subeForm->addRow("2. Satış Fiyat Tip ID (Şb)", edtSatisID2);
    subeForm->addRow("Merkezdeki Şube ID", edtSubeID);
    grid->addWidget(sube, 2, 0);

    auto* kasa = new QGroupBox("Kasa", fields);
    auto* kasaForm = new QFormLayout(kasa);
    edtKasaNo = spinEdit(kasa, 1, MaxKasaNo);
    cbxYazarKasaTip = new QComboBox(kasa);
    for (const char* tip : YazarKasaTipleri)
        cbxYazarKasaTip->addItem(QString::fromUtf8(tip));
    edtFiyatTipID1 = spinEdit(kasa, 0, MaxFiyatTipID);
    edtFiyatTipID2 = spinEdit(kasa, 0, MaxFiyatTipID);
    edtFiyatTipID3 = spinEdit(kasa, 0, MaxFiyatTipID);
    edtDefaultCariKodu = new QLineEdit(kasa);
    edtUserCode = new QLineEdit(kasa);
    kasaForm->addRow("Kasa No", edtKasaNo);
    kasaForm->addRow("Yazarkasa Tipi", cbxYazarKasaTip);
    kasaForm->addRow("Tezgah Fiyat Tip ID", edtFiyatTipID1);
    kasaForm->addRow("Masa Fiyat Tip ID", edtFiyatTipID2);
    kasaForm->addRow("Paket Fiyat Tip ID", edtFiyatTipID3);
    kasaForm->addRow("Varsayılan Cari Kodu", edtDefaultCariKodu);
    kasaForm->addRow("Kullanıcı Kodu", edtUserCode);
    grid->addWidget(kasa, 0, 1, 3, 1, Qt::AlignTop);
    return fields;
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
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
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

    if (!m_connMrk.isEmpty() && !canConnect(ConnMrk, m_connMrk)) {
        ShowMessageForm("Merkez Veri Tabanına Bağlanılamadı.!", mtWarning, true);
        return;
    }
    testBranchString();
}

void TfrmSettings::testBranchString()
{
    if (!m_connStr.isEmpty() && !canConnect(ConnDB, m_connStr))
        ShowMessageForm("QARVO Veri Tabanına Bağlanılamadı.!", mtWarning, true);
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
    const QString ini = AppFile(QString::fromLatin1(ZentoriaIni));
    for (const auto& [key, value] : values) {
        if (!IniWrite(ini, "SETTINGS", QString::fromLatin1(key), value)) {
            ShowMessageForm("Ayarlar Kaydedilemedi.! (" + QString::fromLatin1(key) + ")", mtError, true);
            return;
        }
    }
    ExitProgram(true);
}

void TfrmSettings::btnCancelClick()
{
    reject();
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
    try {
        if (QFileInfo::exists(QString::fromLatin1(AnyDeskPath))) {
            if (!Shell().shellExecute("open", QString::fromLatin1(AnyDeskPath), QString(), QString(), TShowMode::Normal))
                throw std::runtime_error("AnyDesk");
        } else {
            DownloadRemoteSupport();
        }
        setCaption(btnAmmy, "UZAK YARDIM", false);
    // Enter in a field must never save and restart the till.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    } catch (const std::exception&) {
        setCaption(btnAmmy, "AÇILAMADI.!", true);
    }
}
