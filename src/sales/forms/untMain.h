#pragma once
// The sales form: the full-screen till window that the start-up opens after the login and the
// hub the rest of the program works through. It shows the receipt being rung up (`Fis`) in its
// list, talks to the cashier on two 20-character message lines, runs the table-plan loop and
// the timers of the till, receives the window messages of companion programs and refuses to
// close while a receipt is open.
//
// What later work fills in reaches the form through the seams of TSalesFormServices
// (SalesFormServices.h); the form itself only wires widgets to them and to the units of the
// receipt model.

#include "sales/forms/SalesFormServices.h"
#include "sales/model/MessageLines.h"

#include "core/startup/untStartup.h"

#include <QMainWindow>

#include <memory>

class MessageDialog;
class QLabel;
class QTimer;
class TMessageWindow;

namespace Ui {
class TfrmMain;
}

class TfrmMain : public QMainWindow, public IMainForm {
    Q_OBJECT
public:
    explicit TfrmMain(TSalesFormServices Services = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // IMainForm
    QWidget* Form() override { return this; }
    void SetStatusPanelText(int Index, const QString& Text) override;

    // Message lines and dialogs -------------------------------------------------------------

    // Keeps the lines as the earlier pair, shows the two texts cut or padded to 20 characters
    // at once (also when the caller does not return to the event loop) and hands the texts as
    // given to the pole display.
    void ShowMyMessage(const QString& Mesaj1, const QString& Mesaj2);
    // Shows the earlier pair again (also on the pole display).
    void ShowLastMessage();
    // The warning box with its restart choices, modal.
    void ShowErrorDialog(const QString& Text);
    // A window over the left panel that closes itself after 5 seconds; the text is followed
    // directly by the error's message when one is given. Does not wait.
    void ShowErrorAlert(const QString& Text, const std::exception* Error = nullptr);
    // One-button confirmation; returns the button's result (6).
    int ShowMyOkDialog(const QString& ACaption);
    // Two-button question: 1 for the first answer, 2 for the second.
    int ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                             const QString& CancelButtonCaption);

    // The typed input: the entry buffer and the quantity of the next line (1 when idle).
    QString Barkod;
    Currency Miktar = Currency(1);

    static constexpr int StatusPanelCount = 6;
    static constexpr int ErrorAlertMs = 5000;

    std::unique_ptr<Ui::TfrmMain> ui;
    QLabel* sBarPanels[StatusPanelCount];
    MessageDialog* MyOKDialog;
    MessageDialog* MyDialog;
    QTimer* tmrErrorAlert;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void CreateStatusPanels();

    TSalesFormServices m_services;
    std::unique_ptr<TMessageWindow> m_window;
    TMessageLines m_lines;
    bool m_firstShow = true;
};
