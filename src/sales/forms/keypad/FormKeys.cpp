#include "sales/forms/keypad/FormKeys.h"

#include "sales/forms/untMain.h"

#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untMessage.h"
#include "platform/db/Database.h"

#include <QAbstractButton>

QAbstractButton* FormKey(QWidget& Form, const QString& Name) { return Form.findChild<QAbstractButton*>(Name); }

bool PressFormKey(QWidget& Form, const QString& Name, bool EvenDisabled)
{
    QAbstractButton* key = FormKey(Form, Name);
    if (!key || (!EvenDisabled && !key->isEnabled()))
        return false;
    if (key->isEnabled())
        key->click();
    else
        emit key->clicked(false);
    return true;
}

void RefuseOnLines(ISalesScreen& Screen, const QString& Mesaj1, const QString& Mesaj2)
{
    Screen.ShowMyMessage(Mesaj1, Mesaj2);
    Buzzer();
    Screen.ShowLastMessage();
}

void RunGuarded(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
    }
}
