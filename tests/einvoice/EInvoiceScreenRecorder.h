#pragma once
// The sales screen as the e-document rebuild and the taxpayer register see it: records the
// message lines, dialogs, alerts and every switch of the buttons and the data timer.

#include "einvoice/model/EInvoiceScreen.h"

#include <QStringList>

class EInvoiceScreenRecorder : public IEInvoiceScreen {
public:
    void ShowMyMessage(const QString& Satir1, const QString& Satir2) override { messages << Satir1 + u'|' + Satir2; }
    void ShowErrorDialog(const QString& Text) override { dialogs << Text; }
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override
    {
        alerts << (Error ? Text + QString::fromUtf8(Error->what()) : Text);
    }
    void ServeEvents() override { ++eventTurns; }
    void Clear() override { ++clears; }
    void SetButtonsEnabled(bool Enabled) override { switches << (Enabled ? "buttons on" : "buttons off"); }
    void SetDataTimerEnabled(bool Enabled) override { switches << (Enabled ? "timer on" : "timer off"); }

    QStringList messages;
    QStringList dialogs;
    QStringList alerts;
    QStringList switches;
    int eventTurns = 0;
    int clears = 0;
};
