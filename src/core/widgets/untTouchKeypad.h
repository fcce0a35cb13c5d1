#pragma once
// A numeric on-screen keypad for the password prompts of a touch till: the digits, a key that
// empties the field and one that deletes the last character. Its keys never take the focus,
// so the field keeps it and a keyboard works alongside.

#include <QWidget>

class QLineEdit;
class QPushButton;

class TTouchKeypad : public QWidget {
    Q_OBJECT
public:
    explicit TTouchKeypad(QLineEdit* Target, QWidget* parent = nullptr);

    // The key with that caption ("0" … "9", "SİL", "⌫"); nullptr when none.
    QPushButton* Key(const QString& Caption) const;

signals:
    void KeyPressed();  // after every key, once the field has changed

private:
    void press(const QString& Caption);

    QLineEdit* m_target;
};
