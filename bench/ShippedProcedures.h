#pragma once
// The shipped procedure bodies as the raw baselines step them: the statement of a procedure's
// file without its comment lines, and its "@NAME" parameters bound by name (a parameter the body
// does not use is passed over, as the database layer passes over one a procedure does not declare).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <stdexcept>

namespace rawsqlite {

inline QByteArray ProcedureBody(const char* Name)
{
    QFile file(QStringLiteral(":/db/sqlite/procedures/%1.sql").arg(QString::fromLatin1(Name)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("procedure missing");
    QByteArray body;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("--"))
            body += line + '\n';
    }
    return body;
}

inline void BindText(sqlite3_stmt* statement, const char* name, const QByteArray& value)
{
    const int index = sqlite3_bind_parameter_index(statement, name);
    if (index > 0)
        sqlite3_bind_text(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
}

inline void BindInt(sqlite3_stmt* statement, const char* name, int value)
{
    const int index = sqlite3_bind_parameter_index(statement, name);
    if (index > 0)
        sqlite3_bind_int(statement, index, value);
}

}  // namespace rawsqlite
