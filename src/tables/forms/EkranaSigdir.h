#pragma once
// Sizing a window of the tables subsystem on the till's screen: at least the size it asks for
// and as large as its contents want, never larger than the screen, centred on it.

#include <QSize>

class QWidget;

void EkranaSigdir(QWidget& Pencere, QSize Istenen);
