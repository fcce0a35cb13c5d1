#pragma once
// What the settings panel and the menus ask of the payments and fiscal-device subsystem: the
// Pavo terminal's pairing, the rebuild of the Z reports for a date range, the menu commands and
// the record of a printed X or Z report. The defaults do nothing.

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
    // "Rapor Dizaynı" of the report keys: the template of the report in the editor.
    XRaporuDizayn,
    ZRaporuDizayn,
    GunSonuDizayn,
    SatisAdetDizayn,
};

class ISettingsCommands {
public:
    virtual ~ISettingsCommands() = default;

    // `btnPairingClick`, once the form found the device type 5 and the terminal's address and
    // serial number filled; the outcome is told on the sale's screen.
    virtual void btnPairingClick(TSaleSession& /*Session*/) { }
    // `btnZSaveClick`: asks, then deletes and rebuilds the Z reports and the XZ log of the days
    // from IlkTarih to SonTarih.
    virtual void btnZSaveClick(TSaleSession& /*Session*/, QDate /*IlkTarih*/, QDate /*SonTarih*/) { }
    // One menu command, each asking its own permission.
    virtual void RunDeviceCommand(TSaleSession& /*Session*/, TDeviceCommand /*Command*/) { }
    // `TfrmMain.SaveXZLog`: records a printed X or Z report (Tip "X" or "Z") for the days from
    // IlkTarih to SonTarih and leaves the report's question; a record that fails is told and the
    // question stays. False when the till has no X/Z reports: the caller leaves the question.
    virtual bool SaveXZLog(TSaleSession& /*Session*/, const QString& /*Tip*/, QDate /*IlkTarih*/, QDate /*SonTarih*/)
    {
        return false;
    }
};
