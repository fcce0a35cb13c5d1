#include "sales/forms/keypad/NamedWidgets.h"

QWidget* NamedWidgets::Find(const QWidget& Window, const QString& Name)
{
    // A different window empties the cache, and so does a destroyed one, whose QPointer reads
    // null.
    if (m_window != &Window) {
        m_found.clear();
        m_window = &Window;
    }
    const auto known = m_found.constFind(Name);
    // A cached widget that was destroyed reads null and is searched for anew.
    if (known != m_found.constEnd() && *known)
        return *known;
    QWidget* widget = Window.findChild<QWidget*>(Name);
    if (widget)
        m_found.insert(Name, widget);
    return widget;
}
