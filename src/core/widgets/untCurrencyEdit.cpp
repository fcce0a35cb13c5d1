#include "core/widgets/untCurrencyEdit.h"

#include "platform/TurkishLocale.h"

#include <QRegularExpressionValidator>

TCurrencyEdit::TCurrencyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?[0-9.]{0,19}(,[0-9]{0,4})?$")), this));
    SetValue(Currency());
}

Currency TCurrencyEdit::TypedValue() const
{
    QString plain = text().trimmed();
    plain.remove(ThousandSeparator);
    return Currency::fromString(plain, Currency());
}

Currency TCurrencyEdit::Value() const
{
    // setText clears the modified flag, so only the user's typing sets it.
    return isModified() ? TypedValue() : m_value;
}

void TCurrencyEdit::SetValue(Currency Value)
{
    m_value = Value;
    setText(Value.display(2));
}

void TCurrencyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (isModified())
        SetValue(TypedValue());
}
