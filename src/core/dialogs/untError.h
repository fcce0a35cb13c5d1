#pragma once
// The warning box of the sales screen: an error text on a yellow panel with the choices to
// close it, restart the program or restart the till computer.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class TfrmError : public QDialog {
    Q_OBJECT
public:
    explicit TfrmError(QWidget* parent = nullptr);

    QLabel* Label1;  // the caller puts the error text here
    QPushButton* btnClose;
    QPushButton* Button1;  // restart the program
    QPushButton* Button2;  // restart the till computer

    // What a confirmed program restart does: the sales form installs its restart key here (it
    // restarts without asking for the permission). Without one, ExitProgram restarts directly.
    static void SetRestartProgramHandler(std::function<void()> Handler);

public slots:
    void btnCloseClick();
    void Button1Click();
    void Button2Click();
};

// The standard confirmation box ("Evet" / "Hayır"), centred over the parent.
bool ConfirmYesNo(QWidget* Parent, const QString& Question);
