#pragma once
// An entry field for money and quantities: Turkish format with thousand separators ("1.234,50"),
// right-aligned, at most four decimals, read and written as Currency.

#include "platform/Currency.h"

#include <QLineEdit>

class TCurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

    // The typed amount; an empty or half-typed field ("-", ",") reads 0.
    Currency Value() const;
    void SetValue(Currency Value);

protected:
    void focusOutEvent(QFocusEvent* event) override;  // shows the value in display format again
};
