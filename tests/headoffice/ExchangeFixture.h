#pragma once
// A till for the head-office exchange tests: a fresh application folder and branch database
// whose procedures are the shipped ones with a case folder's stand-ins laid over them
// (tests/headoffice/cases/<case>/procedures: the rows the back office's procedures return),
// a temporary folder as the back-office share, and the alerts the exports raise.

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/StalledFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ExchangeTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Opens the till with the case's stand-in procedures ("" for the shipped ones alone).
    void OpenTill(const QString& Case);

    // The case folder's expected file, byte for byte.
    QByteArray Expected(const QString& Case, const QString& Name) const;

    void SetIni(const QString& Section, const QString& Key, const QString& Value) const;
    QString Ini(const QString& Section, const QString& Key) const;
    void SetDbSetting(const QString& Name, const QString& Value) const;

    // Files of the till's movement folder, of the share, and any file by path.
    QString Local(const QString& Name) const;
    QString Shared(const QString& Name) const;
    static QByteArray Bytes(const QString& Path);
    static bool Exists(const QString& Path);
    static void Write(const QString& Path, const QByteArray& Bytes);
    QStringList LocalFiles() const;

    std::unique_ptr<TestAppFolder> app;
    std::unique_ptr<TdmdPrj> dataModule;
    QTemporaryDir share;
    QStringList alerts;

private:
    QTemporaryDir m_definitions;
};

// Lays the shipped schema and procedures into Folder, with the case's stand-ins over them ("" for
// none), for db::SetSqliteDefinitionDir.
void LayOutDefinitions(const QString& Folder, const QString& Case);

// File contents in failure messages as text where they are UTF-8, else byte by byte.
inline void PrintTo(const QByteArray& Bytes, std::ostream* os) { *os << CaseNames::Bytes {Bytes}; }

// "ü" -> "\xFC": how a Turkish Windows tool reads the bytes.
QByteArray Ansi(const char* Utf8);
