#pragma once
// The settings panel of the sales form (`pnlSettings`, filled in by the settings panel's own
// work). The sales form loads it once while it is made, after the first receipt. The default
// loads nothing: every check box of the panel stays unticked, so the till works at the
// counter without table plan, caller ID or stock tracking.

class TfrmMain;

class ISettingsLoad {
public:
    virtual ~ISettingsLoad() = default;

    // `TfrmMain.LoadSettings`: fills the panel's controls (`chkMasa`, `chkKisi`,
    // `chkCallerID`, `cbxYazarKasaTip` ...) from the settings files and sets what follows from
    // them, the cover-charge type `KuverTipi` among it.
    virtual void LoadSettings(TfrmMain& /*Form*/) {}
};
