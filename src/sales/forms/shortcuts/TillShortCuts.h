#pragma once
// The shortcut buttons of the sales screen: the 15 pages of `pgShortCuts`, their buttons (35 and
// up to [ZENTORIA] BUTTONSAYISI, made when their page is first shown), their definitions from the
// branch database, the layout of the grid, the letter keyboard of the text-entry modes and what a
// press of a button does. Also makes the function and report menus and the keyboard handling of
// the form, which press the same buttons.

#include "sales/forms/seams/SalesFormServices.h"
#include "sales/forms/shortcuts/ShortCutKeys.h"

#include <QPointer>

#include <optional>
#include <vector>

class FunctionMenus;
class QTabWidget;
class QWidget;
class ShortCutButton;
class ShortCutPanel;
class ShortCutPopup;
class TillKeyboard;
struct TShortCutRow;
class TShortCutItem;
struct TShortCutGrid;

class TillShortCuts : public IShortCuts, public IShortCutKeys {
public:
    explicit TillShortCuts(TShortCutSeams Seams);
    ~TillShortCuts() override;

    // `CreateShortCutButtons` and `LoadShortCutPages` on the form's panel, the menus and the
    // keyboard; the sale is the one the buttons work on from now on.
    void CreateShortCuts(TSaleSession& Session, ShortCutPanel& Panel) override;
    void ArrangeScreen(TSaleSession& Session) override;
    // `LoadShortCuts` of every page.
    void LoadShortCuts(TSaleSession& Session) override;

    // `LoadShortCuts` of the shown page only (after a definition, a group opened or closed).
    void ShowLetterKeys(TSaleSession& Session) override;
    void LoadActiveShortCuts(TSaleSession& Session) override;
    void LoadActivePage() override;
    void LoadShortCuts() override { LoadPages(true); }
    void LoadShortCutPages() override;
    void ArrangeScreen() override;
    // `btnSc001Click`.
    void btnSc001Click(ShortCutButton& Button);

    int ButtonCount() const override { return m_buttonCount; }
    ShortCutButton* ActiveButton(int Number) const override;
    QString MenuNo() const override;
    void ShowPage(int Index) override;
    // `ReyonNo` written: that page is shown and loaded.
    void SetReyonNo(const QString& Value);
    int OpenGroup() const override { return m_openGroup; }
    void SetOpenGroup(int AdisyonDetayID) override;
    void Invalidate() override { m_loaded = false; }
    bool TurnMenuPage() override;
    bool MenusShown() const override;

    TShortCutSeams& Seams() override { return m_seams; }

private:
    TSaleSession& Session() const;
    // Button Number (from 1) of a page; nullptr when the page or the button is not made.
    ShortCutButton* Button(int Page, int Number) const;
    void CreatePages();
    // A page's buttons are made when the page is first shown: true when they were made now.
    bool MakePage(int Page);
    void PageShown(int Page);
    // Where the buttons go on a page of the size the pages have now; empty while they have none.
    TShortCutGrid Grid() const;
    void PlaceButtons(QWidget& Page, const TShortCutGrid& Grid) const;
    void LoadPages(bool AllPages);
    // The definitions of one made page, or of all made pages (nullopt).
    void FillPages(std::optional<int> Page);
    void ShowDefinition(ShortCutButton& Button, const TShortCutRow& Row);
    void CloseGroup();
    bool TypeLetter(ShortCutButton& Button);
    void RunDefinition(ShortCutButton& Button);
    void SellProduct(const TShortCutItem& Item);
    void SellMenu(const TShortCutItem& Item);
    void QuickCustomer();
    void Park();
    void RecallParked();
    void SetPortion(ShortCutButton& Button, const TShortCutItem& Item);
    void Loyalty(ShortCutButton& Button);
    int CaptionSize() const;

    TShortCutSeams m_seams;
    // The sale the buttons work on, from the making of the pages on.
    TSaleSession* m_session = nullptr;
    int m_buttonCount = 35;
    int m_openGroup = 0;
    bool m_loaded = false;
    bool m_loadingPages = false;
    // Per page, its buttons by number (from 1); none while the page is not made.
    std::vector<std::vector<QPointer<ShortCutButton>>> m_buttons;
    // The form's shortcut panel and its pgShortCuts, from the part's making of the pages on.
    QPointer<ShortCutPanel> m_panel;
    QPointer<QTabWidget> m_pages;
    QPointer<FunctionMenus> m_menus;
    QPointer<ShortCutPopup> m_popup;
    QPointer<TillKeyboard> m_keyboard;
};
