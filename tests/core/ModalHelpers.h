#pragma once
// Running test code while a form sits in its modal loop.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Calls open() (which runs a modal loop) and, once a modal window is showing, inside(window)
// from within that loop. A modal window still open 5 s later is closed so that a failing test
// does not hang. Returns whether inside ran.
inline bool WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    bool ran = false;
    int waitedForFocus = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || ran)
            return;
        // On a loaded machine the window manager may activate the form a little later than it shows:
        // keys sent before that would go nowhere.
        if (!QApplication::focusWidget() && ++waitedForFocus < 200)
            return;
        ran = true;
        poll.stop();
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(5000, modal, [guard] {
            if (guard)
                guard->close();
        });
        inside(modal);
    });
    poll.start();
    open();
    return ran;
}

// Shows a form without a modal loop and makes it the active window, as a user would see it.
inline void ShowActive(QWidget* form)
{
    form->show();
    QApplication::setActiveWindow(form);
    QApplication::processEvents();
}
