/*
 * Puts a prompt label above a line edit holding the start value, both in the touch dialog's field
 * area. Ask runs such a box modally on the stack and reads the edit only after an accepted close.
 */
#include "sales/forms/widgets/InputBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InputBox::InputBox(const QString& Caption, const QString& Prompt, const QString& Value, QWidget* parent)
    : TouchDialog({.caption = Caption,
                   .ok = QStringLiteral("Tamam"),
                   .cancel = QStringLiteral("İptal"),
                   .keyboard = true,
                   .keepInFront = true,
                   .heading = false},
                  parent)
{
    setObjectName("InputBox");
    lblPrompt = new QLabel(Prompt, this);
    lblPrompt->setObjectName("lblPrompt");
    edtValue = new QLineEdit(Value, this);
    edtValue->setObjectName("edtValue");
    fieldArea()->addWidget(lblPrompt);
    fieldArea()->addWidget(edtValue);
    // Return in the edit accepts the dialog, just as the OK key does.
    connect(edtValue, &QLineEdit::returnPressed, this, &QDialog::accept);
    setFirstField(edtValue, true);
}

std::optional<QString> InputBox::Ask(const QString& Caption, const QString& Prompt, const QString& Value,
                                     QWidget* parent)
{
    InputBox box(Caption, Prompt, Value, parent);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.edtValue->text();
}
