#pragma once
// A report laid out and ready to draw: pages in millimetres with every text, line, bar code and
// picture in place. Drawn unchanged on a PDF, a printer or the preview; its text dump is what
// tests and printer-less tills read.

#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

struct PreparedText {
    QRectF rect;  // one line of text
    QString text;
    ReportFont font;
    Qt::Alignment align;
};

struct PreparedLine {
    QLineF line;
    double pen;
    bool dashed;
};

struct PreparedRect {
    QRectF rect;
    double pen;
};

struct PreparedBarcode {
    QRectF rect;
    std::vector<int> widths;  // bar, space, bar, … in modules
    QString text;
    bool showText;
    ReportFont font;
};

struct PreparedImage {
    QRectF rect;
    QImage image;
    Qt::Alignment align;
};

using PreparedItem = std::variant<PreparedText, PreparedLine, PreparedRect, PreparedBarcode, PreparedImage>;

struct PreparedPage {
    QSizeF size;  // mm
    std::vector<PreparedItem> items;
};

struct PreparedReport {
    QString name;
    QString printer;  // the template's own printer (PAGE printer=…); "" when it names none
    std::vector<PreparedPage> pages;
    // Texts wider than their box on one line (items without wrap): "satır 12: ..." each.
    QStringList overflows;

    // The report as plain text: every text at about its place on a grid of 1,5 mm columns,
    // lines as dashes, bar codes as their code; pages separated by a "--- sayfa n ---" line.
    QString textDump() const;
};
