#pragma once
// A branch database and a head-office database of its own per case: the head office is the
// SQLite stand-in (db/sqlite/headoffice) reached through [SETTINGS] CONNSTRMRK as the till
// reaches a real one. The view records what the transfer shows.

#include "fixtures/AppFolderFixture.h"
#include "headoffice/model/ImportRun.h"
#include "headoffice/model/TransferView.h"

#include <QDateTime>
#include <QStringList>

namespace headoffice {
void PrintTo(TImportOutcome Outcome, std::ostream* os);
}

class RecordingView : public headoffice::ITransferView {
public:
    void AddLog(const QString& Line) override { log << Line; }
    void ClearLog() override { log.clear(); }
    void SetProgress(const QString& Text) override
    {
        progress = Text;
        if (!Text.isEmpty())
            progressLines << Text;
    }
    void ServeEvents() override { served << progress; }
    void ShowWarning(const QString& Text) override { warnings << Text; }
    void ShowError(const QString& Text) override { errors << Text; }
    void ShowPlain(const QString& Text) override { plain << Text; }
    bool Confirm(const QString& Question) override
    {
        questions << Question;
        return confirm;
    }
    void SetControlsEnabled(bool Enabled) override { enabled << Enabled; }

    QStringList log;
    QString progress;
    QStringList progressLines;
    QStringList served;  // the progress line each time events were served
    QStringList warnings;
    QStringList errors;
    QStringList plain;
    QStringList questions;
    QList<bool> enabled;
    bool confirm = true;
};

// A procedure call as the database received it.
struct RecordedCall {
    QString procedure;
    QMap<QString, QVariant> values;
};

class HeadOfficeTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::TDbConnection& merkez() { return dataModule->ConnMrk; }
    db::TDbConnection& branch() { return dataModule->connDB; }
    void merkezSql(const QString& Sql) { merkez().executeScript(Sql); }
    void branchSql(const QString& Sql) { branch().executeScript(Sql); }
    QStringList merkezRows(const QString& Sql);
    QStringList branchRows(const QString& Sql);
    void setDbSetting(const QString& Name, const QString& Value);
    // Head-office products P001…P<count> with PLU numbers 1…count, group 1, unit "ADET",
    // changed on the test day.
    void addHeadOfficeProducts(int Count);
    // The calls of one procedure since SetUp.
    QList<RecordedCall> callsOf(const QString& Procedure) const;

    RecordingView view;
    QList<RecordedCall> calls;
    // The test day: 20.03.2025 12:00.
    static QDateTime testNow() { return QDateTime(QDate(2025, 3, 20), QTime(12, 0)); }
};
