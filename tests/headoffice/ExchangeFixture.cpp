#include "ExchangeFixture.h"

#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/system/untNetDir.h"
#include "platform/IniFile.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString CasesFolder()
{
    const QString source = qEnvironmentVariable("ZENTORIA_SOURCE_DIR");
    if (source.isEmpty())
        throw std::runtime_error("ZENTORIA_SOURCE_DIR must name the source tree");
    return QDir(source).filePath(QStringLiteral("tests/headoffice/cases"));
}

void CopyFolder(const QString& From, const QString& To)
{
    QDir().mkpath(To);
    QDirIterator it(From, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(To).filePath(QFileInfo(file).fileName());
        QFile::remove(target);
        if (!QFile::copy(file, target))
            throw std::runtime_error(("cannot copy " + file).toStdString());
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The shipped schema built once per process: every till starts from a copy of it, which spares
// each test the schema's many small transactions.
QString EmptyBranchDb()
{
    static const QTemporaryDir folder;
    static const QString file = [] {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("branch.db"));
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
        db::TDbConnection connection;
        connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + path);
        connection.open();
        connection.close();
        return path;
    }();
    return file;
}

}  // namespace

QByteArray Ansi(const char* Utf8) { return EncodeWindows1254(QString::fromUtf8(Utf8)).value(); }

void LayOutDefinitions(const QString& Folder, const QString& Case)
{
    QFile::copy(QString::fromLatin1(BranchDbDefinitionDir) + QStringLiteral("/schema.sql"),
                QDir(Folder).filePath(QStringLiteral("schema.sql")));
    CopyFolder(QString::fromLatin1(BranchDbDefinitionDir) + QStringLiteral("/procedures"),
               QDir(Folder).filePath(QStringLiteral("procedures")));
    if (!Case.isEmpty())
        CopyFolder(QDir(CasesFolder()).filePath(Case + QStringLiteral("/procedures")),
                   QDir(Folder).filePath(QStringLiteral("procedures")));
}

void ExchangeTest::OpenTill(const QString& Case)
{
    app = std::make_unique<TestAppFolder>();
    const QString definitions = m_definitions.path();
    LayOutDefinitions(definitions, Case);
    if (!QFile::copy(EmptyBranchDb(), app->databaseFile()))
        throw std::runtime_error("the empty branch database could not be copied");
    const QString ini = app->file(QStringLiteral("Zentoria.ini"));
    IniWrite(ini, "SETTINGS", "CONNSTR", app->connectionString());
    IniWrite(ini, "SETTINGS", "KASANO", "7");
    IniWrite(ini, "SETTINGS", "PATHHAREKET", share.path());
    db::SetSqliteDefinitionDir(definitions);
    dataModule = std::make_unique<TdmdPrj>();
    dataModule->connDB.setConnectionString(app->connectionString());
    dataModule->connDB.open();
    dmdPrj = dataModule.get();
    SetNetworkTestEnabled(false);
    SetErrorNotifier([this](const QString& Text) { alerts.append(Text); });
}

void ExchangeTest::TearDown()
{
    SetErrorNotifier({});
    dmdPrj = nullptr;
    dataModule.reset();
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    app.reset();
}

QByteArray ExchangeTest::Expected(const QString& Case, const QString& Name) const
{
    QFile file(QDir(CasesFolder()).filePath(Case + QStringLiteral("/expected/") + Name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("no expected file " + file.fileName()).toStdString());
    return file.readAll();
}

void ExchangeTest::SetIni(const QString& Section, const QString& Key, const QString& Value) const
{
    WriteIniValue(Section, Key, Value);
}

QString ExchangeTest::Ini(const QString& Section, const QString& Key) const { return ReadIniValue(Section, Key); }

void ExchangeTest::SetDbSetting(const QString& Name, const QString& Value) const
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("INSERT OR REPLACE INTO TBL_SETTINGS (NAME, VALUE) VALUES (@NAME, @VALUE)"));
    query.addParam(QStringLiteral("@NAME"), Name);
    query.addParam(QStringLiteral("@VALUE"), Value);
    query.execSQL();
}

QString ExchangeTest::Local(const QString& Name) const { return app->file(QStringLiteral("HAREKET/") + Name); }

QString ExchangeTest::Shared(const QString& Name) const { return QDir(share.path()).filePath(Name); }

QByteArray ExchangeTest::Bytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ExchangeTest::Exists(const QString& Path) { return QFileInfo::exists(Path); }

void ExchangeTest::Write(const QString& Path, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size())
        throw std::runtime_error(("cannot write " + Path).toStdString());
}

QStringList ExchangeTest::LocalFiles() const
{
    return QDir(app->file(QStringLiteral("HAREKET"))).entryList(QDir::Files, QDir::Name);
}
