#include "core/data/untDemoData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFile>

namespace {

QString readDemoFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::EDatabaseError(QStringLiteral("Demo verisi okunamadı: %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

}  // namespace

void LoadDemoData(db::TDbConnection& connection)
{
    const QDir dir(QString::fromLatin1(BranchDbDefinitionDir) + "/demo");
    const QStringList files = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    db::TTransaction transaction(connection);
    for (const QString& name : files)
        connection.executeScript(readDemoFile(dir.filePath(name)));
    transaction.commit();
}
