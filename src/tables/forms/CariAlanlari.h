#pragma once
// The customer fields the quick customer card and the address dialog share: a one-line edit
// with its length limit, the address memo, and the phone edit with the hint on how numbers
// are written.

class QLineEdit;
class QPlainTextEdit;
class QWidget;

QLineEdit* NewCariEdit(QWidget* Parent, const char* Name, int MaxLength = 0);
QPlainTextEdit* NewAdresEdit(QWidget* Parent);
QLineEdit* NewTelefonEdit(QWidget* Parent);
