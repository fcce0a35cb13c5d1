#include "core/widgets/LongPress.h"

#include "platform/TimeService.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

class LongPressFilter : public QObject {
public:
    explicit LongPressFilter(QAbstractButton* Button)
        : QObject(Button)
        , m_button(Button)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &LongPressFilter::Fire);
        Button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != m_button)
            return false;
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
                m_fired = false;
                m_at = static_cast<QMouseEvent*>(Event)->position().toPoint();
                m_timer.start(std::max(1, int(LongPressMs * TimeService::TimeScale())));
            }
            return false;
        case QEvent::MouseButtonRelease:
            m_timer.stop();
            // The finger that opened the menu lifts: that is no click.
            return std::exchange(m_fired, false);
        case QEvent::Leave:
        case QEvent::Hide:
            m_timer.stop();
            return false;
        default: return false;
        }
    }

private:
    void Fire()
    {
        m_fired = true;
        m_button->setDown(false);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, m_at, m_button->mapToGlobal(m_at));
        QCoreApplication::sendEvent(m_button, &menu);
    }

    QAbstractButton* m_button;
    QTimer m_timer;
    QPoint m_at;
    bool m_fired = false;
};

}  // namespace

void OpenContextMenuOnLongPress(QAbstractButton* Button) { new LongPressFilter(Button); }
