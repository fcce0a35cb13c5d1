#pragma once
// What an administrator makes of a shortcut button (`popShortCut`, opened by a right click or a
// long press on the button): a product, a group, a composite menu, a portion, one of the
// special commands; the popup also deletes a definition, sorts a page, fills a page with many
// products at once, renames, shows and hides pages and sets the number of buttons. Each
// choice writes the button's place (the open group, the shown page, the button's number) and
// reloads the shown page.

#include <QObject>
#include <QPointer>
#include <QSize>

class FontPanel;
class QAction;
class QMenu;
class QPoint;
class QTabWidget;
class ShortCutButton;
class ShortCutPanel;
class TSaleSession;
class IShortCutKeys;

class ShortCutPopup : public QObject {
    Q_OBJECT
public:
    // Opens for the buttons of the panel's pages; its dialogs belong to the sale's screen.
    ShortCutPopup(TSaleSession& Session, ShortCutPanel& Panel, IShortCutKeys& ShortCuts);

    QMenu* popShortCut;

    // Opens the popup for the button; only an administrator cashier gets it.
    void Popup(ShortCutButton& Button, const QPoint& GlobalPos);
    // The button the popup was opened for.
    void SetButton(ShortCutButton* Button) { m_button = Button; }

    // The items (their object names are the handlers' names without "Click").
    void MenuItem2Click();  // "Kısayol Tanımlama"
    void T1Click();  // "Toplu Kısayol Tanımlama"
    void G1Click();  // "Grup Tanımlama"
    void M2Click();  // "Menü Tanımlama(Burger Menü)"
    void M3Click();  // "Menü Ürün Atama Ekranı (Birlikte Satılacak Ürünler)"
    void N4Click();  // "Menüye Ürün Tanımlama"
    void A2Click();  // "Ana Menü Kısayolu"
    void mnuPuvenixClick();
    void N7Click();  // "Çekmece Aç"
    void k3Click();  // "Simge Durumu Kısayolu"
    void H1Click();  // "Müşteri Tanımlama"
    void B1Click();  // "Bekletme Kısayolu"
    void B2Click();  // "Bekletme Listesi Kısayolu"
    void YuvarlamaKsayolu1Click();
    void DaraAlmaKsayolu1Click();
    void P1Click();  // "Porsiyon Kısayolu"
    void K4Click();  // "Kısayol Sayısı Tanımlama"
    void K5Click();  // "Kısayolları A-Z ye Sırala"
    void K1Click();  // "Kısayolu - Grubu Sil"
    void ReyonAdDeitirme1Click();  // "Menü Adı Değiştirme"
    void mnuMenuClick(int SiraNo);  // show or hide a page
    // "Font Ayarları": the font panel pnlFont (the screen's font sizes and the size of the
    // buttons' pictures), made on first use, centred on the sales screen.
    void F1Click();
    // A double click on a logo tells the size its picture file should have.
    void LogoDblClick(const QString& FileName, QSize LogoSize);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QAction* AddItem(QMenu* Menu, const char* Name, const QString& Caption, void (ShortCutPopup::*Handler)());
    void WriteCommand(const QString& Barkod, const QString& StokAdi, const QString& Tip);
    void Definition(const QString& Tip, const QString& Caption);
    void Reload();
    // The show/hide item of every stored page: the page's name + " Gizle" while shown,
    // + " Göster" while hidden; read from the store when the popup opens, before a show or
    // hide, and after a change of its own.
    void ShowPageItems();
    void ApplyPictureSize(QSize Size);

    QWidget* Form() const;

    TSaleSession& m_session;
    // The panel's pgShortCuts.
    QPointer<QTabWidget> m_pages;
    IShortCutKeys& m_shortCuts;
    QPointer<FontPanel> m_fontPanel;
    QPointer<ShortCutButton> m_button;
    QAction* m_pageItems[15] = {};
};
