#include "einvoice/forms/SaleEInvoiceScreen.h"

#include "sales/model/session/SalesScreen.h"

#include <QCoreApplication>

SaleEInvoiceScreen::SaleEInvoiceScreen(ISalesScreen& Screen)
    : m_screen(Screen)
{
    if (QWidget* form = Screen.Form())
        m_buttons.emplace(*form);
}

void SaleEInvoiceScreen::ShowMyMessage(const QString& Satir1, const QString& Satir2)
{
    m_screen.ShowMyMessage(Satir1, Satir2);
}

void SaleEInvoiceScreen::ShowErrorDialog(const QString& Text) { m_screen.ShowErrorDialog(Text); }

void SaleEInvoiceScreen::ShowErrorAlert(const QString& Text, const std::exception* Error)
{
    m_screen.ShowErrorAlert(Text, Error);
}

void SaleEInvoiceScreen::ServeEvents() { QCoreApplication::processEvents(); }

void SaleEInvoiceScreen::Clear() { m_screen.Clear(); }

void SaleEInvoiceScreen::SetButtonsEnabled(bool Enabled)
{
    if (m_buttons)
        m_buttons->SetEnabled(Enabled);
}

void SaleEInvoiceScreen::SetDataTimerEnabled(bool Enabled) { m_screen.SetDataTimerEnabled(Enabled); }
