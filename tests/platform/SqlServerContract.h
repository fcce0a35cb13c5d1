#pragma once
// What a branch's SQL Server must hold for the till: every procedure of the embedded database
// with every parameter its header declares ("-- @NAME TYPE" in db/sqlite/procedures/<NAME>.sql,
// the parameters the till may set), each of a type that takes what the till binds; and every text
// statement compiled against the server's schema. Run by tools/check_sqlserver; each gap is one
// line of text.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

struct ContractParameter {
    QString name;  // "@KASANO"
    QString type;  // as the header declares it: TEXT, INTEGER, MONEY, BIT, DATETIME, FLOAT
};

struct ContractProcedure {
    QString name;
    std::vector<ContractParameter> parameters;
};

// The procedures of a folder of "<NAME>.sql" files, by name, with their header's parameters.
std::vector<ContractProcedure> ReadProcedureContract(const QString& proceduresDir);
// The procedures the embedded database has written in C++ (RegisterNativeProcedure with its
// declarations), read from the units below sourceDir (the tree's src/).
std::vector<ContractProcedure> ReadNativeContract(const QString& sourceDir);

// The server's procedures and their parameters: one row per parameter (PROCEDURE, PARAMETER,
// TYPE as TYPE_NAME gives it), one row with a null PARAMETER for a procedure without any.
extern const char* const ServerCatalogueSql;
db::TRecordSet ReadServerCatalogue(db::TDbConnection& server);

// One line per gap between the contract and the catalogue: a missing procedure, a missing
// parameter, a parameter whose server type does not take what the till binds.
QStringList ContractGaps(const std::vector<ContractProcedure>& contract, const db::TRecordSet& catalogue);

// The statement compiled on the server without running it; the server's message when it
// refuses it, empty when it compiles. Every "@NAME" is declared as text, which the server
// converts wherever a number or date is wanted.
QString CompileOnServer(db::TDbConnection& server, const QString& statement);

// The collations of the branch database and of the head office's that cannot hold Turkish text
// bound as varchar (code page other than 1254), one line each.
QStringList NonTurkishCollations(db::TDbConnection& server, const QString& label);
