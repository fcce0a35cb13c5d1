#pragma once
// Where the sales form and the customer screen go on the till's monitors. Monitors are given
// in the system's order (monitor 0 first).

#include <QList>
#include <QRect>

#include <optional>

struct TMonitor {
    QRect Geometry;
    bool Primary = false;
};

// Every show: at left 0, top 0, the size of monitor 0 when it is the only one or the primary
// one, else the size of monitor 1. Empty without monitors.
QRect SalesFormRect(const QList<TMonitor>& Monitors);

// The first show with two or more monitors: of monitors 0 and 1, the one whose left edge is 0
// takes the sales form and the other the customer screen (a side without such a monitor is
// left unset). With one monitor there is no customer screen.
struct TFirstShowPlacement {
    std::optional<QRect> SalesForm;
    std::optional<QRect> CustomerScreen;
};
TFirstShowPlacement FirstShowPlacement(const QList<TMonitor>& Monitors);
