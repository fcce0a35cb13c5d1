#pragma once
// What the sales form asks of the pole display (the peripherals' issue fills it in): the two
// message lines go there too, and its timer sends the queued texts over the port the form opened.
// The default does nothing, as a till without a pole display.

#include <QString>

class ISerialPort;
class TSaleSession;

// The display's port as the form opened it (`MSCommGosterge`), with what opening it again takes.
struct TGostergePort {
    ISerialPort& Port;
    int Number = 0;
    QString Settings;
};

class IPoleDisplay {
public:
    virtual ~IPoleDisplay() = default;

    // `GostergeYaz`: the two texts as the caller passed them (not yet cut to 20 characters), and
    // whether the display's port is open now (a closed port takes nothing).
    virtual void GostergeYaz(const QString& /*Mesaj1*/, const QString& /*Mesaj2*/, bool /*PortOpen*/) { }
    // `tmrGostergeTimer`: one tick of the pole-display queue, written to the display's port.
    virtual void tmrGostergeTimer(TSaleSession& /*Session*/, const TGostergePort& /*Port*/) { }
};
