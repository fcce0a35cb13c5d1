/*
 * Builds the sale screen's top-bar keys and the numbered "İŞLEM" and "RAPOR" panels from tables of
 * object name, caption and handler, and routes every key press and status-bar click through
 * RunGuarded to one handler of this class. A guarded handler first asks its permission code
 * through Permitted; the money and exit commands then refuse while the receipt has rows. After
 * that it hides its panel and hands the work to a keypad mode of the item-entry seam, a device
 * command, a head-office or line-edit seam, or a dialog. ShowMenu and ShowRapor keep each panel's
 * visibility and the keypad modes IsShowMenu and IsShowRapor in step. The only state kept between
 * clicks is m_sayim, a stock count that runs from one press of its key until the next permitted
 * one.
 */
#include "sales/forms/shortcuts/FunctionMenus.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/forms/shortcuts/ShortCutPanel.h"
#include "sales/forms/widgets/WrapButton.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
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

// Columns of the İŞLEM grid: key index 9 (btnAmmy) lands at row 9/4 = 2, column 9%4 = 1.
constexpr int MenuColumns = 4;
// Lines for RefusedWithReceipt: FisAcik is always the first line, and one of the two below is the
// second.
const char* const FisAcik = " FİŞ  TAMAMLANMADAN ";
const char* const IslemYapilamaz = "  İŞLEM  YAPILAMAZ  ";
const char* const CikisYapilamaz = "  ÇIKIŞ  YAPILAMAZ  ";
// Shared by the key table and btnAmmyClick, which puts this caption back after a successful start.
const char* const AmmyCaption = "9 - UZAK YARDIM PROGRAMINI AÇ";
// Index of the status-bar panel whose double click opens the logs; sBarDblClick ignores every
// other index.
constexpr int VersionPanel = 6;

// Captions hold Turkish letters as UTF-8 literals, so they are decoded as UTF-8, while object
// names are ASCII and use fromLatin1.
QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

}  // namespace

// The QObject parent is the sale's form, so Qt deletes this object together with the form.
FunctionMenus::FunctionMenus(TSaleSession& Session, const ShortCutPanel& Panel, TShortCutSeams& Seams)
    : QObject(Session.Screen().Form())
    , m_session(Session)
    , m_pages(&Panel.Pages())
    , m_seams(Seams)
{
    // CreateRapor ends in AddDesignMenus, which looks report keys up in m_keys, so the report keys
    // must be made before that lookup, as they are inside CreateRapor.
    CreateTopKeys();
    CreateMenu();
    CreateRapor();
    // Status-bar clicks go through RunGuarded just as the key presses do.
    m_session.Screen().OnStatusBarClicks([this] { RunGuarded([this] { sBarClick(); }); },
                                         [this](int Panel) { RunGuarded([&] { sBarDblClick(Panel); }); });
}

QWidget* FunctionMenus::Form() const { return m_session.Screen().Form(); }

QPushButton* FunctionMenus::NewKey(QWidget* Parent, const char* Name, const QString& Caption)
{
    // NoFocus keeps a pressed key from taking keyboard focus from whatever widget holds it.
    auto* key = new QPushButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

QPushButton* FunctionMenus::NewMenuKey(QWidget* Parent, const char* Name, const QString& Caption)
{
    // Unlike NewKey, the key is registered in m_keys under its object name; a second key with the
    // same name would replace the first in the hash.
    auto* key = new WrapButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    m_keys.insert(key->objectName(), key);
    return key;
}

void FunctionMenus::OnKey(QAbstractButton* Key, void (FunctionMenus::*Handler)())
{
    // The handler is stored as a member-function pointer and called on this object inside
    // RunGuarded.
    connect(Key, &QAbstractButton::clicked, this, [this, Handler] { RunGuarded([&] { (this->*Handler)(); }); });
}

void FunctionMenus::CreateTopKeys()
{
    // The frame has no parent here; AddTopBarKeys receives it and places it on the screen's top
    // bar, one row in table order.
    auto* keys = new QFrame;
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
    m_session.Screen().AddTopBarKeys(*keys);
}

// Sixteen keys fill a four-column grid in table order, rows 0 to 3: btnExit, index 11, goes to row
// 2, column 3.
void FunctionMenus::CreateMenu()
{
    pnlMenu = new QFrame;
    pnlMenu->setObjectName("pnlMenu");
    m_session.Screen().PlaceOverSalesKeys(*pnlMenu);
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
    // The first tab holds the numbered keys; the second tab is left empty here and the screen
    // fills it through PlaceAskiKeys.
    pgIslemMenu->addTab(islemler, QStringLiteral("İŞLEMLER - 1"));
    auto* aski = new QWidget(pgIslemMenu);
    aski->setObjectName("tsAski");
    pgIslemMenu->addTab(aski, QStringLiteral("ASKI İŞLEMLERİ"));
    m_session.Screen().PlaceAskiKeys(*aski);
}

void FunctionMenus::CreateRapor()
{
    // The title spans three columns of row 0, and the keys start at row 1, three to a row: btnXML,
    // index 7, goes to row 1 + 7/3 = 3, column 7%3 = 1.
    pnlRapor = new QFrame;
    pnlRapor->setObjectName("pnlRapor");
    m_session.Screen().PlaceOverSalesKeys(*pnlRapor);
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
    // Every key name in the table must match one made in CreateRapor, because the action is
    // attached to whatever m_keys returns. Qt::ActionsContextMenu turns the key's actions into its
    // context menu. FromRapor is false, so the report panel stays open while a design runs.
    for (const auto& design : designs) {
        QPushButton* key = m_keys.value(QString::fromLatin1(design.key));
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
    // Example: a host of 1000x600 gives a least size of 800x450. Pages of 700x500 expand to
    // 800x500, which fits the host. With no pages, the invalid QSize() expands to exactly 800x450.
    const QSize host = Panel->parentWidget()->size();
    const QSize least(host.width() * 4 / 5, host.height() * 3 / 4);
    Panel->resize((m_pages ? m_pages->size() : QSize()).expandedTo(least).boundedTo(host));
    // Raised so that the panel covers the sales keys it is placed over.
    Panel->raise();
}

void FunctionMenus::ShowMenu(bool Show)
{
    // The panel is sized only when it opens, so it follows the host's current size each time.
    if (Show)
        SizeMenuPanel(pnlMenu);
    pnlMenu->setVisible(Show);
    // The keypad is told the menu's state, 1 when shown and 0 when hidden.
    m_seams.ItemEntry.SetMode(m_session, TKeypadMode::IsShowMenu, Show ? 1 : 0);
}

void FunctionMenus::ShowRapor(bool Show)
{
    if (Show)
        SizeMenuPanel(pnlRapor);
    pnlRapor->setVisible(Show);
    m_seams.ItemEntry.SetMode(m_session, TKeypadMode::IsShowRapor, Show ? 1 : 0);
}

void FunctionMenus::btnMenuClick() { ShowMenu(true); }

void FunctionMenus::btnRaporMenuClick()
{
    // Reports open only with an empty receipt; otherwise the press does nothing and shows no
    // message.
    if (!m_session.Fis->Rows().isEmpty())
        return;
    ShowRapor(true);
}

void FunctionMenus::btnKisiClick() { EnterMode(TKeypadMode::IsKisi); }

// ---- the permission pattern and refusals -------------------------------------------------------

bool FunctionMenus::Permitted(const QString& Code) { return YetkiVeyaYetkiliOnayi(Code, Form()); }

bool FunctionMenus::RefusedWithReceipt(const QString& Mesaj2)
{
    // With an empty receipt nothing is shown and the caller goes on. Otherwise the message and
    // buzzer run and true makes the caller stop.
    if (m_session.Fis->Rows().isEmpty())
        return false;
    ISalesScreen& screen = m_session.Screen();
    screen.ShowMyMessage(Text(FisAcik), Mesaj2);
    Buzzer();
    screen.ShowLastMessage();
    return true;
}

void FunctionMenus::NotAvailable(const QString& What)
{
    ShowMessageForm(What + QStringLiteral(" bu kasada henüz yapılamıyor."), mtWarning, true);
}

void FunctionMenus::EnterMode(TKeypadMode Mode) { m_seams.ItemEntry.SetMode(m_session, Mode, 1); }

void FunctionMenus::CloseMenuAndReset()
{
    // The menu closes and the barcode entry is reset before the restart, exit or shut-down that
    // follows.
    ShowMenu(false);
    m_session.Screen().ResetBarkod();
}

// ---- the function menu -------------------------------------------------------------------------

void FunctionMenus::btnKasaGirisClick()
{
    // The permission is asked before the receipt check, so with rows on the receipt the cashier is
    // asked first and refused after. Tahsilat shares KGIRIS, and Ödeme shares KCIKIS.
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
    // Only when starting a count over a receipt with rows: any answer but 1 (the first button)
    // stops before the permission is asked.
    if (!m_sayim && !m_session.Fis->Rows().isEmpty()
        && m_session.Screen().ShowMyQuestionDialog(QStringLiteral("Yapmış Olduğunuz İşlemler İptal Edilecek !"),
                                                   QStringLiteral("Sayım Yapmak İstiyorum"), QStringLiteral("İptal"))
            != 1)
        return;
    // USAYIM guards both starting and finishing a count.
    if (!Permitted(QStringLiteral("USAYIM")))
        return;
    IItemEntry& entry = m_seams.ItemEntry;
    // A running count is finished through the head office, the flag is cleared, and the keypad
    // returns to the sales screen.
    if (m_sayim) {
        m_seams.HeadOffice.SayimBitir(m_session);
        m_sayim = false;
        ShowMenu(false);
        entry.SetMode(m_session, TKeypadMode::IsSayim, 0);
        m_session.Screen().ResetBarkod();
        m_session.Screen().ShowSatisIslemi();
        return;
    }
    // Starting a count: the screen is cleared and the flag set. If a movement file named from
    // KASANO and the server's date already exists under HAREKET, the keypad mode asks about it;
    // otherwise the count begins at once.
    m_session.Screen().Clear();
    m_sayim = true;
    const QString file = AppFile(QStringLiteral("HAREKET/")
                                 + GetSymFileName(ReadIniValue("SETTINGS", "KASANO"), GetServerDate().date()));
    ShowMenu(false);
    entry.SetMode(m_session, QFileInfo::exists(file) ? TKeypadMode::IsSayimLoadSoru : TKeypadMode::IsSayim, 1);
}

void FunctionMenus::btnSettingsClick()
{
    // The settings panel itself is opened here with no permission check.
    ShowMenu(false);
    m_session.Screen().ShowSettingsPanel();
}

void FunctionMenus::btnKasiyerCikisClick()
{
    // The cashier logout asks no permission and refuses only while the receipt has rows.
    if (RefusedWithReceipt(Text(IslemYapilamaz)))
        return;
    ExitProgram(true);
}

void FunctionMenus::btnMerkezTransferClick()
{
    // The seam returns false when it did not run the transfer, and the cashier is then told it is
    // not available.
    if (!m_seams.HeadOffice.btnMerkezTransferClick(m_session))
        NotAvailable(QStringLiteral("Merkezden veri transferi"));
}

void FunctionMenus::btnAmmyClick()
{
    QPushButton* key = m_keys.value(QStringLiteral("btnAmmy"));
    key->setText(QStringLiteral("9 - UZAK YARDIM PROGRAMI AÇILIYOR..."));
    // repaint paints at once, so the "opening" caption shows while StartRemoteSupport runs.
    key->repaint();
    // On failure the menu stays open with the failure caption and the "failed" touch state. On
    // success the caption and state are reset and the menu closes through btnCloseMenuClick, which
    // returns to a running count.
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
    QPushButton* key = m_keys.value(QStringLiteral("btnRestart"));
    if (key->property("Tag").toInt() != 1 && !Permitted(QStringLiteral("RSTBSF")))
        return;
    CloseMenuAndReset();
    ExitProgram(true);
}

void FunctionMenus::btnExitClick()
{
    QPushButton* key = m_keys.value(QStringLiteral("btnExit"));
    if (key->property("Tag").toInt() != 1 && !Permitted(QStringLiteral("CLSBSF")))
        return;
    // The menu closes and the barcode resets even when the exit is then refused for an open
    // receipt.
    CloseMenuAndReset();
    if (RefusedWithReceipt(Text(CikisYapilamaz)))
        return;
    // As on the table plan: one stray touch does not end the till.
    if (m_session.Screen().ShowMyQuestionDialog(QStringLiteral("Programdan Çıkmak İstiyor musunuz?"),
                                                QStringLiteral("Evet"), QStringLiteral("Hayır"))
        != 1)
        return;
    // Declining the question keeps the program running; a yes closes the form only if there is
    // one.
    if (QWidget* form = Form())
        form->close();
}

void FunctionMenus::btnClosePCClick()
{
    QPushButton* key = m_keys.value(QStringLiteral("btnClosePC"));
    if (key->property("Tag").toInt() != 1 && !Permitted(QStringLiteral("CLSWIN")))
        return;
    CloseMenuAndReset();
    // Shutting down is not done here: the keypad mode asks the question, and its answer decides.
    EnterMode(TKeypadMode::IsRestartPCSoru);
}

void FunctionMenus::btnCloseMenuClick()
{
    ShowMenu(false);
    // While a count runs, closing the menu returns to count entry, not to the sale.
    if (m_sayim) {
        EnterMode(TKeypadMode::IsSayim);
        return;
    }
    m_session.Screen().ShowSatisIslemi();
    m_session.Screen().ResetBarkod();
}

void FunctionMenus::btnUrunTakipClick()
{
    TfrmlstUrunTakip list(false, QString(), QString(), QString(), Form());
    // A cancelled list, or an accepted one with no current row, ends here; otherwise the chosen
    // row's ID opens the tracking form.
    if (list.exec() != QDialog::Accepted || list.spList.eof())
        return;
    TfrmUrunTakip takip(list.spList.fieldByName("ID").asInteger(), Form());
    takip.exec();
}

void FunctionMenus::btnYuvarlamaClick() { m_seams.LineEdits.btnYuvarlamaClick(m_session); }

// ---- the report menu ---------------------------------------------------------------------------

void FunctionMenus::DeviceCommand(TDeviceCommand Command, bool FromRapor)
{
    // Report keys pass true and hide the report panel first; the design actions and the POS
    // program key pass false.
    if (FromRapor)
        ShowRapor(false);
    m_seams.Devices.RunDeviceCommand(m_session, Command);
}

void FunctionMenus::btnXRaporuClick() { DeviceCommand(TDeviceCommand::XRaporu, true); }

void FunctionMenus::btnZRaporuClick() { DeviceCommand(TDeviceCommand::ZRaporu, true); }

void FunctionMenus::btnGunSonuClick() { DeviceCommand(TDeviceCommand::GunSonu, true); }

// The card terminal's end of day is asked for first; the yes presses the key again with Tag 1.
void FunctionMenus::btnPosGunSonuClick()
{
    // The Tag 1 press runs the command straight away, with no permission check and no change to
    // the panel. A normal press hides the report panel and, with ZRAPOR, asks the question through
    // a keypad mode.
    if (m_keys.value(QStringLiteral("btnPosGunSonu"))->property("Tag").toInt() == 1) {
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
    // The permission is asked before the panel hides; the panel hides whether or not it is
    // granted, and the same holds for the two report keys below.
    const bool permitted = Permitted(QStringLiteral("HAREKT"));
    ShowRapor(false);
    if (permitted)
        EnterMode(TKeypadMode::HareketDosyaOlusturma);
}

void FunctionMenus::btnAdisyonRaporClick()
{
    const bool permitted = Permitted(QStringLiteral("ADSRPR"));
    ShowRapor(false);
    // The screen's own table plan: the shortcuts' seams are made before the tables part is wired.
    if (permitted)
        m_session.Screen().ShowAdisyonRapor();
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
    const TProgramStart started = RestartScreenKeyboard();
    // A failed start is shown only when it carries a message; a failure without text stays silent.
    if (!started.ok && !started.message.isEmpty())
        ShowMessageForm(started.message, mtWarning, true);
}

void FunctionMenus::sBarClick() { RunMappingBat(); }

void FunctionMenus::sBarDblClick(int Panel)
{
    // Only the version panel opens the logs; double clicks on other panels do nothing.
    if (Panel != VersionPanel)
        return;
    TfrmLogs logs(Form());
    logs.exec();
}
