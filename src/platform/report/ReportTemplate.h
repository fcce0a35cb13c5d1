#pragma once
// A report template as read from its file (the format is described in docs/report-templates.md):
// the page, and bands of items laid out in millimetres. Reading checks the syntax only; the
// names of data sets, fields and variables are checked against the data by the engine.

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportResult.h"
#include "platform/report/ReportText.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

struct ReportFont {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
};

enum class ReportItemKind { Text, Line, Rect, Barcode, Image };

struct ReportItem {
    ReportItemKind kind = ReportItemKind::Text;
    int line = 0;  // in the template file
    QRectF box;  // mm, from the band's top left corner
    ReportFont font;
    Qt::Alignment align = Qt::AlignLeft;
    bool wrap = false;  // TEXT: break long text into lines; the band grows
    bool collapse = false;  // TEXT: takes no room when its text is empty
    double pen = 0.2;  // LINE, RECT: mm
    bool dashed = false;  // LINE
    bool showText = false;  // BARCODE: the code written under the bars
    bool optional = false;  // IMAGE: nothing when the picture file is missing
    ReportText content;  // TEXT: the text; BARCODE: the code; IMAGE: the file name
};

enum class ReportBandKind { Header, Band, Footer, Detail, Group, PageHeader, PageFooter };

struct ReportBand {
    ReportBandKind kind = ReportBandKind::Band;
    int line = 0;
    QString dataSet;  // DETAIL: printed once per row of this set
    std::optional<ReportExpression> condition;  // IF: printed (or the row taken) only when true
    std::optional<ReportExpression> groupBy;  // GROUP: printed when this value changes
    double minHeight = 0;  // HEIGHT
    std::vector<ReportItem> items;
    std::vector<ReportBand> children;  // DETAIL: its GROUP and sub-DETAIL bands, in order
};

struct ReportPage {
    double width = 80;  // mm
    double height = 0;  // mm; 0 = "auto": one page as long as its content (receipt roll)
    QMarginsF margins {3, 3, 3, 3};
    ReportFont font;
    QString printer;  // the template's own printer when the job names none; "" = the system's default
};

struct ReportTemplate {
    QString name;  // the file name, for messages
    ReportPage page;
    std::optional<ReportBand> pageHeader;
    std::optional<ReportBand> pageFooter;
    std::vector<ReportBand> body;  // HEADER, BAND, DETAIL and FOOTER bands in file order

    // name is used in messages: "FIS.FR3 satır 12: ...".
    static ReportResult<ReportTemplate> parse(const QString& text, const QString& name);
    // Reads a template file (UTF-8; Windows-1254 tolerated).
    static ReportResult<ReportTemplate> load(const QString& path);

    // Whether any item or condition names the variable (PAGES needs a second pass).
    bool usesVariable(const QString& name) const;
};
