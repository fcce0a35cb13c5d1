#pragma once
// What the form's keyboard and the definitions popup do with the shortcut pages: press a button
// of the shown page, learn its place (the page, the open group), show another page, load the
// pages again. The shortcuts part makes both and hands itself to them as this, so neither knows
// the part that made it, and the part calls neither back.

#include "sales/forms/shortcuts/ShortCutSeams.h"

#include <QString>

class ShortCutButton;

class IShortCutKeys {
public:
    virtual ~IShortCutKeys() = default;

    virtual TShortCutSeams& Seams() = 0;
    // Buttons per page ([ZENTORIA] BUTTONSAYISI, 35 when not set).
    virtual int ButtonCount() const = 0;
    // Button Number (from 1) of the shown page; nullptr when there is none.
    virtual ShortCutButton* ActiveButton(int Number) const = 0;
    // `MenuNo`: the shown page + 1, as text.
    virtual QString MenuNo() const = 0;
    // The page shown (from 0), as its tab shows it.
    virtual void ShowPage(int Index) = 0;
    // The open group (0: the page's own buttons); opening one loads the shown page with it.
    virtual int OpenGroup() const = 0;
    virtual void SetOpenGroup(int AdisyonDetayID) = 0;
    // What is shown has to be loaded again on the next load.
    virtual void Invalidate() = 0;
    // `LoadShortCuts` of the shown page, of every page; the pages' names and visibility.
    virtual void LoadActivePage() = 0;
    virtual void LoadShortCuts() = 0;
    virtual void LoadShortCutPages() = 0;
    virtual void ArrangeScreen() = 0;
    // The POS keyboard's menu key while the "İŞLEM" menu is open turns the menu's page: true
    // when the menu was open.
    virtual bool TurnMenuPage() = 0;
    // Whether the "İŞLEM" or the "RAPOR" menu is open (the keyboard types into them).
    virtual bool MenusShown() const = 0;
};
