#pragma once
// What two buttons of the settings panel ask of the payments and fiscal-device subsystem: the
// Pavo terminal's pairing and the rebuild of the Z reports for a date range. The defaults do
// nothing; where they answer false the form says that the till cannot do it yet.

#include <QDate>

class TSaleSession;

// The commands of the function and report menus that the payments and fiscal-device
// subsystem carries out, each with its own permission.
enum class TDeviceCommand {
    PosProgram,  // "10 - POS PROGRAMINI ÇALIŞTIR"
    XRaporu,  // "1 - X RAPORU"
    ZRaporu,  // "2 - Z RAPORU"
    GunSonu,  // "3 - GÜN SONU RAPORU"
    PosGunSonu,  // "4 - POS CİHAZI GÜN SONU"
    SatisAdet,  // "5 - SATIŞ ADETLERİ RAPORU"
};

class ISettingsCommands {
public:
    virtual ~ISettingsCommands() = default;

    // `btnPairingClick`, once the form found the device type 5 and the terminal's address and
    // serial number filled; the outcome is told on the sale's screen.
    virtual void btnPairingClick(TSaleSession& /*Session*/) { }
    // `btnZSaveClick`: asks, then deletes and rebuilds the Z reports and the XZ log of the days
    // from IlkTarih to SonTarih. False when the till has no X/Z reports.
    virtual bool btnZSaveClick(TSaleSession& /*Session*/, QDate /*IlkTarih*/, QDate /*SonTarih*/) { return false; }
    // One menu command; false when the till cannot do it yet.
    virtual bool RunDeviceCommand(TSaleSession& /*Session*/, TDeviceCommand /*Command*/) { return false; }
    // `TfrmMain.SaveXZLog`: records a printed X or Z report (Tip "X" or "Z") for the days from
    // IlkTarih to SonTarih and leaves the report's question. False when the till has no X/Z
    // reports.
    virtual bool SaveXZLog(TSaleSession& /*Session*/, const QString& /*Tip*/, QDate /*IlkTarih*/, QDate /*SonTarih*/)
    {
        return false;
    }
};
