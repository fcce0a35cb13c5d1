#pragma once
// The look every dialog of the till shares: large type and finger-sized buttons and fields.

#include <QColor>

class QPushButton;
class QString;
class QWidget;

// Sets the till's dialog style sheet on the form (its children inherit it).
void ApplyTouchStyle(QWidget* Form);

// A flat, coloured push button look for one button (caption in white, bold).
void SetButtonColor(QWidget* Button, const QColor& Face);

// A coloured dialog button that Enter in a field never presses by accident (no auto-default):
// only a touch or a click saves, closes or restarts.
QPushButton* NewTouchButton(const QString& Caption, const QColor& Face, QWidget* Parent);

// Standard faces of the dialogs' buttons.
inline const QColor TouchOkColor(0x2e, 0x7d, 0x32);      // accept: green
inline const QColor TouchCancelColor(0xc6, 0x28, 0x28);  // cancel: red
inline const QColor TouchNeutralColor(0x37, 0x47, 0x4f); // other: slate
