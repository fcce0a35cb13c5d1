#pragma once
// Runs a print job (core/data/ReportJob.h) on this machine: the template beside the executable,
// the system's and the virtual printers, the preview window and the template editor.

#include "core/data/ReportJob.h"

#include <QString>

class QWidget;

// The template's path beside the executable: "Print/<templateFile>", letter case as on disk.
QString ReportTemplatePath(const QString& templateFile);

// Print: the report on the printer. Preview: the preview window (modal); success unless the
// user printed from it and that failed. Design: the template in the text editor (modal; a
// missing template starts from an empty one); success.
// A missing template is "<file> Dosya Print Klasöründe Bulunamadı.!".
ReportStatus RunReport(const ReportJob& job, QWidget* parent = nullptr);

// The till's report output: the printer list (AllPrinterNames) and RunReport over the parent.
class ReportOutput final : public IReportOutput {
public:
    explicit ReportOutput(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    QStringList printerNames() const override;
    ReportStatus run(const ReportJob& job) override;

private:
    QWidget* m_parent;
};
