#pragma once
// The till's plain modal message box: one text, an error, warning or success picture and one
// "Tamam" button. Used for what must be acknowledged; the sales screen's own refusals go to
// its message lines instead.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

enum TMessageType { mtError = 0, mtWarning = 1, mtOk = 2 };

class TfrmMessage : public QDialog {
    Q_OBJECT
public:
    // With AFocusButton false the Enter key (say, the end of a barcode scan) does not close
    // the window; only a click or touch on "Tamam" does.
    TfrmMessage(const QString& AMessage, TMessageType AMessageType, bool AFocusButton, QWidget* parent = nullptr);

    QLabel* lblMessage;
    QLabel* imgError;
    QLabel* imgWarning;
    QLabel* imgOk;
    QPushButton* btnOk;
    QPushButton* btnHide;  // below the visible area; only holds the focus
    QTimer* tmrBringToFront;

public slots:
    void btnOkClick();
    void tmrBringToFrontTimer();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString fMessage;
    bool fFocusButton;
};

// What a dialog shows of a message. The smallest of the till's message boxes (this one: 22 px
// bold in 540 x 190) holds seven lines of about thirty capitals; a longer text (a service's or a
// device's answer can be megabytes) is cut there with "…", and the whole text goes to the
// program's log ("Zentoria_log.txt"); a word of it too long for a line may wrap anywhere. Every
// dialog that shows a text from outside shows this.
inline constexpr int ShownMessageChars = 200;
inline constexpr int ShownMessageLines = 6;
QString ShownMessage(const QString& Text);

// Shows the message modally, centred on the screen, or in front of the modal dialog that raised
// it and centred over it, and returns when it is closed.
void ShowMessageForm(const QString& AMessage, TMessageType AMessageType, bool AFocusButton);

// The 64 x 64 picture of a message type (also used by other dialogs).
QPixmap MessagePicture(TMessageType AMessageType);
