#include "core/data/ConnectionFailure.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <initializer_list>

namespace {

const QByteArray SqliteHeader("SQLite format 3\0", 16);

bool mentions(const QString& message, std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases) {
        if (message.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A file that has content and does not begin like an SQLite database.
bool isForeignFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return false;
    return f.read(SqliteHeader.size()) != SqliteHeader;
}

// The engine's own words, with anything of the string that could be secret taken out.
QString engineWords(const QString& message, const QString& connectionString, const db::ConnectionInfo& info)
{
    QString words = message;
    words.replace(connectionString, QStringLiteral("***"));
    if (!info.password.isEmpty())
        words.replace(info.password, QStringLiteral("***"));
    return words.simplified();
}

QString describeFile(const QString& message, const QString& connectionString, const db::ConnectionInfo& info)
{
    const QString file = QDir::toNativeSeparators(info.dataSource);
    const QFileInfo where(info.dataSource);
    if (!where.absoluteDir().exists())
        return QStringLiteral("Veri tabanı dosyası bulunamadı: %1 (klasör yok)").arg(file);
    if (where.isDir())
        return QStringLiteral("Veri tabanı dosyası bulunamadı: %1 bir klasör").arg(file);
    if (isForeignFile(info.dataSource))
        return QStringLiteral("%1 bir veri tabanı dosyası değil").arg(file);
    if (mentions(message, {"read-only", "readonly"}))
        return QStringLiteral("Veri tabanı dosyasına yazılamıyor: %1").arg(file);
    return QStringLiteral("Veri tabanı dosyası açılamadı: %1 (%2)")
        .arg(file, engineWords(message, connectionString, info));
}

QString describeServer(const QString& message, const QString& connectionString, const db::ConnectionInfo& info)
{
    const QString server = info.dataSource;
    if (info.integratedSecurity)
        return QStringLiteral("Windows oturumu ile giriş bu sistemde yapılamaz: kullanıcı adı ve şifre giriniz");
    if (mentions(message, {"QODBC) is not available", "Can't open lib", "Data source name not found"}))
        return QStringLiteral("SQL Server sürücüsü (ODBC/FreeTDS) kurulu değil");
    // SQL Server refuses a missing database with a failed login too: the database comes first.
    if (mentions(message, {"Cannot open database", "4060"}))
        return QStringLiteral("Sunucuda '%1' veri tabanı bulunamadı ya da kullanıcının erişimi yok (%2)")
            .arg(info.initialCatalog, server);
    if (mentions(message, {"Login failed", "28000", "18456"}))
        return QStringLiteral("Sunucu girişi reddetti: kullanıcı adı ya da şifre yanlış (%1)").arg(server);
    if (mentions(message,
                 {"Unable to connect", "unavailable or does not exist", "Unknown host", "Connection refused",
                  "timeout expired", "timed out", "08001", "HYT00", "08S01"}))
        return QStringLiteral("Sunucuya ulaşılamadı: %1").arg(server);
    return QStringLiteral("Sunucuya bağlanılamadı: %1 (%2)").arg(server, engineWords(message, connectionString, info));
}

}  // namespace

QString DescribeConnectionFailure(const QString& ConnectionString, const QString& EngineMessage)
{
    if (ConnectionString.trimmed().isEmpty())
        return QStringLiteral("Bağlantı ayarı boş");
    db::ConnectionInfo info;
    try {
        info = db::ParseConnectionString(ConnectionString);
    } catch (const db::EDatabaseError&) {
        return QStringLiteral("Bağlantı ayarı eksik ya da hatalı: sağlayıcıyı ve veri tabanını kontrol ediniz");
    }
    return info.kind == db::BackendKind::Sqlite ? describeFile(EngineMessage, ConnectionString, info)
                                                : describeServer(EngineMessage, ConnectionString, info);
}
