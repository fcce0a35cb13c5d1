#pragma once
// The head-office data exchange (subsystem "Head-office data exchange"): the data timer
// (share reachability, movement and head-office files), the head-office message poll and the
// hand-over of files to the shared folders. The defaults exchange nothing.

#include <QDate>

class TSaleSession;
class TSayimRow;

class IHeadOffice {
public:
    virtual ~IHeadOffice() = default;

    // One tick of `tmrData`, and of `tmrPosMesaj`, which the form pauses while the tick runs
    // (a notice may open the transfer form).
    virtual void tmrDataTimer(TSaleSession& /*Session*/) { }
    virtual void tmrPosMesajTimer(TSaleSession& /*Session*/) { }
    // Whether a head-office import holds the branch database: it serves window events while it
    // runs, and the form's other database timers must then wait.
    virtual bool ImportRunning() const { return false; }
    // `SendHareketDosyalari`: hands the e-document XML files and the day's movement files over
    // to the shared folders; the settings load calls it once when the movement folder answers.
    virtual void SendHareketDosyalari(TSaleSession& /*Session*/) { }
    // "8 - MERKEZDEN VERİ TRANSFERİ": the head-office import with its own permission; false
    // when the till has no head-office exchange.
    virtual bool btnMerkezTransferClick(TSaleSession& /*Session*/) { return false; }
    // `TfrmMain.SayimBitir`: hands the running stock count's file over.
    virtual void SayimBitir(TSaleSession& /*Session*/) { }
    // `TfrmMain.AddSayim`: appends a counted product to the stock-count file.
    virtual void AddSayim(TSaleSession& /*Session*/, const TSayimRow& /*Row*/) { }
    // A stock count resumed: the count's list is read again from "Sayim.Txt", so that the next
    // counted product is added to the lines counted before.
    virtual void LoadSayim(TSaleSession& /*Session*/) { }
    // `TfrmMain.CreateHareketDosyasi`: the day's movement files for the server's date, after a
    // stored or cancelled document and a cash movement. Never raises: the caller goes on to clear
    // the screen whatever happened.
    virtual void CreateHareketDosyasi(TSaleSession& /*Session*/) { }
    // `TfrmMain.CreateHareketDosyalari`: the movement files of every day from IlkTarih to
    // SonTarih (none when IlkTarih is later). False when the till has no movement files.
    virtual bool CreateHareketDosyalari(TSaleSession& /*Session*/, QDate /*IlkTarih*/, QDate /*SonTarih*/)
    {
        return false;
    }
};
