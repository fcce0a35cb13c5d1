#pragma once
// A two-answer question ("Yazdır" / "Yazdırma" and the like) that can also be answered from
// the programmable POS keyboard: its cash key accepts, its cancel key declines.
// exec() returns 1 for accept, 2 for cancel (also when the window is closed).

#include <QDialog>
#include <QString>

class QLabel;
class QTimer;
class TColorButton;

class TfrmQuestion : public QDialog {
    Q_OBJECT
public:
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 2;

    TfrmQuestion(const QString& ACaption, const QString& AQuestion, const QString& AcceptButtonCaption,
                 const QString& CancelButtonCaption, QWidget* parent = nullptr);

    QLabel* lblQuestion;
    TColorButton* btnOk;
    TColorButton* btnCancel;
    QTimer* Timer1;  // keeps the dialog in front

public slots:
    void btnOkClick();
    void btnCancelClick();
    void Timer1Timer();
    void reject() override;

private:
    // One key of the form's key preview; true when it was swallowed.
    bool FormKeyDown(class QKeyEvent* Key);
    void RunKeyboardCode(int Code);

    bool bKeyWait = false;  // a POS-keyboard sequence is open (after Page Up)
    QString fKeyBuffer;  // "#" and the digits of the open sequence
};
