#pragma once
// The embedded database's stored procedures: one file "<dir>/procedures/<NAME>.sql" each,
// loaded and parsed once per process. A file starts with "--" comment lines; those of the
// form "@NAME TYPE [= default] [OUTPUT]" declare the parameters in order (TYPE: TEXT,
// INTEGER, BIT, FLOAT, MONEY, DATETIME; default NULL, a number or a 'quoted' text). The rest
// is SQLite SQL using the declared names as @NAME bind parameters.

#include "platform/db/Database.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace db {

class IBackend;

// The body of a procedure written in C++ for the embedded database, for what its SQL cannot
// do (read a file): it runs on the calling connection's engine, with every declared parameter
// in Values (the given value or the default), inside a transaction of its own or a savepoint
// of the caller's, so that a body that raises leaves nothing behind.
using NativeProcedureBody = std::function<void(IBackend& Engine, const TParameters& Values)>;

struct ProcedureDefinition {
    QString name;
    // "@RETURN_VALUE" first, then the declared parameters with their defaults.
    TParameters parameters;
    // The body, one UTF-8 statement per entry.
    std::vector<QByteArray> statements;
    // Set for a procedure written in C++; it then has no statements.
    NativeProcedureBody native;
};

// Makes Name a procedure written in C++ for every catalog of this process. Declarations are
// the parameter lines a procedure file starts with ("-- @FILENAME TEXT" …). A later
// registration of the same name replaces the earlier one. Thread-safe.
void RegisterNativeProcedure(const QString& Name, const QString& Declarations, NativeProcedureBody Body);

class ProcedureCatalog {
public:
    explicit ProcedureCatalog(QString definitionDir);

    const QString& definitionDir() const { return m_dir; }

    // "SP_X;1" and "SP_X" name the same procedure; names compare case-insensitively.
    // Unknown: EDatabaseError "Could not find stored procedure 'SP_X'.". Thread-safe.
    std::shared_ptr<const ProcedureDefinition> find(const QString& name);

    // Parses the text of a procedure file; a malformed declaration raises EDatabaseError.
    static ProcedureDefinition parse(const QString& name, const QString& text);

    // The name without its ";n" group number.
    static QString baseName(const QString& name);

private:
    std::shared_ptr<const ProcedureDefinition> load(const QString& name) const;

    QString m_dir;
    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<const ProcedureDefinition>> m_loaded;  // by upper-case name
};

// The catalog of the folder set with SetSqliteDefinitionDir (":/db/sqlite" until then), or of
// its sub-folder `definitions` (a plain folder name; anything else raises EDatabaseError).
std::shared_ptr<ProcedureCatalog> CurrentProcedureCatalog(const QString& definitions = QString());

}  // namespace db
