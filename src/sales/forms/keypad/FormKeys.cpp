/*
 * Helpers that press form keys by object name, refuse an entry with message lines and buzzer, and
 * step a list's selection.
 */
#include "sales/forms/keypad/FormKeys.h"

#include "sales/model/session/SalesScreen.h"

#include "core/data/untSystemHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>

#include <algorithm>

QAbstractButton* FormKey(QWidget& Form, const QString& Name) { return Form.findChild<QAbstractButton*>(Name); }

// EvenDisabled lets a disabled key's handlers run too: QAbstractButton::click does nothing on a
// disabled button, so its clicked signal is emitted directly with checked false.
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

void Refuse(ISalesScreen& Screen, const QString& Mesaj1, const QString& Mesaj2)
{
    Screen.ShowMyMessage(Mesaj1, Mesaj2);
    Buzzer();
}

void RefuseOnLines(ISalesScreen& Screen, const QString& Mesaj1, const QString& Mesaj2)
{
    Refuse(Screen, Mesaj1, Mesaj2);
    Screen.ShowLastMessage();
}

void MoveInList(QAbstractItemView& List, bool Up)
{
    const QAbstractItemModel* model = List.model();
    if (!model || model->rowCount() == 0)
        return;
    const int rows = model->rowCount();
    // The row is clamped, not wrapped: with 5 rows, Down on row 4 stays on row 4 and Up on row 0
    // stays on row 0. With no current row, Up goes to row 4.
    const int current = List.currentIndex().isValid() ? List.currentIndex().row() : -1;
    int row = current;
    if (current < 0)
        row = Up ? rows - 1 : 0;
    else
        row = Up ? std::max(0, current - 1) : std::min(rows - 1, current + 1);
    List.setCurrentIndex(model->index(row, 0));
    List.setFocus();
}
