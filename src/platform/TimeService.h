#pragma once
// The one place the program reads the clock and waits: device answers, delays between device
// commands and time-outs all go through here, so that tests can run them without real waiting.
// Waits pump the Qt event loop (timers, sockets and window messages keep being served); none
// of them blocks the thread in a sleep.
//
// How a test shortens waits:
//   TimeService::SetTimeScale(0.0);   // every Delay returns after serving pending events,
//                                     // every WaitFor time-out elapses at once
//   TimeService::SetTimeScale(0.01);  // waits and time-outs take 1/100 of their length
//   TimeService::SetFixedNow(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));  // Now() stands still
//   ...
//   TimeService::SetTimeScale(1.0); TimeService::ClearFixedNow();  // back to real time
// While the clock is fixed, Delay(ms) moves it forward by ms (unscaled), so a loop that
// measures its own bound with Now() still ends.

#include <QDateTime>

#include <functional>

// The local date and time, or the time a test fixed.
QDateTime Now();

namespace TimeService {

// Waits ms milliseconds (times the time scale) while serving events.
void Delay(int ms);

// Waits like Delay, but the user's input waits until the end (timers, sockets and painting are
// served): a step that the cashier's keys must not break into. Sleep(0) paints what changed.
void Sleep(int ms);

// Serves events until condition() holds (true) or timeoutMs (times the time scale) have passed
// (false). The condition is checked once more after the time-out, so a condition that holds
// once pending events are served counts even with a scale of 0.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// For tests: the factor for every wait and time-out; 1.0 is real time, 0.0 no waiting.
// Negative values count as 0.
void SetTimeScale(double scale);
double TimeScale();

// For tests: Now() returns this time (moved on only by Delay) until ClearFixedNow().
void SetFixedNow(const QDateTime& now);
void ClearFixedNow();

}  // namespace TimeService
