#pragma once
// Draws a prepared report with QPainter: on any paged device (a PDF writer, a printer), one
// device page per report page at that page's size, or one page into a picture for the preview.

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportResult.h"

#include <QIODevice>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

class ReportPainter {
public:
    // Draws the page from the painter's origin at the device's resolution.
    static void paintPage(QPainter& painter, const PreparedPage& page);
    // Sets each page's size (no margins) on the device and draws it.
    static ReportStatus paint(const PreparedReport& report, QPagedPaintDevice& device);
    static ReportStatus writePdf(const PreparedReport& report, QIODevice& device);
    static ReportStatus writePdf(const PreparedReport& report, const QString& fileName);
    // The page on white at the given resolution.
    static QImage pageImage(const PreparedPage& page, int dpi);
};
