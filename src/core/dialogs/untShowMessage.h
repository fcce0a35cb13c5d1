#pragma once
// The plain message box of the lists and document dialogs: one text and a "Tamam" button,
// without the picture and the bring-to-front timer of the till's message window.

#include <QString>

class QWidget;

// Shows the text modally over the parent (or the active window) and returns when it is closed.
void ShowMessage(const QString& Text, QWidget* Parent = nullptr);
