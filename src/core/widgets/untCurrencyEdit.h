#pragma once
// An entry field for money and quantities: shown in the money format ("1.234,50"),
// right-aligned, at most four decimals typed, read and written as Currency. A value given to
// it keeps all its decimals until the user types another, even where the field shows two.

#include "platform/Currency.h"

#include <QLineEdit>

// An amount as a cashier types one: "." between the thousands, "," before at most four
// decimals ("1.250,50"). An empty or half-typed amount ("-", ",") reads 0.
Currency TypedCurrency(const QString& Text);
// Lets Edit take only such an amount from the keys.
void AcceptOnlyTypedCurrency(QLineEdit* Edit);

class TCurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

    // The value given, or the typed amount once the user has typed; an empty or half-typed
    // field ("-", ",") reads 0.
    Currency Value() const;
    void SetValue(Currency Value);

protected:
    void focusOutEvent(QFocusEvent* event) override;  // shows the value in display format again

private:
    Currency m_value;
};
