#pragma once
// Text measured the same way whatever the report is printed on: fonts without hinting, at a
// fixed reference resolution, in millimetres. The layout is made once with these measures and
// then drawn on the PDF, the printer or the preview unchanged.

#include "platform/report/ReportTemplate.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

class ReportTextMeasure {
public:
    ReportTextMeasure();

    // The font to draw with, on any device.
    static QFont font(const ReportFont& spec);

    double width(const QString& text, const ReportFont& spec);
    double lineHeight(const ReportFont& spec);
    // The lines of the text in a box of the given width: at the text's own line breaks, and with
    // wrap also at word boundaries (inside a word only when the word alone is too wide).
    QStringList lines(const QString& text, const ReportFont& spec, double widthMm, bool wrap);

private:
    struct Measured {
        QFont font;
        double pxPerMm;
        double lineHeightMm;
    };
    const Measured& measured(const ReportFont& spec);

    QImage m_reference;
    QHash<QString, Measured> m_cache;
};
