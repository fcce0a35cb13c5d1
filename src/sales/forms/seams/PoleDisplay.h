#pragma once
// What the sales form asks of the pole display (the peripherals' issue fills it in): the two
// message lines go there too, and its timer sends the queued texts. The default does nothing,
// as a till without a pole display.

#include <QString>

class TSaleSession;

class IPoleDisplay {
public:
    virtual ~IPoleDisplay() = default;

    // `GostergeYaz`: the two texts as the caller passed them (not yet cut to 20 characters).
    virtual void GostergeYaz(const QString& /*Mesaj1*/, const QString& /*Mesaj2*/) { }
    // `tmrGostergeTimer`: one tick of the pole-display queue.
    virtual void tmrGostergeTimer(TSaleSession& /*Session*/) { }
};
