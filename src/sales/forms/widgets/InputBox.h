#pragma once
// A one-line question ("InputBox"): a caption, a prompt and a start value, OK and Cancel, the
// on-screen keyboard. Gives the text when OK was pressed.

#include "core/widgets/TouchDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

class InputBox : public TouchDialog {
    Q_OBJECT
public:
    InputBox(const QString& Caption, const QString& Prompt, const QString& Value, QWidget* parent = nullptr);

    QLabel* lblPrompt;
    QLineEdit* edtValue;

    // Shows the question modally; the answer, or none when it was cancelled.
    static std::optional<QString> Ask(const QString& Caption, const QString& Prompt, const QString& Value,
                                      QWidget* parent);
};
