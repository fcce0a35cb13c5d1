#pragma once
// The template of a document in a plain text editor (the format is in docs/report-templates.md).
// "Kontrol Et" reads the text and fills it with the job's data sets, showing the first fault
// with its line; "Kaydet" writes the file only when the text reads as a template, so a slip in
// the editor never leaves the till with a document it cannot print.

#include "platform/report/ReportEngine.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ReportDesignDialog : public QDialog {
    Q_OBJECT
public:
    // data and environment are what the job would print with (design opens the sets without a
    // document, so they usually have no rows); both must outlive the dialog.
    ReportDesignDialog(QString templatePath, const ReportDataSets& data, const ReportEnvironment& environment,
                       QWidget* parent = nullptr);

    QPlainTextEdit* edtTemplate;
    QLabel* lblStatus;
    QPushButton* btnCheck;
    QPushButton* btnSave;
    QPushButton* btnClose;

    // Reads and fills the text in the editor; the status line shows the outcome.
    ReportStatus check();
    // Checks, then writes the file; on success the dialog closes as accepted.
    ReportStatus save();

private:
    void showStatus(const ReportStatus& status, const QString& success);

    QString m_path;
    const ReportDataSets& m_data;
    const ReportEnvironment& m_environment;
};
