#pragma once
// A temporary folder with a small schema (empty until the test writes one) and procedures written
// by the test, used as the embedded database's definition folder, and a connection to a database file inside it.

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SqliteFolder {
public:
    SqliteFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("procedures"));
        writeSchema({});
        db::SetSqliteDefinitionDir(m_dir.path());
    }

    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString connectionString(const QString& database = QStringLiteral("test.db")) const
    {
        return QStringLiteral("Provider=SQLite;Data Source=") + file(database);
    }

    void write(const QString& name, const QByteArray& text) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(text), text.size());
    }
    void writeSchema(const QByteArray& text) const { write(QStringLiteral("schema.sql"), text); }
    void writeProcedure(const QString& name, const QByteArray& text) const
    {
        write(QStringLiteral("procedures/") + name + QStringLiteral(".sql"), text);
    }

private:
    QTemporaryDir m_dir;
};

// An open connection to a fresh database built from the schema the test writes first.
class SqliteDbTest : public ::testing::Test {
protected:
    virtual QByteArray schema() const = 0;

    void SetUp() override
    {
        folder.writeSchema(schema());
        connection.setConnectionString(folder.connectionString());
        connection.open();
    }

    // Runs a statement and returns its first row's first field as text (empty when no row).
    QString scalar(const QString& sql)
    {
        db::TQuery query(connection);
        query.setSQL(sql);
        query.open();
        return query.isEmpty() ? QString() : query.fields(0).asString();
    }

    SqliteFolder folder;
    db::TDbConnection connection;
};
