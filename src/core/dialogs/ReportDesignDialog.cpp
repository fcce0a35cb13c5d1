#include "core/dialogs/ReportDesignDialog.h"

#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// What a new template starts from: the first line every template needs and a roll page.
const char* const NewTemplate = "REPORT 1\nPAGE width=80 height=auto margin=4\n\nHEADER\nEND\n";

QString readTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(NewTemplate);
    return DecodeUtf8OrWindows1254(file.readAll());
}

}  // namespace

ReportDesignDialog::ReportDesignDialog(QString templatePath, const ReportDataSets& data,
                                       const ReportEnvironment& environment, QWidget* parent)
    : QDialog(parent)
    , m_path(std::move(templatePath))
    , m_data(data)
    , m_environment(environment)
{
    setWindowTitle(QStringLiteral("Tasarım - %1").arg(QFileInfo(m_path).fileName()));
    resize(1000, 800);

    edtTemplate = new QPlainTextEdit(readTemplate(m_path), this);
    edtTemplate->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edtTemplate->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnCheck = new QPushButton(QStringLiteral("Kontrol Et"), this);
    btnSave = new QPushButton(QStringLiteral("Kaydet"), this);
    btnClose = new QPushButton(QStringLiteral("Kapat"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(btnCheck);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtTemplate, 1);
    layout->addLayout(buttons);

    connect(btnCheck, &QPushButton::clicked, this, &ReportDesignDialog::check);
    connect(btnSave, &QPushButton::clicked, this, &ReportDesignDialog::save);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

ReportStatus ReportDesignDialog::check()
{
    const auto parsed = ReportTemplate::parse(edtTemplate->toPlainText(), QFileInfo(m_path).fileName());
    ReportStatus status = parsed.status();
    if (status.ok)
        status = ReportEngine::prepare(parsed.value(), m_data, m_environment).status();
    showStatus(status, QStringLiteral("Şablon geçerli"));
    return status;
}

ReportStatus ReportDesignDialog::save()
{
    ReportStatus status = check();
    if (status.ok) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(edtTemplate->toPlainText().toUtf8()) < 0 || !file.commit())
            status = ReportStatus::failure(QStringLiteral("%1 yazılamadı: %2").arg(m_path, file.errorString()));
    }
    showStatus(status, QStringLiteral("Kaydedildi"));
    if (status.ok)
        accept();
    return status;
}

void ReportDesignDialog::showStatus(const ReportStatus& status, const QString& success)
{
    lblStatus->setText(status.ok ? success : status.message);
    lblStatus->setStyleSheet(status.ok ? QStringLiteral("color: darkgreen;") : QStringLiteral("color: darkred;"));
}
