#pragma once
// Pressing the sales form's keys by their names, as the keyboards, the menus and the shortcut
// buttons do: a key that the till does not have (yet) is not pressed.

#include "core/dialogs/GuardedHandler.h"

#include <QString>

class QAbstractButton;
class ISalesScreen;
class QAbstractItemView;
class QWidget;

QAbstractButton* FormKey(QWidget& Form, const QString& Name);
// Clicks the key when it exists and is enabled (or EvenDisabled); whether it was clicked.
bool PressFormKey(QWidget& Form, const QString& Name, bool EvenDisabled = false);
// A refusal on the message lines: the two lines, the error signal, then the earlier lines.
// Tells the cashier on the message lines, with the buzzer, why a key or an entry was refused.
void Refuse(ISalesScreen& Screen, const QString& Mesaj1, const QString& Mesaj2);
void RefuseOnLines(ISalesScreen& Screen, const QString& Mesaj1, const QString& Mesaj2);
// Moves the selection of a list one row up or down; with none selected Up takes the last row
// and Down the first.
void MoveInList(QAbstractItemView& List, bool Up);
