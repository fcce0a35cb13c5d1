#pragma once
// The on-screen keyboard of the text-entry dialogs (Turkish Q layout). Its keys never take the
// focus: each touch is delivered as a key press to the control that has the focus in the
// keyboard's window, so Enter and Backspace behave exactly as on a real keyboard.

#include <QWidget>

class QPushButton;

class TTouchKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit TTouchKeyboard(QWidget* parent = nullptr);

    // The key with that caption ("A", "Ş", "1", "BOŞLUK", "⌫", "ENTER", "⇧"); nullptr when none.
    QPushButton* Key(const QString& Caption) const;

private:
    void press(const QString& Caption);
    void setLower(bool lower);

    bool m_lower = false;  // letters are typed in capitals unless the shift key was touched
};
