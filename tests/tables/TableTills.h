#pragma once
// Starting "table_till", the stand-in of another till on the test's database file, and reading
// its answers a line at a time.

#include "fixtures/AppFolderFixture.h"

#include <QProcess>
#include <QStringList>

// The program's arguments: the shipped definitions, the database file, then the mode's own.
inline QStringList TableTillArgs(const TestAppFolder& App, const QStringList& Rest)
{
    return QStringList {qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + "/db/sqlite", App.databaseFile()} + Rest;
}

// The next answer line, trimmed; empty when none came within 10 s.
inline QByteArray ReadTillLine(QProcess& Till)
{
    while (!Till.canReadLine() && Till.waitForReadyRead(10000)) { }
    return Till.readLine().trimmed();
}
