/*
 * Sets up and tears down each head-office test case. SetUp fixes the clock, points the settings
 * file at a per-case head-office database and reconnects to it, and seeds branch 5. It then
 * installs a listener that copies every procedure call's set parameters into calls. TearDown
 * undoes these steps in reverse order. The row helpers query either connection, setDbSetting
 * upserts a branch setting, addHeadOfficeProducts generates numbered priced products, and callsOf
 * filters the recorded calls by procedure name.
 */
#include "headoffice/HeadOfficeFixture.h"

#include "core/data/untIniSettings.h"
#include "fixtures/QueryRows.h"
#include "headoffice/model/HeadOfficeConnection.h"
#include "headoffice/model/TransferState.h"
#include "platform/TimeService.h"
#include "platform/db/DbCall.h"

void HeadOfficeTest::SetUp()
{
    DbTest::SetUp();
    // The clock is fixed before reconnecting, so any time the rest of SetUp and the test reads is
    // testNow.
    TimeService::SetFixedNow(testNow());
    WriteIniValue("SETTINGS", "CONNSTRMRK",
                  QStringLiteral("Provider=SQLite;Data Source=%1;Definitions=headoffice").arg(app->file("merkez.db")));
    WriteIniValue("SETTINGS", "SUBEID", "5");
    WriteIniValue("SETTINGS", "SATISFIYATTIPID", "2");
    // ReconnectHeadOffice reads the settings just written; if it fails, ASSERT_TRUE returns from
    // SetUp and the seeding below is skipped.
    ASSERT_TRUE(headoffice::ReconnectHeadOffice(merkez()));
    // Branch id 5 matches the SUBEID written above.
    merkezSql("INSERT INTO TBL_SUBE_MAIN (ID, SUBEADI) VALUES (5, 'KADIKÖY');");
    // Clears the last-error text, so a test can expect it empty unless its own run sets one.
    headoffice::SetSonHata(QString());
    db::SetCallListener([this](const QString& procedure, const db::TParameters& parameters) {
        RecordedCall call {procedure, {}};
        // Only parameters marked as set are kept, so values holds just what the caller supplied,
        // keyed by parameter name.
        for (const db::TParameter& p : parameters)
            if (p.isSet())
                call.values.insert(p.name(), p.value());
        calls << call;
    });
}

void HeadOfficeTest::TearDown()
{
    // The listener captures this, so it is removed before the fixture goes away.
    db::SetCallListener({});
    headoffice::SetSonHata(QString());
    TimeService::ClearFixedNow();
    DbTest::TearDown();
}

QStringList HeadOfficeTest::merkezRows(const QString& Sql) { return QueryRows(merkez(), Sql); }

QStringList HeadOfficeTest::branchRows(const QString& Sql) { return QueryRows(branch(), Sql); }

void HeadOfficeTest::setDbSetting(const QString& Name, const QString& Value)
{
    db::TQuery query(branch());
    // ON CONFLICT turns this into an upsert on NAME: a second call with the same Name overwrites
    // VALUE instead of failing on the key.
    query.setSQL("INSERT INTO TBL_SETTINGS (NAME, VALUE) VALUES (@NAME, @VALUE) "
                 "ON CONFLICT (NAME) DO UPDATE SET VALUE = excluded.VALUE");
    query.addParam("@NAME", Name);
    query.addParam("@VALUE", Value);
    query.execSQL();
}

void HeadOfficeTest::addHeadOfficeProducts(int Count)
{
    merkezSql(
        QStringLiteral(
            "INSERT INTO TBL_STOK_GRUP (GRUPNO, GRUPADI, CHANGEDATE) VALUES (1, 'İÇECEK', '2025-03-20 10:00:00.000');"
            "INSERT INTO TBL_BIRIM (BIRIM, CHANGEDATE) VALUES ('ADET', '2025-03-20 10:00:00.000');"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
            "INSERT INTO TBL_STOK_MAIN (STOKKODU, BARKOD, STOKADI, BIRIM, GRUPNO, PLUNO, PERAKENDEKDV, CHANGEDATE) "
            "SELECT printf('P%03d', I), printf('869%05d', I), printf('ÜRÜN %d', I), 'ADET', 1, I, 10, "
            "'2025-03-20 10:00:00.000' FROM N;"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
            "INSERT INTO TBL_STOK_FIYAT (STOKKODU, FIYATTIPID, FIYAT) SELECT printf('P%03d', I), 2, I + 0.5 FROM N;")
            .arg(Count));
}

QList<RecordedCall> HeadOfficeTest::callsOf(const QString& Procedure) const
{
    QList<RecordedCall> found;
    for (const RecordedCall& call : calls)
        if (call.procedure.compare(Procedure, Qt::CaseInsensitive) == 0)
            found << call;
    return found;
}

void headoffice::PrintTo(TImportOutcome Outcome, std::ostream* os)
{
    // The names follow the enum's order, because Outcome's integer value indexes this array.
    static const char* const Names[] = {"NotListed", "Refused", "Empty", "Failed", "Committed"};
    *os << Names[int(Outcome)];
}
