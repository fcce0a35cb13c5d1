#include "core/dialogs/ReportPreviewDialog.h"

#include "core/widgets/ReportPrinter.h"
#include "platform/report/ReportPainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int PreviewDpi = 110;

}  // namespace

ReportPreviewDialog::ReportPreviewDialog(PreparedReport report, QString printerName, QWidget* parent)
    : QDialog(parent)
    , m_report(std::move(report))
    , m_printerName(std::move(printerName))
{
    setWindowTitle(QStringLiteral("Önizleme - %1").arg(m_report.name));
    resize(900, 800);

    auto* sheet = new QWidget;
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setSpacing(16);
    for (const PreparedPage& page : m_report.pages) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(ReportPainter::pageImage(page, PreviewDpi)));
        label->setFrameShape(QFrame::Box);
        sheetLayout->addWidget(label, 0, Qt::AlignHCenter);
        pages << label;
    }
    sheetLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(sheet);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    lblStatus = new QLabel(QStringLiteral("%1 sayfa").arg(m_report.pages.size()), this);
    btnPrint = new QPushButton(QStringLiteral("Yazdır"), this);
    btnClose = new QPushButton(QStringLiteral("Kapat"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    connect(btnPrint, &QPushButton::clicked, this, &ReportPreviewDialog::print);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportPreviewDialog::print()
{
    m_printStatus = PrintReport(m_report, m_printerName, false, this);
    lblStatus->setText(m_printStatus.ok ? QStringLiteral("Yazdırıldı") : m_printStatus.message);
    if (m_printStatus.ok)
        accept();
}
