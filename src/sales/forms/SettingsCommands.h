#pragma once
// What two buttons of the settings panel ask of the payments and fiscal-device subsystem: the
// Pavo terminal's pairing and the rebuild of the Z reports for a date range. The defaults do
// nothing and answer false: the form then says that the till cannot do it yet.

#include <QDate>

class TfrmMain;

class ISettingsCommands {
public:
    virtual ~ISettingsCommands() = default;

    // `btnPairingClick`, once the form found the device type 5 and the terminal's address and
    // serial number filled. False when the till has no Pavo client.
    virtual bool btnPairingClick(TfrmMain& /*Form*/) { return false; }
    // `btnZSaveClick`: asks, then deletes and rebuilds the Z reports and the XZ log of the days
    // from IlkTarih to SonTarih. False when the till has no X/Z reports.
    virtual bool btnZSaveClick(TfrmMain& /*Form*/, QDate /*IlkTarih*/, QDate /*SonTarih*/) { return false; }
};
