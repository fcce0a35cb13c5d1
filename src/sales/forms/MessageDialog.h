#pragma once
// The sales screen's reusable message dialog: a text and one or two large buttons, each
// ending the dialog with its own result. The form keeps two of them, the one-button
// confirmation (`MyOKDialog`) and the two-button question (`MyDialog`), and sets their texts
// for every call.

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    struct Answer {
        QString Caption;
        int Result;
    };

    // Answers: one button per entry, left to right; at least one.
    MessageDialog(const QString& Name, const QList<Answer>& Answers, QWidget* parent);

    // Shows the text modally, centred on the parent, with the button captions given (an empty
    // list keeps them); returns the result of the button pressed, or that of the last button
    // when the dialog is closed otherwise.
    int Execute(const QString& Text, const QStringList& Captions = {});

    QLabel* lblText;
    QList<QPushButton*> Buttons;

private:
    int m_closeResult;
};
