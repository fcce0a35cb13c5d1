#pragma once
// A long press as a touch screen's right click: a finger held on a widget for a moment opens
// its context menu, the same event a right click sends, so whatever guards that menu (a
// permission, an administrator's login) guards it here too. The release that ends a long press
// does not click the widget.

class QAbstractButton;

constexpr int LongPressMs = 700;

// Installs the long press on the button for the button's lifetime.
void OpenContextMenuOnLongPress(QAbstractButton* Button);
