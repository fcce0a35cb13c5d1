#pragma once
// The sales screen's reusable message dialog: a text and one or two large answers, each
// ending the dialog with its own result. The form keeps two of them, the one-button
// confirmation (`MyOKDialog`) and the two-button question (`MyDialog`), and sets their texts
// for every call. The first answer is the dialog's OK key, the second its cancel key; the
// dialog keeps itself in front of the full-screen sales form.

#include "core/widgets/TouchDialog.h"

#include <optional>

class QLabel;

class MessageDialog : public TouchDialog {
    Q_OBJECT
public:
    struct Answer {
        QString Caption;
        int Result;
    };

    MessageDialog(const QString& Name, const Answer& First, const std::optional<Answer>& Second, QWidget* parent);

    // Shows the text modally, centred on the parent, with the answers' captions given (an
    // empty list keeps them); returns the result of the answer pressed. Closed otherwise, it
    // answers as the second answer, or as the first when there is only one.
    int Execute(const QString& Text, const QStringList& Captions = {});

    QLabel* lblText;

private:
    int m_firstResult;
    int m_otherResult;
};
