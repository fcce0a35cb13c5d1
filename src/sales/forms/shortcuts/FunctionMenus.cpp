#include "sales/forms/shortcuts/FunctionMenus.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/untMain.h"
#include "sales/forms/widgets/WrapButton.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untLogs.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untUrunTakip.h"
#include "core/lists/untlstUrunTakip.h"
#include "core/startup/untStartup.h"
#include "core/system/MappingBat.h"
#include "core/system/untExitProgram.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

constexpr int MenuColumns = 4;
const char* const FisAcik = " FİŞ  TAMAMLANMADAN ";
const char* const IslemYapilamaz = "  İŞLEM  YAPILAMAZ  ";
const char* const CikisYapilamaz = "  ÇIKIŞ  YAPILAMAZ  ";
const char* const AmmyCaption = "9 - UZAK YARDIM PROGRAMINI AÇ";
constexpr int VersionPanel = 6;

QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

}  // namespace

FunctionMenus::FunctionMenus(TfrmMain& Form, TShortCutSeams& Seams)
    : QObject(&Form)
    , m_form(Form)
    , m_seams(Seams)
{
    CreateTopKeys();
    CreateMenu();
    CreateRapor();
    m_form.ui->sBar->installEventFilter(this);
    for (QLabel* panel : m_form.ui->sBar->findChildren<QLabel*>())
        panel->installEventFilter(this);
}

QPushButton* FunctionMenus::NewKey(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* key = new QPushButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

QPushButton* FunctionMenus::NewMenuKey(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* key = new WrapButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

void FunctionMenus::OnKey(QAbstractButton* Key, void (FunctionMenus::*Handler)())
{
    connect(Key, &QAbstractButton::clicked, this, [this, Handler] { RunGuarded([&] { (this->*Handler)(); }); });
}

void FunctionMenus::CreateTopKeys()
{
    auto* keys = new QFrame(m_form.ui->pnlTop);
    keys->setObjectName("pnlIslemKeys");
    auto* layout = new QHBoxLayout(keys);
    layout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* caption;
        void (FunctionMenus::*handler)();
    } top[] = {
        {"btnMenu", "İŞLEM", &FunctionMenus::btnMenuClick},
        {"btnRaporMenu", "RAPOR", &FunctionMenus::btnRaporMenuClick},
        {"btnKisi", "KİŞİ", &FunctionMenus::btnKisiClick},
        {"btnKeyboard", "Klavye", &FunctionMenus::btnKeyboardClick},
    };
    for (const auto& key : top) {
        QPushButton* button = NewKey(keys, key.name, Text(key.caption));
        OnKey(button, key.handler);
        layout->addWidget(button);
    }
    auto* top_layout = qobject_cast<QBoxLayout*>(m_form.ui->pnlTop->layout());
    top_layout->insertWidget(top_layout->indexOf(m_form.ui->ImgShortCuts), keys);
}

void FunctionMenus::CreateMenu()
{
    pnlMenu = new QFrame(m_form.ui->pnlMain);
    pnlMenu->setObjectName("pnlMenu");
    pnlMenu->hide();
    auto* layout = new QVBoxLayout(pnlMenu);
    pgIslemMenu = new QTabWidget(pnlMenu);
    pgIslemMenu->setObjectName("pgIslemMenu");
    layout->addWidget(pgIslemMenu);
    auto* islemler = new QWidget(pgIslemMenu);
    islemler->setObjectName("tsIslemler");
    auto* grid = new QGridLayout(islemler);
    const struct {
        const char* name;
        const char* caption;
        void (FunctionMenus::*handler)();
    } keys[] = {
        {"btnKasaGiris", "1 - KASA GİRİŞ", &FunctionMenus::btnKasaGirisClick},
        {"btnKasaCikis", "2 - KASA ÇIKIŞ", &FunctionMenus::btnKasaCikisClick},
        {"btnTahsilat", "3 - TAHSİLAT", &FunctionMenus::btnTahsilatClick},
        {"btnOdeme", "4 - ÖDEME", &FunctionMenus::btnOdemeClick},
        {"btnSayim", "5 - SAYIMI BAŞLAT", &FunctionMenus::btnSayimClick},
        {"btnSettings", "6 - AYARLAR", &FunctionMenus::btnSettingsClick},
        {"btnKasiyerCikis", "7 - KASİYER ÇIKIŞ", &FunctionMenus::btnKasiyerCikisClick},
        {"btnMerkezTransfer", "8 - MERKEZDEN VERİ TRANSFERİ", &FunctionMenus::btnMerkezTransferClick},
        {"btnAmmy", AmmyCaption, &FunctionMenus::btnAmmyClick},
        {"btnPosProg", "10 - POS PROGRAMINI ÇALIŞTIR", &FunctionMenus::btnPosProgClick},
        {"btnRestart", "11 - TEKRAR BAŞLAT", &FunctionMenus::btnRestartClick},
        {"btnExit", "12 - PROGRAMDAN ÇIKIŞ", &FunctionMenus::btnExitClick},
        {"btnClosePC", "13 - KASAYI KAPAT", &FunctionMenus::btnClosePCClick},
        {"btnCloseMenu", "14 - MENÜYÜ KAPAT", &FunctionMenus::btnCloseMenuClick},
        {"btnUrunTakip", "15 - ÜRÜN TAKİP İŞLEMİ", &FunctionMenus::btnUrunTakipClick},
        {"btnYuvarlama", "16 - AŞAĞI YUVARLAMA İŞLEMİ", &FunctionMenus::btnYuvarlamaClick},
    };
    int index = 0;
    for (const auto& key : keys) {
        QPushButton* button = NewMenuKey(islemler, key.name, Text(key.caption));
        OnKey(button, key.handler);
        grid->addWidget(button, index / MenuColumns, index % MenuColumns);
        ++index;
    }
    pgIslemMenu->addTab(islemler, QStringLiteral("İŞLEMLER - 1"));
    // The hold-slot keys live on the second page.
    auto* aski = new QWidget(pgIslemMenu);
    aski->setObjectName("tsAski");
    pgIslemMenu->addTab(aski, QStringLiteral("ASKI İŞLEMLERİ"));
}

void FunctionMenus::CreateRapor()
{
    pnlRapor = new QFrame(m_form.ui->pnlMain);
    pnlRapor->setObjectName("pnlRapor");
    pnlRapor->hide();
    auto* grid = new QGridLayout(pnlRapor);
    auto* title = new QLabel(QStringLiteral("RAPOR MENÜSÜ"), pnlRapor);
    title->setObjectName("lblRaporMenu");
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 3);
    const struct {
        const char* name;
        const char* caption;
        void (FunctionMenus::*handler)();
    } keys[] = {
        {"sBitBtn3", "1 - X RAPORU", &FunctionMenus::btnXRaporuClick},
        {"sBitBtn4", "2 - Z RAPORU", &FunctionMenus::btnZRaporuClick},
        {"sBitBtn1", "3 - GÜN SONU RAPORU", &FunctionMenus::btnGunSonuClick},
        {"btnPosGunSonu", "4 - POS CİHAZI GÜN SONU", &FunctionMenus::btnPosGunSonuClick},
        {"btnSatisAdetRaport", "5 - SATIŞ ADETLERİ RAPORU", &FunctionMenus::btnSatisAdetClick},
        {"btnHareketRapor", "6 - HAREKET DOSYASI", &FunctionMenus::btnHareketRaporClick},
        {"btnAdisyonRapor", "7 - ADİSYON RAPORU", &FunctionMenus::btnAdisyonRaporClick},
        {"btnXML", "8 - E-ARŞİV DOSYASI", &FunctionMenus::btnXMLClick},
        {"btnCloseRaporMenu", "9 - MENÜYÜ KAPAT", &FunctionMenus::btnCloseRaporMenuClick},
    };
    int index = 0;
    for (const auto& key : keys) {
        QPushButton* button = NewMenuKey(pnlRapor, key.name, Text(key.caption));
        OnKey(button, key.handler);
        grid->addWidget(button, 1 + index / 3, index % 3);
        ++index;
    }
    AddDesignMenus();
}

// "Rapor Dizaynı" on the report keys; the card terminal's end of day carries the Z report's.
void FunctionMenus::AddDesignMenus()
{
    const struct {
        const char* key;
        TDeviceCommand design;
    } designs[] = {
        {"sBitBtn3", TDeviceCommand::XRaporuDizayn},
        {"sBitBtn4", TDeviceCommand::ZRaporuDizayn},
        {"btnPosGunSonu", TDeviceCommand::ZRaporuDizayn},
        {"sBitBtn1", TDeviceCommand::GunSonuDizayn},
        {"btnSatisAdetRaport", TDeviceCommand::SatisAdetDizayn},
    };
    for (const auto& design : designs) {
        auto* key = pnlRapor->findChild<QPushButton*>(QString::fromLatin1(design.key));
        auto* item = new QAction(QStringLiteral("Rapor Dizaynı"), key);
        key->addAction(item);
        key->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(item, &QAction::triggered, this,
                [this, command = design.design] { RunGuarded([&] { DeviceCommand(command, false); }); });
    }
}

// ---- showing the menus ------------------------------------------------------------------------

bool FunctionMenus::IsMenuShown() const { return pnlMenu->isVisible(); }

bool FunctionMenus::IsRaporShown() const { return pnlRapor->isVisible(); }

// A menu panel is at least as large as the shortcut pages, and large enough for the long
// captions of its keys to wrap within them on a small screen: four fifths of the width and three
// quarters of the height of the area it opens over (its keypad mode centres it there).
void FunctionMenus::SizeMenuPanel(QWidget* Panel) const
{
    const QSize host = Panel->parentWidget()->size();
    const QSize least(host.width() * 4 / 5, host.height() * 3 / 4);
    Panel->resize(m_form.ui->pgShortCuts->size().expandedTo(least).boundedTo(host));
    Panel->raise();
}

void FunctionMenus::ShowMenu(bool Show)
{
    if (Show)
        SizeMenuPanel(pnlMenu);
    pnlMenu->setVisible(Show);
    m_seams.ItemEntry.SetMode(m_form.Session(), TKeypadMode::IsShowMenu, Show ? 1 : 0);
}

void FunctionMenus::ShowRapor(bool Show)
{
    if (Show)
        SizeMenuPanel(pnlRapor);
    pnlRapor->setVisible(Show);
    m_seams.ItemEntry.SetMode(m_form.Session(), TKeypadMode::IsShowRapor, Show ? 1 : 0);
}

void FunctionMenus::btnMenuClick() { ShowMenu(true); }

void FunctionMenus::btnRaporMenuClick()
{
    if (!m_form.Session().Fis->Rows().isEmpty())
        return;
    ShowRapor(true);
}

void FunctionMenus::btnKisiClick() { EnterMode(TKeypadMode::IsKisi); }

// ---- the permission pattern and refusals -------------------------------------------------------

bool FunctionMenus::Permitted(const QString& Code) { return YetkiVeyaYetkiliOnayi(Code, &m_form); }

bool FunctionMenus::RefusedWithReceipt(const QString& Mesaj2)
{
    if (m_form.Session().Fis->Rows().isEmpty())
        return false;
    RefuseOnLines(m_form, Text(FisAcik), Mesaj2);
    return true;
}

void FunctionMenus::NotAvailable(const QString& What)
{
    ShowMessageForm(What + QStringLiteral(" bu kasada henüz yapılamıyor."), mtWarning, true);
}

void FunctionMenus::EnterMode(TKeypadMode Mode) { m_seams.ItemEntry.SetMode(m_form.Session(), Mode, 1); }

void FunctionMenus::CloseMenuAndReset()
{
    ShowMenu(false);
    m_form.ResetBarkod();
}

// ---- the function menu -------------------------------------------------------------------------

void FunctionMenus::btnKasaGirisClick()
{
    if (!Permitted(QStringLiteral("KGIRIS")) || RefusedWithReceipt(Text(IslemYapilamaz)))
        return;
    ShowMenu(false);
    EnterMode(TKeypadMode::IsKasaGiris);
}

void FunctionMenus::btnKasaCikisClick()
{
    if (!Permitted(QStringLiteral("KCIKIS")) || RefusedWithReceipt(Text(IslemYapilamaz)))
        return;
    ShowMenu(false);
    EnterMode(TKeypadMode::IsKasaCikis);
}

void FunctionMenus::btnTahsilatClick()
{
    if (!Permitted(QStringLiteral("KGIRIS")) || RefusedWithReceipt(Text(IslemYapilamaz)))
        return;
    ShowMenu(false);
    EnterMode(TKeypadMode::IsTahsilat);
}

void FunctionMenus::btnOdemeClick()
{
    if (!Permitted(QStringLiteral("KCIKIS")) || RefusedWithReceipt(Text(IslemYapilamaz)))
        return;
    ShowMenu(false);
    EnterMode(TKeypadMode::IsOdeme);
}

void FunctionMenus::btnSayimClick()
{
    if (!m_sayim && !m_form.Session().Fis->Rows().isEmpty()
        && m_form.ShowMyQuestionDialog(QStringLiteral("Yapmış Olduğunuz İşlemler İptal Edilecek !"),
                                       QStringLiteral("Sayım Yapmak İstiyorum"), QStringLiteral("İptal"))
            != 1)
        return;
    if (!Permitted(QStringLiteral("USAYIM")))
        return;
    IItemEntry& entry = m_seams.ItemEntry;
    if (m_sayim) {
        m_seams.HeadOffice.SayimBitir(m_form.Session());
        m_sayim = false;
        ShowMenu(false);
        entry.SetMode(m_form.Session(), TKeypadMode::IsSayim, 0);
        m_form.ResetBarkod();
        m_form.ShowSatisIslemi();
        return;
    }
    m_form.Clear();
    m_sayim = true;
    const QString file = AppFile(QStringLiteral("HAREKET/")
                                 + GetSymFileName(ReadIniValue("SETTINGS", "KASANO"), GetServerDate().date()));
    ShowMenu(false);
    entry.SetMode(m_form.Session(), QFileInfo::exists(file) ? TKeypadMode::IsSayimLoadSoru : TKeypadMode::IsSayim, 1);
}

void FunctionMenus::btnSettingsClick()
{
    ShowMenu(false);
    m_form.btnSettingsClick();
}

void FunctionMenus::btnKasiyerCikisClick()
{
    if (RefusedWithReceipt(Text(IslemYapilamaz)))
        return;
    ExitProgram(true);
}

void FunctionMenus::btnMerkezTransferClick()
{
    if (!m_seams.HeadOffice.btnMerkezTransferClick(m_form.Session()))
        NotAvailable(QStringLiteral("Merkezden veri transferi"));
}

void FunctionMenus::btnAmmyClick()
{
    auto* key = FormKey(m_form, QStringLiteral("btnAmmy"));
    key->setText(QStringLiteral("9 - UZAK YARDIM PROGRAMI AÇILIYOR..."));
    key->repaint();
    if (!StartRemoteSupport().ok) {
        key->setText(QStringLiteral("9 - UZAK YARDIM PROGRAMI AÇILAMADI.!"));
        SetTouchState(key, "failed");
        return;
    }
    key->setText(Text(AmmyCaption));
    SetTouchState(key, "");
    btnCloseMenuClick();
}

void FunctionMenus::btnPosProgClick() { DeviceCommand(TDeviceCommand::PosProgram, false); }

// Keys the ENTER key presses on the cashier's behalf carry Tag 1: they ask no permission.
void FunctionMenus::btnRestartClick()
{
    auto* key = FormKey(m_form, QStringLiteral("btnRestart"));
    if (key->property("Tag").toInt() != 1 && !Permitted(QStringLiteral("RSTBSF")))
        return;
    CloseMenuAndReset();
    ExitProgram(true);
}

void FunctionMenus::btnExitClick()
{
    auto* key = FormKey(m_form, QStringLiteral("btnExit"));
    if (key->property("Tag").toInt() != 1 && !Permitted(QStringLiteral("CLSBSF")))
        return;
    CloseMenuAndReset();
    if (RefusedWithReceipt(Text(CikisYapilamaz)))
        return;
    m_form.close();
}

void FunctionMenus::btnClosePCClick()
{
    auto* key = FormKey(m_form, QStringLiteral("btnClosePC"));
    if (key->property("Tag").toInt() != 1 && !Permitted(QStringLiteral("CLSWIN")))
        return;
    CloseMenuAndReset();
    EnterMode(TKeypadMode::IsRestartPCSoru);
}

void FunctionMenus::btnCloseMenuClick()
{
    ShowMenu(false);
    if (m_sayim) {
        EnterMode(TKeypadMode::IsSayim);
        return;
    }
    m_form.ShowSatisIslemi();
    m_form.ResetBarkod();
}

void FunctionMenus::btnUrunTakipClick()
{
    TfrmlstUrunTakip list(false, QString(), QString(), QString(), &m_form);
    if (list.exec() != QDialog::Accepted || list.spList.eof())
        return;
    TfrmUrunTakip takip(list.spList.fieldByName("ID").asInteger(), &m_form);
    takip.exec();
}

void FunctionMenus::btnYuvarlamaClick() { m_seams.LineEdits.btnYuvarlamaClick(m_form); }

// ---- the report menu ---------------------------------------------------------------------------

void FunctionMenus::DeviceCommand(TDeviceCommand Command, bool FromRapor)
{
    if (FromRapor)
        ShowRapor(false);
    m_seams.Devices.RunDeviceCommand(m_form.Session(), Command);
}

void FunctionMenus::btnXRaporuClick() { DeviceCommand(TDeviceCommand::XRaporu, true); }

void FunctionMenus::btnZRaporuClick() { DeviceCommand(TDeviceCommand::ZRaporu, true); }

void FunctionMenus::btnGunSonuClick() { DeviceCommand(TDeviceCommand::GunSonu, true); }

// The card terminal's end of day is asked for first; the yes presses the key again with Tag 1.
void FunctionMenus::btnPosGunSonuClick()
{
    if (FormKey(m_form, QStringLiteral("btnPosGunSonu"))->property("Tag").toInt() == 1) {
        DeviceCommand(TDeviceCommand::PosGunSonu, false);
        return;
    }
    ShowRapor(false);
    if (Permitted(QStringLiteral("ZRAPOR")))
        EnterMode(TKeypadMode::IsPosRaporuSoru);
}

void FunctionMenus::btnSatisAdetClick() { DeviceCommand(TDeviceCommand::SatisAdet, true); }

void FunctionMenus::btnHareketRaporClick()
{
    const bool permitted = Permitted(QStringLiteral("HAREKT"));
    ShowRapor(false);
    if (permitted)
        EnterMode(TKeypadMode::HareketDosyaOlusturma);
}

void FunctionMenus::btnAdisyonRaporClick()
{
    const bool permitted = Permitted(QStringLiteral("ADSRPR"));
    ShowRapor(false);
    // The form's own table plan: the shortcuts' seams are made before the tables part is wired.
    if (permitted)
        ServiceOrNone(m_form.Services().TablePlan).ShowAdisyonRapor(m_form.Session());
}

void FunctionMenus::btnXMLClick()
{
    const bool permitted = Permitted(QStringLiteral("EARDSY"));
    ShowRapor(false);
    if (permitted)
        EnterMode(TKeypadMode::EArsivDosyaOlusturma);
}

void FunctionMenus::btnCloseRaporMenuClick() { ShowRapor(false); }

// ---- other keys --------------------------------------------------------------------------------

void FunctionMenus::btnKeyboardClick()
{
    const QString program = ReadIniValue("SETTINGS", "EKRANKLAVYESIPROGRAMI").trimmed().section(QLatin1Char(' '), 0, 0);
    if (!program.isEmpty() && IsProcessRunning(QFileInfo(program).fileName()))
        KillProcess(QFileInfo(program).fileName());
    const TProgramStart started = ShowScreenKeyboard();
    if (!started.ok && !started.message.isEmpty())
        ShowMessageForm(started.message, mtWarning, true);
}

void FunctionMenus::sBarClick() { RunMappingBat(); }

void FunctionMenus::sBarDblClick(int Panel)
{
    if (Panel != VersionPanel)
        return;
    TfrmLogs logs(&m_form);
    logs.exec();
}

bool FunctionMenus::SayimRaporuMesaj(bool Printed)
{
    if (Printed)
        m_form.ShowMyMessage(QStringLiteral("    SAYIM RAPORU    "), QStringLiteral("     YAZDIRILDI     "));
    else
        m_form.ShowMyMessage(QStringLiteral("    SAYIM RAPORU    "), QStringLiteral(" !  YAZDIRILAMADI ! "));
    m_seams.ItemEntry.SetMode(m_form.Session(), TKeypadMode::IsLockAllKeys, 0);
    return Printed;
}

bool FunctionMenus::eventFilter(QObject* Watched, QEvent* Event)
{
    // A click on a panel reaches the bar too; the bar's copy is the one that counts.
    if (Event->type() == QEvent::MouseButtonRelease && Watched == m_form.ui->sBar)
        RunGuarded([this] { sBarClick(); });
    if (Event->type() == QEvent::MouseButtonDblClick) {
        for (int panel = 0; panel < TfrmMain::StatusPanelCount; ++panel) {
            if (Watched == m_form.sBarPanels[panel])
                RunGuarded([&] { sBarDblClick(panel); });
        }
    }
    return QObject::eventFilter(Watched, Event);
}
