// What the till says when a connection string fails: the kind of failure and the file or server,
// never the string, the user or the password.

#include "fixtures/AppFolderFixture.h"

#include "core/data/ConnectionFailure.h"
#include "core/data/untDataModule.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

// The failure the database layer reports for the string, described; nullopt when it opens.
std::optional<QString> describeOpening(const QString& connectionString)
{
    db::TDbConnection connection;
    connection.setConnectionTimeout(3);
    try {
        connection.setConnectionString(connectionString);
        connection.open();
        return std::nullopt;
    } catch (const db::EDatabaseError& e) {
        return DescribeConnectionFailure(connectionString, e.message());
    }
}

class ConnectionFailure : public ::testing::Test {
protected:
    void SetUp() override { db::SetSqliteDefinitionDir(BranchDbDefinitionDir); }
    QString sqlite(const QString& name) const { return "Provider=SQLite;Data Source=" + app.file(name); }
    TestAppFolder app;
};

TEST_F(ConnectionFailure, DatabaseFilesAreToldApartByWhatIsWrongWithThem)
{
    QFile junk(app.file("fis.txt"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("FISNO;TUTAR\n1;12,50\n2;7,00\n");
    junk.close();
    ASSERT_TRUE(QDir(app.path()).mkdir("veri.db"));

    EXPECT_EQ(describeOpening(sqlite("yok/sube.db")),
              "Veri tabanı dosyası bulunamadı: " + app.file("yok/sube.db") + " (klasör yok)");
    EXPECT_EQ(describeOpening(sqlite("fis.txt")), app.file("fis.txt") + " bir veri tabanı dosyası değil");
    EXPECT_EQ(describeOpening(sqlite("veri.db")),
              "Veri tabanı dosyası bulunamadı: " + app.file("veri.db") + " bir klasör");
    EXPECT_EQ(describeOpening(sqlite("yeni.db")), std::nullopt) << "a new file in an existing folder is created";
}

TEST_F(ConnectionFailure, AnUnusableSettingIsSaidToBeOne)
{
    for (const char* wrong :
         {"Provider=Yok;Data Source=x", "Provider=SQLOLEDB.1;Data Source=x;Password='Gizli", "Provider=SQLite"})
        EXPECT_EQ(describeOpening(wrong),
                  "Bağlantı ayarı eksik ya da hatalı: sağlayıcıyı ve veri tabanını kontrol ediniz")
            << wrong;
    EXPECT_EQ(DescribeConnectionFailure("", "The connection string names no data source."), "Bağlantı ayarı boş");
}

TEST_F(ConnectionFailure, AServerThatDoesNotAnswerIsUnreachable)
{
    // Nothing listens on port 1 of this machine.
    EXPECT_EQ(describeOpening(
                  "Provider=SQLOLEDB.1;Data Source=127.0.0.1,1;Initial Catalog=QARVO;User ID=sa;Password=Gizli123"),
              "Sunucuya ulaşılamadı: 127.0.0.1,1");
}

// The server's own answers, as FreeTDS passes them on.
struct ServerCase {
    const char* name;
    const char* connectionString;
    const char* engineMessage;
    const char* told;
};
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.name; }

const ServerCase serverCases[] = {
    {"LoginRefused",
     "Provider=SQLOLEDB.1;Data Source=KASA-SRV\\SQLEXPRESS;Initial Catalog=QARVO;User ID=kasa;Password=Gizli123",
     "[FreeTDS][SQL Server]Login failed for user 'kasa'. [FreeTDS][SQL Server]Unable to connect to data source QODBC: "
     "Unable to "
     "connect (connecting to KASA-SRV\\SQLEXPRESS)",
     "Sunucu girişi reddetti: kullanıcı adı ya da şifre yanlış (KASA-SRV\\SQLEXPRESS)"},
    {"DatabaseMissing",
     "Provider=SQLOLEDB.1;Data Source=10.0.0.5,1433;Initial Catalog=QARVO2;User ID=sa;Password=Gizli123",
     "[FreeTDS][SQL Server]Cannot open database \"QARVO2\" requested by the login. The login failed. [FreeTDS][SQL "
     "Server]Login "
     "failed for user 'sa'. QODBC: Unable to connect (connecting to 10.0.0.5,1433)",
     "Sunucuda 'QARVO2' veri tabanı bulunamadı ya da kullanıcının erişimi yok (10.0.0.5,1433)"},
    {"UnknownHost", "Provider=SQLOLEDB.1;Data Source=KASA-YOK;Initial Catalog=QARVO;User ID=sa;Password=Gizli123",
     "[FreeTDS][SQL Server]Unable to connect to data source [FreeTDS][SQL Server]Unknown host machine name. QODBC: "
     "Unable to "
     "connect (connecting to KASA-YOK)",
     "Sunucuya ulaşılamadı: KASA-YOK"},
    {"TimedOut", "Provider=SQLOLEDB.1;Data Source=10.0.0.9;Initial Catalog=QARVO;User ID=sa;Password=Gizli123",
     "[FreeTDS][SQL Server]Login timeout expired QODBC: Unable to connect (connecting to 10.0.0.9)",
     "Sunucuya ulaşılamadı: 10.0.0.9"},
    {"NoDriver", "Provider=SQLOLEDB.1;Data Source=10.0.0.9;Initial Catalog=QARVO;User ID=sa;Password=Gizli123",
     "The ODBC driver of Qt (QODBC) is not available. (connecting to 10.0.0.9)",
     "SQL Server sürücüsü (ODBC/FreeTDS) kurulu değil"},
    {"WindowsLogin", "Provider=SQLOLEDB.1;Data Source=10.0.0.9;Initial Catalog=QARVO;Integrated Security=SSPI",
     "Integrated (Windows) security is not supported on this system; give a User ID and Password.",
     "Windows oturumu ile giriş bu sistemde yapılamaz: kullanıcı adı ve şifre giriniz"},
    {"SomethingElseKeepsTheServersWordsWithoutThePassword",
     "Provider=SQLOLEDB.1;Data Source=10.0.0.9;Initial Catalog=QARVO;User ID=sa;Password=Gizli123",
     "[FreeTDS][SQL Server]Password Gizli123 has expired",
     "Sunucuya bağlanılamadı: 10.0.0.9 ([FreeTDS][SQL Server]Password *** has expired)"},
};

class ServerAnswers : public ::testing::TestWithParam<ServerCase> { };

TEST_P(ServerAnswers, AreToldInTheTillsWordsWithoutSecrets)
{
    const ServerCase& c = GetParam();
    const QString told = DescribeConnectionFailure(c.connectionString, c.engineMessage);
    EXPECT_EQ(told, QString::fromUtf8(c.told));
    EXPECT_FALSE(told.contains("Gizli123"));
    EXPECT_FALSE(told.contains("User ID", Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Connection, ServerAnswers, ::testing::ValuesIn(serverCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
