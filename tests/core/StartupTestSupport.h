#pragma once
// Helpers for the start-up, login and permission tests: a private window registry per test,
// a record of the windows a scenario opens, and a way to act on a modal form once it is up.

#include "fixtures/ScopedRuntimeDir.h"
#include "fixtures/UiHelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Records the class of every top-level window shown while it lives, in order, and the
// application's style sheet as each was shown.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    void clear()
    {
        classes.clear();
        styleSheets.clear();
    }
    QStringList classes;
    QStringList styleSheets;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !event->spontaneous()) {
                classes << QString::fromLatin1(widget->metaObject()->className());
                styleSheets << qApp->styleSheet();
            }
        }
        return false;
    }
};

// Runs the action once on each modal window of the given class that becomes active, while it
// lives. The action gets the window.
class OnModal {
public:
    OnModal(const char* className, std::function<void(QWidget*)> action)
        : m_class(className)
        , m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    int count() const { return m_count; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->inherits(m_class))
            return;
        m_last = modal;
        ++m_count;
        m_action(modal);
    }
    const char* m_class;
    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_count = 0;
};

// Types the text into the field and presses Enter, as a cashier at the keyboard would.
inline void TypeAndEnter(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
