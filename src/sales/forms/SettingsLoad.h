#pragma once
// Loading the settings into the sales form (`TfrmMain.LoadSettings`, filled in by the
// settings-panel work): the panel `pnlSettings` (a SettingsPanel) takes every key, and what
// follows from the settings is set on the form. The form loads them once while it is made,
// after the first receipt. The default loads nothing: every check box of the panel stays
// unticked, so the till works at the counter without table plan, caller ID or stock tracking.

class TfrmMain;

class ISettingsLoad {
public:
    virtual ~ISettingsLoad() = default;

    // Fills the panel's controls (`chkMasa`, `chkKisi`, `chkCallerID`, `cbxYazarKasaTip` ...)
    // and sets the status panels of the till, the serial ports, the currencies, the fonts and
    // the cover-charge type `KuverTipi`.
    virtual void LoadSettings(TfrmMain& /*Form*/) { }
};
