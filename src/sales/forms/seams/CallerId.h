#pragma once
// Caller ID (subsystem "Tables, bills and delivery"): the caller-ID device, the numbers the
// database holds, and serving an incoming number. The defaults have no device.

#include <QString>

class TSaleSession;

class ICallerId {
public:
    virtual ~ICallerId() = default;

    // Creates, hides and starts the caller-ID control with its event bound to the form's
    // `ShowCallerID`. False (or an exception) when the device cannot be set up.
    virtual bool StartCallerID(TSaleSession& /*Session*/) { return true; }
    // Disables and frees the control, if one was made; never raises.
    virtual void StopCallerID() { }
    // `TfrmMain.ShowCallerID`: serves an incoming phone number.
    virtual void ShowCallerID(TSaleSession& /*Session*/, const QString& /*PhoneNumber*/) { }
    // One tick of `tmrCallerID` (device probe) and of `tmrCallerIdWeb` (stored numbers).
    virtual void tmrCallerIDTimer(TSaleSession& /*Session*/) { }
    virtual void tmrCallerIdWebTimer(TSaleSession& /*Session*/) { }
};
