#pragma once
// What the e-document rebuild and the taxpayer register need of the sales screen, handed in by
// the screen: its two message lines, its error dialog and alert, one turn of the event loop so
// that the lines are painted, a fresh empty receipt, its buttons and its data timer (which
// hands folders over and must wait while the register or the rebuild works).

#include <QString>

#include <exception>

class IEInvoiceScreen {
public:
    virtual ~IEInvoiceScreen() = default;

    // `TfrmMain.ShowMyMessage`.
    virtual void ShowMyMessage(const QString& Satir1, const QString& Satir2) = 0;
    // `TfrmMain.ShowErrorDialog`.
    virtual void ShowErrorDialog(const QString& Text) = 0;
    // `TfrmMain.ShowErrorAlert`: the text followed by the error's message, when there is one.
    virtual void ShowErrorAlert(const QString& Text, const std::exception* Error) = 0;
    // Lets the event loop run once.
    virtual void ServeEvents() = 0;
    // `TfrmMain.Clear`: an empty receipt bound to the screen.
    virtual void Clear() = 0;
    // Every button of the sales screen, the shortcut buttons included.
    virtual void SetButtonsEnabled(bool Enabled) = 0;
    // `tmrData`.
    virtual void SetDataTimerEnabled(bool Enabled) = 0;
};
