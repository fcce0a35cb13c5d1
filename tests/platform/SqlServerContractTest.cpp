// What tools/check_sqlserver finds on a branch's SQL Server before the tills go live: the
// comparison of the procedure contract with a catalogue the TDS peer answers as a server would,
// gaps planted; and, when ZENTORIA_SQLSERVER names a server, the checks themselves.
#include "SqlServerContract.h"
#include "TSqlStatementSource.h"

#include "OdbcTestDrivers.h"
#include "TdsPeer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using CatalogueType = TdsPeer::ColumnType;

void WriteProcedure(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile file(dir.filePath(name + QStringLiteral(".sql")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class SqlServerContract : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(OdbcTestDrivers::FreeTdsDriverLibrary().isEmpty())
            << "FreeTDS is not installed (scripts/install-deps)";
        connection.setConnectionString(
            peer.connectionString(QStringLiteral("Initial Catalog=SUBE;User ID=kasa;Password=x")));
        connection.open();
    }

    TdsPeer peer;
    db::TDbConnection connection;
};

// A contract of four procedures against a server that lacks one of them, one parameter of
// another and has a third's parameter in a type that cannot take the till's value.
TEST_F(SqlServerContract, EveryGapIsOneLine)
{
    QTemporaryDir dir;
    WriteProcedure(dir, QStringLiteral("SP_FIS_INSERT"),
                   "-- Stores a receipt.\n-- @KASANO INTEGER = 0\n-- @ADI TEXT\n-- @TUTAR MONEY = 0\n"
                   "-- @TARIH DATETIME\n-- @ISEFATURA BIT = 0\n-- @ORAN FLOAT\nINSERT INTO T VALUES (@KASANO);\n");
    WriteProcedure(dir, QStringLiteral("SP_FIS_UPDATE"), "-- @ID INTEGER\n-- @ACIKLAMA TEXT\nUPDATE T SET A = 1;\n");
    WriteProcedure(dir, QStringLiteral("SP_FIS_LIST"), "SELECT 1;\n");
    WriteProcedure(dir, QStringLiteral("SP_ODEME_INSERT"), "-- @TUTAR MONEY\n-- @TIP INTEGER\nSELECT @TUTAR;\n");
    const std::vector<ContractProcedure> contract = ReadProcedureContract(dir.path());
    ASSERT_EQ(contract.size(), 4u);

    const auto row = [](const char* procedure, const char* parameter, const char* type) {
        return std::vector<QVariant> {QString::fromLatin1(procedure),
                                      parameter ? QVariant(QString::fromLatin1(parameter)) : QVariant(),
                                      type ? QVariant(QString::fromLatin1(type)) : QVariant()};
    };
    peer.queueReply({{{{"PROCEDURE", CatalogueType::NVarChar},
                       {"PARAMETER", CatalogueType::NVarChar},
                       {"TYPE", CatalogueType::NVarChar}},
                      {row("SP_FIS_INSERT", "@KASANO", "int"), row("SP_FIS_INSERT", "@ADI", "nvarchar"),
                       row("SP_FIS_INSERT", "@TUTAR", "money"), row("SP_FIS_INSERT", "@TARIH", "datetime"),
                       row("SP_FIS_INSERT", "@ISEFATURA", "bit"), row("SP_FIS_INSERT", "@ORAN", "float"),
                       row("sp_fis_update", "@id", "int"), row("SP_ODEME_INSERT", "@TUTAR", "varchar"),
                       row("SP_ODEME_INSERT", "@TIP", "smallint"), row("SP_SERVER_ONLY", nullptr, nullptr)}}});
    const db::TRecordSet catalogue = ReadServerCatalogue(connection);
    ASSERT_FALSE(peer.requests().empty());
    EXPECT_EQ(peer.requests().back().text, QString::fromLatin1(ServerCatalogueSql));

    EXPECT_EQ(ContractGaps(contract, catalogue),
              QStringList({QStringLiteral("SP_FIS_LIST: the procedure is missing"),
                           QStringLiteral("SP_FIS_UPDATE: the parameter @ACIKLAMA is missing"),
                           QStringLiteral("SP_ODEME_INSERT: @TUTAR is varchar on the server, the till binds MONEY")}));
}

// The contract is the shipped procedures' headers.
TEST_F(SqlServerContract, IsReadFromTheShippedProcedures)
{
    const std::vector<ContractProcedure> contract
        = ReadProcedureContract(qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + QStringLiteral("/db/sqlite/procedures"));
    EXPECT_GT(contract.size(), 200u);
    const auto fis = std::find_if(contract.begin(), contract.end(),
                                  [](const ContractProcedure& p) { return p.name == u"SP_POS_FIS_MAIN_INSERT"; });
    ASSERT_NE(fis, contract.end());
    ASSERT_GE(fis->parameters.size(), 2u);
    EXPECT_EQ(fis->parameters[0].name, QStringLiteral("@KASANO"));
    EXPECT_EQ(fis->parameters[0].type, QStringLiteral("INTEGER"));
    EXPECT_EQ(fis->parameters[1].name, QStringLiteral("@BELGEKODU"));
    EXPECT_EQ(fis->parameters[1].type, QStringLiteral("TEXT"));

    // and the declarations of those written in C++, which the server has as procedures too
    const std::vector<ContractProcedure> native
        = ReadNativeContract(qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + QStringLiteral("/src"));
    const auto import = std::find_if(native.begin(), native.end(),
                                     [](const ContractProcedure& p) { return p.name == u"SP_POS_IMPORT_FILE"; });
    ASSERT_NE(import, native.end());
    ASSERT_EQ(import->parameters.size(), 2u);
    EXPECT_EQ(import->parameters[0].name, QStringLiteral("@FILENAME"));
    EXPECT_EQ(import->parameters[1].type, QStringLiteral("INTEGER"));
}

// A statement is compiled by the server's describer with each of its parameters declared, and
// the server's refusal is the answer.
TEST_F(SqlServerContract, StatementIsCompiledWithItsParametersDeclared)
{
    const QString statement = QStringLiteral("SELECT TOP (@ADET) ID FROM T WHERE KOD = :KOD AND ID > @ADET");
    EXPECT_EQ(CompileOnServer(connection, statement), QString());
    const std::vector<TdsPeer::Request> requests = peer.requests();
    ASSERT_FALSE(requests.empty());
    QStringList values;
    for (const TdsPeer::Param& param : requests.back().params)
        values << param.value;
    EXPECT_TRUE(values.filter(QStringLiteral("sp_describe_first_result_set")).size() == 1)
        << values.join(u'|').toStdString();
    EXPECT_TRUE(values.contains(QStringLiteral("SELECT TOP (@ADET) ID FROM T WHERE KOD = @KOD AND ID > @ADET")))
        << values.join(u'|').toStdString();
    EXPECT_TRUE(values.contains(QStringLiteral("@ADET nvarchar(4000), @KOD nvarchar(4000)")))
        << values.join(u'|').toStdString();

    peer.setAnswer(TdsPeer::Answer::HangUp);
    EXPECT_FALSE(CompileOnServer(connection, statement).isEmpty());
}

// A database whose collation is not of Turkish's code page is one line, named by its role.
TEST_F(SqlServerContract, ACollationOutsideTurkishsCodePageIsAGap)
{
    const std::vector<TdsPeer::Column> columns {{"COLLATION", CatalogueType::NVarChar},
                                                {"CODEPAGE", CatalogueType::Int}};
    peer.queueReply({{columns, {{QStringLiteral("Turkish_CI_AS"), 1254}}}});
    EXPECT_EQ(NonTurkishCollations(connection, QStringLiteral("branch database")), QStringList());
    peer.queueReply({{columns, {{QStringLiteral("Latin1_General_CI_AS"), 1252}}}});
    EXPECT_EQ(NonTurkishCollations(connection, QStringLiteral("head-office database")),
              QStringList {QStringLiteral("head-office database: the collation Latin1_General_CI_AS cannot hold "
                                          "Turkish letters bound as varchar; use Turkish_CI_AS")});
}

// The checks on a real server (tools/check_sqlserver): every gap is printed, one line each.
class SqlServerCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("ZENTORIA_SQLSERVER").isEmpty())
            GTEST_SKIP() << "no SQL Server named in ZENTORIA_SQLSERVER (see tools/check_sqlserver)";
        connection.setConnectionString(qEnvironmentVariable("ZENTORIA_SQLSERVER"));
        connection.open();
    }

    static void Report(const QStringList& gaps)
    {
        for (const QString& gap : gaps)
            std::cout << gap.toStdString() << '\n';
        EXPECT_TRUE(gaps.isEmpty()) << gaps.size() << " gap(s), listed above";
    }

    db::TDbConnection connection;
};

TEST_F(SqlServerCheck, HoldsEveryProcedureTheTillCalls)
{
    const QString source = qEnvironmentVariable("ZENTORIA_SOURCE_DIR");
    std::vector<ContractProcedure> contract = ReadProcedureContract(source + QStringLiteral("/db/sqlite/procedures"));
    for (ContractProcedure& native : ReadNativeContract(source + QStringLiteral("/src")))
        contract.push_back(std::move(native));
    Report(ContractGaps(contract, ReadServerCatalogue(connection)));
}

TEST_F(SqlServerCheck, CompilesEveryTextStatement)
{
    QStringList gaps;
    for (const FoundStatement& s :
         CollectStatements(qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + QStringLiteral("/src")).statements) {
        const QString refusal = CompileOnServer(connection, s.text);
        if (!refusal.isEmpty())
            gaps << s.where + QStringLiteral(": ") + refusal;
    }
    Report(gaps);
}

// Text goes to the server as varchar: both databases need a collation of Turkish's code page.
// The head office is checked when ZENTORIA_SQLSERVER_HEADOFFICE names it.
TEST_F(SqlServerCheck, CollationsHoldTurkishText)
{
    QStringList gaps = NonTurkishCollations(connection, QStringLiteral("branch database"));
    const QString headOffice = qEnvironmentVariable("ZENTORIA_SQLSERVER_HEADOFFICE");
    if (headOffice.isEmpty()) {
        std::cout << "head-office database not checked: ZENTORIA_SQLSERVER_HEADOFFICE names none\n";
    } else {
        db::TDbConnection merkez;
        merkez.setConnectionString(headOffice);
        merkez.open();
        gaps << NonTurkishCollations(merkez, QStringLiteral("head-office database"));
    }
    Report(gaps);
}

}  // namespace
