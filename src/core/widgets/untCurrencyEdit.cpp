#include "core/widgets/untCurrencyEdit.h"

#include "platform/TurkishLocale.h"

#include <QRegularExpressionValidator>

Currency TypedCurrency(const QString& Text)
{
    QString plain = Text.trimmed();
    plain.remove(ThousandSeparator);
    return Currency::fromString(plain, Currency());
}

void AcceptOnlyTypedCurrency(QLineEdit* Edit)
{
    Edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?[0-9.]{0,19}(,[0-9]{0,4})?$")), Edit));
}

TCurrencyEdit::TCurrencyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    AcceptOnlyTypedCurrency(this);
    SetValue(Currency());
}

Currency TCurrencyEdit::Value() const
{
    // setText clears the modified flag, so only the user's typing sets it.
    return isModified() ? TypedCurrency(text()) : m_value;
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
        SetValue(TypedCurrency(text()));
}
