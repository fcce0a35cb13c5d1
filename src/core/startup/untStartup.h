#pragma once
// The program's way in: the start-up sequence from the single-instance check to the running
// sales form, and the update script that runs once before the sales form.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// What the start-up needs of the sales form, which belongs to a later subsystem: the program
// wires its factory in.
class IMainForm {
public:
    virtual ~IMainForm() = default;
    virtual QWidget* Form() = 0;
    // Text of one panel (counted from 0) of the form's status bar.
    virtual void SetStatusPanelText(int Index, const QString& Text) = 0;
};
// Makes the main form. No form means it could not connect to the branch database: the
// start-up then ends as when it cannot connect itself (the settings dialog, then the end).
using TMainFormFactory = std::function<std::unique_ptr<IMainForm>()>;

// Runs the whole start-up, then the message loop until the main form closes. Returns the
// process exit code; every start-up failure returns without opening the main form.
int RunZentoria(const TMainFormFactory& CreateMainForm);

// True when a sales form or login screen of another instance has one of these captions: the
// message "Bu Yazılım Sistemde Açık Durumda.!" has been shown and the application told to quit.
bool CheckSingleInstance(const QStringList& Captions);

// Runs the batches of "ZENTORIAUPDATE.TXT" beside the executable and deletes the file; failed
// batches are listed in "DBLOG.TXT".
void RunUpdateScript();

// The text of the cashier panel of the sales form's status bar.
QString KasiyerStatusText();
