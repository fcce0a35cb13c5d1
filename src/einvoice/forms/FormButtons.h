#pragma once
// The buttons of a form (its glow and skinned buttons, the shortcut buttons included) switched
// off while the taxpayer register is fetched and on again afterwards. Only the buttons this
// switched off come on again: a button the screen had disabled for a reason of its own (a key
// the cashier may not use) stays disabled.

#include <QList>
#include <QPointer>

class QAbstractButton;
class QWidget;

class FormButtons {
public:
    explicit FormButtons(QWidget& Form);

    // Off: every enabled button under the form, shown or not. On: those again.
    void SetEnabled(bool Enabled);

private:
    QWidget& m_form;
    QList<QPointer<QAbstractButton>> m_switchedOff;
};
