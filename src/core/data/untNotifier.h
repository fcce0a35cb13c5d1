#pragma once
// Data units never open a window. What the user must be told of a failure goes through the
// notifier the program installs at start-up (the till's message window); without one the text
// goes to the program log, so nothing is lost in tests and tools that have no screen.

#include <QString>

#include <functional>

using TErrorNotifier = std::function<void(const QString& Text)>;

void SetErrorNotifier(TErrorNotifier Notifier);  // empty: back to the program log
void NotifyError(const QString& Text);

// While it lives, what is notified goes to Notifier (e.g. the alert window of the screen a
// routine works for); then back to the notifier before.
class TScopedErrorNotifier {
public:
    explicit TScopedErrorNotifier(TErrorNotifier Notifier);
    ~TScopedErrorNotifier();
    TScopedErrorNotifier(const TScopedErrorNotifier&) = delete;
    TScopedErrorNotifier& operator=(const TScopedErrorNotifier&) = delete;

private:
    TErrorNotifier m_before;
};
