#pragma once
// The sale's screen as the e-document rebuild and the taxpayer register reach it: its message
// lines, dialogs, new receipt and data timer, one turn of the event loop, and the buttons of
// its form (none when the sale has no form).

#include "einvoice/forms/FormButtons.h"
#include "einvoice/model/EInvoiceScreen.h"

#include <optional>

class ISalesScreen;

class SaleEInvoiceScreen : public IEInvoiceScreen {
public:
    explicit SaleEInvoiceScreen(ISalesScreen& Screen);

    void ShowMyMessage(const QString& Satir1, const QString& Satir2) override;
    void ShowErrorDialog(const QString& Text) override;
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override;
    void ServeEvents() override;
    void Clear() override;
    void SetButtonsEnabled(bool Enabled) override;
    void SetDataTimerEnabled(bool Enabled) override;

private:
    ISalesScreen& m_screen;
    std::optional<FormButtons> m_buttons;
};
