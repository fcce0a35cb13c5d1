#pragma once
// The head-office data exchange (subsystem "Head-office data exchange"): the data timer
// (share reachability, movement and head-office files) and the head-office message poll. The
// defaults exchange nothing.

class TfrmMain;

class IHeadOffice {
public:
    virtual ~IHeadOffice() = default;

    // One tick of `tmrData` and of `tmrPosMesaj`; each pauses its own timer as it needs.
    virtual void tmrDataTimer(TfrmMain& /*Form*/) { }
    virtual void tmrPosMesajTimer(TfrmMain& /*Form*/) { }
};
