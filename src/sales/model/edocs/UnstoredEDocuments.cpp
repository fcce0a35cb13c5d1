#include "sales/model/edocs/UnstoredEDocuments.h"

#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

bool IsStored(db::TDbConnection& Connection, const QString& Number)
{
    db::TQuery query(Connection);
    query.setSQL(QStringLiteral("SELECT COUNT(*) AS ADET FROM TBL_POS_FIS_MAIN WHERE EFATURAKODU = @EFATURAKODU"));
    query.addParam("@EFATURAKODU", Number);
    query.open();
    return query.fieldByName("ADET").asInteger() > 0;
}

// A free name in Folder for the file: its own, or with the time of the move before ".xml".
QString FreeTarget(const QDir& Folder, const QFileInfo& File)
{
    const QString own = Folder.filePath(File.fileName());
    if (!QFileInfo::exists(own))
        return own;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    return Folder.filePath(File.completeBaseName() + u'_' + stamp + u'.' + File.suffix());
}

UnstoredEDocument SetAside(const QFileInfo& File)
{
    UnstoredEDocument moved {File.fileName(), QString(), QString()};
    const QString folder = AppFile(QString::fromLatin1(UnstoredEDocumentFolder));
    if (!QDir().mkpath(folder)) {
        moved.Error = QStringLiteral("Klasör oluşturulamadı: ") + folder;
        return moved;
    }
    const QString target = FreeTarget(QDir(folder), File);
    if (!QFile::rename(File.absoluteFilePath(), target)) {
        moved.Error = QStringLiteral("Taşınamadı: ") + target;
        return moved;
    }
    moved.MovedTo = target;
    return moved;
}

void Log(const UnstoredEDocument& Moved)
{
    const QString text = Moved.Error.isEmpty()
        ? QStringLiteral("Kaydı olmayan e-belge dosyası %1 klasörüne taşındı: %2")
              .arg(UnstoredEDocumentFolder, Moved.Name)
        : QStringLiteral("Kaydı olmayan e-belge dosyası taşınamadı: %1 (%2)").arg(Moved.Name, Moved.Error);
    try {
        AppendProgramLog(text);
    } catch (const std::exception&) {
        qWarning("%s", qPrintable(text));
    }
}

}  // namespace

QList<UnstoredEDocument> SetAsideUnstoredEDocuments(db::TDbConnection& Connection)
{
    const QFileInfoList files
        = QDir(AppFile(QStringLiteral("XML"))).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QList<QFileInfo> unstored;
    for (const QFileInfo& file : files) {
        if (!IsStored(Connection, file.completeBaseName()))
            unstored << file;
    }
    QList<UnstoredEDocument> moved;
    for (const QFileInfo& file : unstored) {
        moved << SetAside(file);
        Log(moved.last());
    }
    return moved;
}
