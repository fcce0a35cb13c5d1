#pragma once
// The keypad of the sales screen (KeypadPanel.ui, `pnlKeypad`): the digits `btn0` to `btn9`, the
// decimal point `btnNokta`, SİL `btnBack`, X `btnX`, İPTAL `btnIptal` and the arrows `btnUp` and
// `btnDown`. Each key announces its press; the item entry decides what it does.

#include <QFrame>

#include <memory>

class QGridLayout;
class QPushButton;

namespace Ui {
class KeypadPanel;
}

class KeypadPanel : public QFrame {
    Q_OBJECT
public:
    // The values the keys hand on (`KeypadValue`): 0 to 9 a digit, then these.
    static constexpr int NoktaKey = 10;
    static constexpr int BackKey = 11;
    static constexpr int XKey = 12;

    explicit KeypadPanel(QWidget* parent = nullptr);
    ~KeypadPanel() override;

    // The key of a value, 0 to 12 (nullptr for any other).
    QPushButton* Key(int Value) const;
    QPushButton* Iptal() const;
    QPushButton* Up() const;
    QPushButton* Down() const;
    // The keys' grid: the simple screen moves İPTAL out of it and back.
    QGridLayout* Grid() const;
    // Whether the key of a value takes presses now (a key the mode switched off does not).
    bool KeyEnabled(int Value) const;

signals:
    void valuePressed(int Value);
    void iptalPressed();
    void upPressed();
    void downPressed();

private:
    std::unique_ptr<Ui::KeypadPanel> ui;
};
