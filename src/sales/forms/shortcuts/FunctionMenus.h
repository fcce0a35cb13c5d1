#pragma once
// The sales screen's two numbered menus and the keys around them: "İŞLEM" (cash in and out,
// collection, payment, stock count, settings, cashier logout, head-office transfer, remote
// support, the device program, restart, exit, shut-down, item tracking, round-down) and
// "RAPOR" (X and Z reports, day end, card-terminal day end, sales counts, movement file, bill
// report, e-archive file, only with an empty receipt); "KİŞİ", the screen-keyboard keys, the
// shortcut font keys, and the status bar's clicks. Each guarded command asks its permission
// code; a refused cashier may call a supervisor.

#include "sales/forms/seams/SettingsCommands.h"
#include "sales/forms/shortcuts/ShortCutSeams.h"
#include "sales/model/keypad/KeypadMode.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QFrame;
class QPushButton;
class QTabWidget;
class ShortCutPanel;
class TSaleSession;

class FunctionMenus : public QObject {
    Q_OBJECT
public:
    // Makes the keys and panels on the sale's screen, the menus as large as the panel's pages at
    // least; the screen owns them.
    FunctionMenus(TSaleSession& Session, const ShortCutPanel& Panel, TShortCutSeams& Seams);

    QFrame* pnlMenu;
    QTabWidget* pgIslemMenu;
    QFrame* pnlRapor;

    // `IsShowMenu` and `IsShowRapor` as the keys see them.
    bool IsMenuShown() const;
    bool IsRaporShown() const;
    void ShowMenu(bool Show);
    void ShowRapor(bool Show);

    void btnMenuClick();
    void btnRaporMenuClick();
    void btnKisiClick();
    void btnKeyboardClick();
    // "7 - KASİYER ÇIKIŞ": the program starts again for the next cashier.
    void btnKasiyerCikisClick();
    // The status bar: a click runs the network-mapping batch, a double click on the version
    // panel shows the logs.
    void sBarClick();
    void sBarDblClick(int Panel);

private:
    QWidget* Form() const;
    void SizeMenuPanel(QWidget* Panel) const;
    QPushButton* NewKey(QWidget* Parent, const char* Name, const QString& Caption);
    // A key of the numbered menus, its caption wrapped to the key's width.
    QPushButton* NewMenuKey(QWidget* Parent, const char* Name, const QString& Caption);
    void CreateTopKeys();
    void CreateMenu();
    void CreateRapor();
    void AddDesignMenus();
    // The permission pattern: true when the cashier or a supervisor holds the code.
    bool Permitted(const QString& Code);
    // The menu's money and exit commands refuse while the receipt has rows.
    bool RefusedWithReceipt(const QString& Mesaj2);
    void NotAvailable(const QString& What);
    void OnKey(QAbstractButton* Key, void (FunctionMenus::*Handler)());

    void btnKasaGirisClick();
    void btnKasaCikisClick();
    void btnTahsilatClick();
    void btnOdemeClick();
    void btnSayimClick();
    void btnSettingsClick();
    void btnMerkezTransferClick();
    void btnAmmyClick();
    void btnPosProgClick();
    void btnRestartClick();
    void btnExitClick();
    void btnClosePCClick();
    void btnCloseMenuClick();
    void btnUrunTakipClick();
    void btnYuvarlamaClick();
    void btnXRaporuClick();
    void btnZRaporuClick();
    void btnGunSonuClick();
    void btnPosGunSonuClick();
    void btnSatisAdetClick();
    void btnHareketRaporClick();
    void btnAdisyonRaporClick();
    void btnXMLClick();
    void btnCloseRaporMenuClick();
    void EnterMode(TKeypadMode Mode);
    void CloseMenuAndReset();
    void DeviceCommand(TDeviceCommand Command, bool FromRapor);

    TSaleSession& m_session;
    // The shortcut panel's pgShortCuts.
    QPointer<QTabWidget> m_pages;
    TShortCutSeams& m_seams;
    // The keys of the two menus by name.
    QHash<QString, QPushButton*> m_keys;
    // A stock count started here runs until it is finished here.
    bool m_sayim = false;
};
