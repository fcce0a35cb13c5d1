#pragma once
// The till's skin: one application style sheet (large type, finger-sized buttons and fields).
// Widgets carry what the sheet needs to pick their look (their object name, a role or a state
// property) instead of style sheets of their own.

#include <QString>

class QPushButton;
class QWidget;

// How much of the sheet: its first part styles what a till shows before its sales screen (the
// login, messages, the keypad and keyboard) and costs the login a fifth of the whole sheet's
// parse and rule matching; the rest is added once the login is gone.
enum class TouchSkin { StartUp, Whole };

// Sets the skin on the running application; the sheet comes from the program's resources.
// False when the resource cannot be read (the program then runs in Qt's plain look). Setting
// the part already set restyles nothing.
bool LoadTouchSkin(TouchSkin Part = TouchSkin::Whole);

// What a coloured button stands for; the sheet gives each role its face (property "role").
enum class TouchRole { Ok, Cancel, Neutral, Warning };
void SetTouchRole(QWidget* Widget, TouchRole Role);

// Sets a state the sheet shows (property "state", e.g. "failed"); "" is the normal look. The
// widget is styled again at once.
void SetTouchState(QWidget* Widget, const char* State);

// A coloured dialog button that Enter in a field never presses by accident (no auto-default):
// only a touch or a click saves, closes or restarts.
QPushButton* NewTouchButton(const QString& Caption, TouchRole Role, QWidget* Parent);
