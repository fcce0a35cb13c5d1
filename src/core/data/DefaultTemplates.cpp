#include "core/data/DefaultTemplates.h"

#include "platform/AppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString ResourceFolder = QStringLiteral(":/print");

}  // namespace

QStringList DefaultTemplateNames()
{
    return QDir(ResourceFolder).entryList({QStringLiteral("*.FR3")}, QDir::Files, QDir::Name);
}

QByteArray DefaultTemplate(const QString& name)
{
    QFile file(ResourceFolder + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ReportResult<QStringList> InstallDefaultTemplates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return ReportResult<QStringList>::failure(QStringLiteral("%1 klasörü oluşturulamadı").arg(folder));
    QStringList copied;
    for (const QString& name : DefaultTemplateNames()) {
        const QString target = ResolvePath(folder, name);
        if (QFileInfo::exists(target))
            continue;
        QFile file(target);
        const QByteArray text = DefaultTemplate(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text) != text.size()) {
            file.remove();
            return ReportResult<QStringList>::failure(
                QStringLiteral("%1 yazılamadı: %2").arg(target, file.errorString()));
        }
        copied << name;
    }
    return ReportResult<QStringList>::success(copied);
}
