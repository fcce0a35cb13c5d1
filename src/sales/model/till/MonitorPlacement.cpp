/*
 * Chooses the sales form's rectangle, and on a first show with two monitors splits the form and
 * the customer screen between monitors 0 and 1 by their left edges.
 */
#include "sales/model/till/MonitorPlacement.h"

QRect SalesFormRect(const QList<TMonitor>& Monitors)
{
    if (Monitors.isEmpty())
        return {};
    // A monitor 0 that is not primary yields monitor 1's size.
    const bool first = Monitors.size() == 1 || Monitors.at(0).Primary;
    return QRect(QPoint(0, 0), Monitors.at(first ? 0 : 1).Geometry.size());
}

TFirstShowPlacement FirstShowPlacement(const QList<TMonitor>& Monitors)
{
    TFirstShowPlacement placement;
    if (Monitors.size() < 2)
        return placement;
    for (int i = 0; i < 2; ++i) {
        const QRect& screen = Monitors.at(i).Geometry;
        const QRect full(screen.left(), 0, screen.width(), screen.height());
        // Top is forced to 0; when both monitors start at left 0, monitor 1 takes the form and the
        // customer screen stays unset.
        if (screen.left() == 0)
            placement.SalesForm = full;
        else
            placement.CustomerScreen = full;
    }
    return placement;
}
