#pragma once
// Shows a prepared report page by page, as it will print; "Yazdır" prints it on the job's
// printer, "Kapat" closes.

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportResult.h"

#include <QDialog>

class QLabel;
class QPushButton;

class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(PreparedReport report, QString printerName, QWidget* parent = nullptr);

    QPushButton* btnPrint;
    QPushButton* btnClose;
    QLabel* lblStatus;
    // One picture per page, in order.
    QList<QLabel*> pages;

    // The outcome of the last "Yazdır"; success when nothing was printed yet.
    const ReportStatus& printStatus() const { return m_printStatus; }

private:
    void print();

    PreparedReport m_report;
    QString m_printerName;
    ReportStatus m_printStatus;
};
