#include "platform/report/VirtualPrinter.h"

#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/report/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString FolderName = QStringLiteral("VirtualPrinters");
const QString JournalName = QStringLiteral("journal.txt");

// A document name made safe as part of a file name.
QString fileStem(const QString& document)
{
    QString stem = document;
    stem.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\s])")), QStringLiteral("_"));
    return stem.isEmpty() ? QStringLiteral("belge") : stem;
}

// Numbers are written with six digits at least: the millionth job and those after it have
// seven, and must count, or each later job would take the same number and replace its file.
int nextNumber(const QDir& dir)
{
    static const QRegularExpression numbered(QStringLiteral(R"(^(\d{6,9})_)"));
    int highest = 0;
    for (const QString& name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = numbered.match(name);
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    }
    return highest + 1;
}

bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

bool appendLine(const QString& path, const QString& line)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write((line + u'\n').toUtf8()) >= 0;
}

}  // namespace

QString VirtualPrinter::folder() { return AppFile(FolderName); }

QStringList VirtualPrinter::names()
{
    return QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool VirtualPrinter::exists(const QString& name)
{
    for (const QString& n : names()) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

VirtualPrinter::VirtualPrinter(const QString& name)
    : m_name(name)
    , m_path(ResolvePath(folder(), name))
{
}

ReportResult<VirtualPrintJob> VirtualPrinter::print(const PreparedReport& report) const
{
    const QDir dir(m_path);
    if (!dir.exists())
        return ReportResult<VirtualPrintJob>::failure(QStringLiteral("\"%1\" yazıcısı bulunamadı").arg(m_name));
    VirtualPrintJob job;
    job.number = nextNumber(dir);
    const QString stem = QStringLiteral("%1_%2").arg(job.number, 6, 10, QChar(u'0')).arg(fileStem(report.name));
    job.pdfFile = dir.filePath(stem + QStringLiteral(".pdf"));
    job.textFile = dir.filePath(stem + QStringLiteral(".txt"));
    const ReportStatus pdf = ReportPainter::writePdf(report, job.pdfFile);
    if (!pdf.ok)
        return ReportResult<VirtualPrintJob>::failure(pdf.message);
    const QString journalLine
        = QStringList {Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       QStringLiteral("%1").arg(job.number, 6, 10, QChar(u'0')), report.name,
                       QStringLiteral("%1 sayfa").arg(report.pages.size()), QFileInfo(job.pdfFile).fileName()}
              .join(u'\t');
    if (!writeText(job.textFile, report.textDump()) || !appendLine(dir.filePath(JournalName), journalLine)) {
        QFile::remove(job.pdfFile);
        QFile::remove(job.textFile);
        return ReportResult<VirtualPrintJob>::failure(
            QStringLiteral("\"%1\" yazıcısının klasörüne yazılamadı").arg(m_name));
    }
    return ReportResult<VirtualPrintJob>::success(job);
}
