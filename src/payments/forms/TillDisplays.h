#pragma once
// The customer's displays as the sales screen reaches them: the pole display's queue, fed with
// the message lines and written by the form's fast timer to the port the form opened, and the
// customer screen on the second monitor, made once over the sale's screen. Neither holds the
// till up: a display that fails is skipped.

#include "payments/forms/untMusteriEkrani.h"
#include "payments/model/PoleDisplay.h"

#include <QPointer>

class QRect;
struct TGostergePort;

class TillDisplays {
public:
    void GostergeYaz(const QString& Mesaj1, const QString& Mesaj2, bool PortOpen);
    void tmrGostergeTimer(const TGostergePort& Port);
    // Made once, as a window of the sale's form (it goes with the form); a sale without a form
    // gets none.
    void ShowCustomerScreen(TSaleSession& Session, const QRect& Area);

private:
    TPoleDisplay m_gosterge;
    QPointer<TfrmMusteriEkrani> m_musteriEkrani;
};
