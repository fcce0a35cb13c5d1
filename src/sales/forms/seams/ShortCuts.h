#pragma once
// The shortcut buttons of the shortcut pages' panel (filled in by the shortcuts work): made while
// the form is made, laid out on every show and resize, loaded on every show. The defaults leave
// the pages empty.

class ShortCutPanel;
class TSaleSession;

class IShortCuts {
public:
    virtual ~IShortCuts() = default;

    // `CreateShortCutButtons` and `LoadShortCutPages`: the buttons beyond the designed ones
    // and the pages, on the panel the form made where they stand.
    virtual void CreateShortCuts(TSaleSession& /*Session*/, ShortCutPanel& /*Panel*/) { }
    // `TfrmMain.ArrangeScreen`: the layout of the shortcut grid and the keypad area.
    virtual void ArrangeScreen(TSaleSession& /*Session*/) { }
    // `TfrmMain.LoadShortCuts` of all pages.
    virtual void LoadShortCuts(TSaleSession& /*Session*/) { }
    // The text-entry modes: the shown page becomes the letter keyboard (`ShowLetterKeys`);
    // leaving them, the page shows its buttons again (`LoadShortCuts` of the shown page).
    virtual void ShowLetterKeys(TSaleSession& /*Session*/) { }
    virtual void LoadActiveShortCuts(TSaleSession& /*Session*/) { }
};
