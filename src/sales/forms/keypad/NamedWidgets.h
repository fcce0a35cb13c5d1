#pragma once
// The widgets of one window found by their object names once: a later look-up of the same name
// is answered from memory while that widget lives, instead of searching the window's whole tree
// again. A name not found is searched for again next time, so keys made later (the payment
// keys, the warning line) are found once they exist; another window starts afresh.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class NamedWidgets {
public:
    QWidget* Find(const QWidget& Window, const QString& Name);

private:
    QPointer<const QWidget> m_window;
    QHash<QString, QPointer<QWidget>> m_found;
};
