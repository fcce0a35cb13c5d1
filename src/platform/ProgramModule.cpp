#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

}  // namespace

QFunctionPointer ProgramModuleEntry(const QString& fileName, const char* symbol, QString& problem)
{
    QLibrary library;
    for (const QString& folder : {programFolder(), QStringLiteral(ZENTORIA_MODULE_DIR)}) {
        library.setFileName(QDir(folder).filePath(fileName));
        if (QFileInfo::exists(library.fileName()))
            break;
    }
    const QFunctionPointer entry = library.resolve(symbol);
    if (!entry)
        problem = QStringLiteral("The program's module %1 is not available: %2").arg(fileName, library.errorString());
    return entry;
}
