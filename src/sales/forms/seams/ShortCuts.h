#pragma once
// The shortcut buttons of `pgShortCuts` (filled in by the shortcuts work): made while the form
// is made, laid out on every show and resize, loaded on every show. The defaults leave the
// page control empty.

class TfrmMain;

class IShortCuts {
public:
    virtual ~IShortCuts() = default;

    // `CreateShortCutButtons` and `LoadShortCutPages`: the buttons beyond the designed ones
    // and the pages.
    virtual void CreateShortCuts(TfrmMain& /*Form*/) { }
    // `TfrmMain.ArrangeScreen`: the layout of the shortcut grid and the keypad area.
    virtual void ArrangeScreen(TfrmMain& /*Form*/) { }
    // `TfrmMain.LoadShortCuts` of all pages.
    virtual void LoadShortCuts(TfrmMain& /*Form*/) { }
    // The text-entry modes: the shown page becomes the letter keyboard (`ShowLetterKeys`);
    // leaving them, the page shows its buttons again (`LoadShortCuts` of the shown page).
    virtual void ShowLetterKeys(TfrmMain& /*Form*/) { }
    virtual void LoadActiveShortCuts(TfrmMain& /*Form*/) { }
};
