/*
 * Passes the message lines and timer ticks to the pole-display queue, and opens the customer
 * screen as a window of the sale's form.
 */
#include "payments/forms/TillDisplays.h"

#include "sales/forms/seams/PoleDisplay.h"
#include "sales/model/session/SaleSession.h"

void TillDisplays::GostergeYaz(const QString& Mesaj1, const QString& Mesaj2, bool PortOpen)
{
    m_gosterge.GostergeYaz(Mesaj1, Mesaj2, PortOpen);
}

void TillDisplays::tmrGostergeTimer(const TGostergePort& Port)
{
    m_gosterge.tmrGostergeTimer(Port.Port, Port.Number, Port.Settings);
}

void TillDisplays::ShowCustomerScreen(TSaleSession& Session, const QRect& Area)
{
    QWidget* form = Session.Screen().Form();
    // The QPointer goes null once the screen is closed, because the screen deletes itself on
    // close, so a later call makes it again.
    if (m_musteriEkrani || !form)
        return;
    m_musteriEkrani = new TfrmMusteriEkrani(Session, Area, form);
    m_musteriEkrani->show();
}
