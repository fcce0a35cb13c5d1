#include "einvoice/forms/FormButtons.h"

#include <QAbstractButton>
#include <QWidget>

FormButtons::FormButtons(QWidget& Form)
    : m_form(Form)
{
}

void FormButtons::SetEnabled(bool Enabled)
{
    if (Enabled) {
        // A button the form deleted meanwhile is simply gone.
        for (const QPointer<QAbstractButton>& button : std::as_const(m_switchedOff)) {
            if (button)
                button->setEnabled(true);
        }
        m_switchedOff.clear();
        return;
    }
    for (QAbstractButton* button : m_form.findChildren<QAbstractButton*>()) {
        if (button->isEnabled()) {
            button->setEnabled(false);
            m_switchedOff << button;
        }
    }
}
