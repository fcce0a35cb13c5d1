#include "core/widgets/untFormHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool takesTabFocus(const QWidget* widget, const QWidget* window)
{
    return widget->window() == window && widget->isVisible() && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

void focusNextControl(QWidget* current)
{
    QWidget* window = current->window();
    for (QWidget* next = current->nextInFocusChain(); next && next != current; next = next->nextInFocusChain()) {
        if (takesTabFocus(next, window)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

void EnterToNextControl(QWidget* Form, int& Key)
{
    try {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
            return;
        QWidget* active = QApplication::focusWidget();
        if (!Form || !active || !Form->isVisible())
            return;
        focusNextControl(active);
        Key = 0;
    } catch (...) {
        // Moving the focus is a convenience; a failure must not disturb the entry.
    }
}

TKeyPreview::TKeyPreview(QWidget* Form, Handler OnKey)
    : QObject(Form)
    , m_form(Form)
    , m_onKey(std::move(OnKey))
{
    qApp->installEventFilter(this);
}

TKeyPreview* TKeyPreview::EnterMovesFocus(QWidget* Form)
{
    return new TKeyPreview(Form, [Form](QKeyEvent* event) {
        int key = event->key();
        EnterToNextControl(Form, key);
        return key == 0;
    });
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Only the first delivery (to the focused control) counts, not the propagation to its parents.
    QWidget* focused = QApplication::focusWidget();
    auto* target = static_cast<QWidget*>(watched);
    if (target != (focused ? focused : m_form))
        return false;
    if (target != m_form && !m_form->isAncestorOf(target))
        return false;
    return m_onKey(static_cast<QKeyEvent*>(event));
}

QString KeyboardChar(const QKeyEvent& Event)
{
    const int key = Event.key();
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(u'0' + (key - Qt::Key_0))) : QString();
}

bool BringToFront(QWidget& Window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal && modal != Window.window()) || QApplication::activePopupWidget())
        return false;
    Window.raise();
    Window.activateWindow();
    return true;
}
