#include "OdbcTestDrivers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace OdbcTestDrivers {

namespace {

// Debian keeps ODBC drivers in /usr/lib/<architecture>/odbc.
QString driverLibrary(const QString& fileName)
{
    QStringList folders {QStringLiteral("/usr/lib/odbc"), QStringLiteral("/usr/lib64/odbc")};
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString& arch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << lib.filePath(arch + QStringLiteral("/odbc"));
    for (const QString& folder : folders) {
        const QFileInfo library(QDir(folder).filePath(fileName));
        if (library.exists())
            return library.absoluteFilePath();
    }
    return QString();
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

class Registration {
public:
    Registration()
    {
        writeFile(m_dir.filePath(QStringLiteral("odbcinst.ini")),
                  QStringLiteral("[ZentoriaSQLite3]\nDriver=%1\n\n[FreeTDS]\nDriver=%2\n")
                      .arg(SqliteDriverLibrary(), FreeTdsDriverLibrary()));
        writeFile(m_dir.filePath(QStringLiteral("odbc.ini")),
                  QStringLiteral("[%1]\nDriver=ZentoriaSQLite3\nTimeout=%2\n").arg(SqliteDsn).arg(SqliteBusyTimeoutMs));
        // The SQLite driver loads the ini-file library of unixODBC on every connect and unloads
        // it on disconnect, with the library's cache of the files still allocated: kept loaded
        // for the whole program, that cache stays the library's own instead of a leak report.
        dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
        qputenv("ODBCSYSINI", QFile::encodeName(m_dir.path()));
        qputenv("ODBCINI", QFile::encodeName(m_dir.filePath(QStringLiteral("odbc.ini"))));
    }

private:
    QTemporaryDir m_dir;
};

const Registration registration;

}  // namespace

QString SqliteDriverLibrary() { return driverLibrary(QStringLiteral("libsqlite3odbc.so")); }

QString FreeTdsDriverLibrary() { return driverLibrary(QStringLiteral("libtdsodbc.so")); }

}  // namespace OdbcTestDrivers
