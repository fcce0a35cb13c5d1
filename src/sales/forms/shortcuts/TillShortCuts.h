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
class ShortCutPopup;
class TillKeyboard;
struct TShortCutRow;
class TShortCutItem;
struct TShortCutGrid;

class TillShortCuts : public IShortCuts, public IShortCutKeys {
public:
    explicit TillShortCuts(TShortCutSeams Seams);
    ~TillShortCuts() override;

    // `CreateShortCutButtons` and `LoadShortCutPages`, the menus and the keyboard.
    void CreateShortCuts(TfrmMain& Form) override;
    void ArrangeScreen(TfrmMain& Form) override;
    // `LoadShortCuts` of every page.
    void LoadShortCuts(TfrmMain& Form) override;

    // `LoadShortCuts` of the shown page only (after a definition, a group opened or closed).
    void ShowLetterKeys(TfrmMain& Form) override;
    void LoadActiveShortCuts(TfrmMain& Form) override { LoadActivePage(Form); }
    void LoadActivePage(TfrmMain& Form) override;
    void LoadShortCutPages(TfrmMain& Form) override;
    // `btnSc001Click`.
    void btnSc001Click(TfrmMain& Form, ShortCutButton& Button);

    int ButtonCount() const override { return m_buttonCount; }
    ShortCutButton* ActiveButton(TfrmMain& Form, int Number) const override;
    QString MenuNo(TfrmMain& Form) const override;
    // `ReyonNo` written: that page is shown and loaded.
    void SetReyonNo(TfrmMain& Form, const QString& Value);
    int OpenGroup() const override { return m_openGroup; }
    void SetOpenGroup(TfrmMain& Form, int AdisyonDetayID) override;
    void Invalidate() override { m_loaded = false; }
    bool TurnMenuPage() override;

    TShortCutSeams& Seams() override { return m_seams; }

private:
    void CreatePages(TfrmMain& Form);
    // A page's buttons are made when the page is first shown: true when they were made now.
    bool MakePage(TfrmMain& Form, int Page);
    void PageShown(TfrmMain& Form, int Page);
    // Where the buttons go on a page of the size the pages have now; empty while they have none.
    TShortCutGrid Grid() const;
    void PlaceButtons(QWidget& Page, const TShortCutGrid& Grid) const;
    void LoadPages(TfrmMain& Form, bool AllPages);
    // The definitions of one made page, or of all made pages (nullopt).
    void FillPages(TfrmMain& Form, std::optional<int> Page);
    void ShowDefinition(TfrmMain& Form, ShortCutButton& Button, const TShortCutRow& Row);
    void CloseGroup(TfrmMain& Form);
    bool TypeLetter(TfrmMain& Form, ShortCutButton& Button);
    void RunDefinition(TfrmMain& Form, ShortCutButton& Button);
    void SellProduct(TfrmMain& Form, const TShortCutItem& Item);
    void SellMenu(TfrmMain& Form, const TShortCutItem& Item);
    void QuickCustomer(TfrmMain& Form);
    void Park(TfrmMain& Form);
    void RecallParked(TfrmMain& Form);
    void SetPortion(TfrmMain& Form, ShortCutButton& Button, const TShortCutItem& Item);
    void Loyalty(TfrmMain& Form, ShortCutButton& Button);
    int CaptionSize() const;

    TShortCutSeams m_seams;
    int m_buttonCount = 35;
    int m_openGroup = 0;
    bool m_loaded = false;
    bool m_loadingPages = false;
    // Per page, whether its buttons are made.
    std::vector<bool> m_madePages;
    // pgShortCuts, from the part's making of the pages on.
    QPointer<QTabWidget> m_pages;
    QPointer<FunctionMenus> m_menus;
    QPointer<ShortCutPopup> m_popup;
    QPointer<TillKeyboard> m_keyboard;
};
