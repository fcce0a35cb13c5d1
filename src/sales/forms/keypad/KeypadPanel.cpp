/*
 * Builds the keypad from its .ui form and turns key clicks into signals. The digit, point, SİL and
 * X keys all emit valuePressed with their value, and the other keys emit their own signals.
 */
#include "sales/forms/keypad/KeypadPanel.h"

#include "ui_KeypadPanel.h"

#include <array>

KeypadPanel::KeypadPanel(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::KeypadPanel>())
{
    ui->setupUi(this);
    // Each value's key is wired once; for example, btnBack emits valuePressed(11).
    for (int value = 0; value <= XKey; ++value)
        connect(Key(value), &QPushButton::clicked, this, [this, value] { emit valuePressed(value); });
    connect(ui->btnIptal, &QPushButton::clicked, this, &KeypadPanel::iptalPressed);
    connect(ui->btnUp, &QPushButton::clicked, this, &KeypadPanel::upPressed);
    connect(ui->btnDown, &QPushButton::clicked, this, &KeypadPanel::downPressed);
}

KeypadPanel::~KeypadPanel() = default;

QPushButton* KeypadPanel::Key(int Value) const
{
    // The array's order is the value map, so index 10 is btnNokta and index 12 is btnX. It must
    // stay in step with NoktaKey, BackKey and XKey.
    const std::array<QPushButton*, XKey + 1> keys = {
        ui->btn0, ui->btn1, ui->btn2, ui->btn3, ui->btn4,     ui->btn5,    ui->btn6,
        ui->btn7, ui->btn8, ui->btn9, ui->btnNokta, ui->btnBack, ui->btnX,
    };
    return Value >= 0 && Value <= XKey ? keys[static_cast<size_t>(Value)] : nullptr;
}

QPushButton* KeypadPanel::Iptal() const { return ui->btnIptal; }
QPushButton* KeypadPanel::Up() const { return ui->btnUp; }
QPushButton* KeypadPanel::Down() const { return ui->btnDown; }
QGridLayout* KeypadPanel::Grid() const { return ui->layKeypad; }

bool KeypadPanel::KeyEnabled(int Value) const
{
    const QPushButton* key = Key(Value);
    // A value with no key, such as 13 or -1, counts as disabled.
    return key && key->isEnabled();
}
