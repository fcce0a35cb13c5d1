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
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?[0-9.]{0,19}(,[0-9]{0,4})?$")), this));
    SetValue(Currency());
}

Currency TCurrencyEdit::Value() const
{
    QString plain = text().trimmed();
    plain.remove(ThousandSeparator);
    return Currency::fromString(plain, Currency());
}

void TCurrencyEdit::SetValue(Currency Value)
{
    setText(Value.display(2));
}

void TCurrencyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    SetValue(Value());
}
