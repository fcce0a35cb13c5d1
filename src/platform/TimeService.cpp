#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int PollIntervalMs = 10;

struct Clock {
    QMutex mutex;
    double scale = 1.0;
    std::optional<QDateTime> fixedNow;
};

Clock& clockState()
{
    static Clock instance;
    return instance;
}

qint64 scaled(int ms)
{
    const double scale = TimeService::TimeScale();
    return ms <= 0 ? 0 : qint64(std::llround(ms * scale));
}

void advanceFixedNow(int ms)
{
    Clock& c = clockState();
    QMutexLocker lock(&c.mutex);
    if (c.fixedNow && ms > 0)
        c.fixedNow = c.fixedNow->addMSecs(ms);
}

// Serves events for ms milliseconds; without an application object there are no events to
// serve, and the thread simply waits.
void pumpEvents(qint64 ms, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    if (ms <= 0) {
        QCoreApplication::processEvents(flags);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(ms));
    loop.exec(flags);
}

}  // namespace

QDateTime Now()
{
    Clock& c = clockState();
    QMutexLocker lock(&c.mutex);
    return c.fixedNow ? *c.fixedNow : QDateTime::currentDateTime();
}

namespace TimeService {

void Delay(int ms)
{
    pumpEvents(scaled(ms));
    advanceFixedNow(ms);
}

void Sleep(int ms)
{
    pumpEvents(scaled(ms), QEventLoop::ExcludeUserInputEvents);
    advanceFixedNow(ms);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const qint64 bound = scaled(timeoutMs);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        const qint64 left = bound - elapsed.elapsed();
        if (left <= 0) {
            pumpEvents(0);
            return condition();
        }
        pumpEvents(std::min<qint64>(left, PollIntervalMs));
    }
    return true;
}

void SetTimeScale(double scale)
{
    Clock& c = clockState();
    QMutexLocker lock(&c.mutex);
    c.scale = std::max(0.0, scale);
}

double TimeScale()
{
    Clock& c = clockState();
    QMutexLocker lock(&c.mutex);
    return c.scale;
}

void SetFixedNow(const QDateTime& now)
{
    Clock& c = clockState();
    QMutexLocker lock(&c.mutex);
    c.fixedNow = now;
}

void ClearFixedNow()
{
    Clock& c = clockState();
    QMutexLocker lock(&c.mutex);
    c.fixedNow.reset();
}

}  // namespace TimeService
