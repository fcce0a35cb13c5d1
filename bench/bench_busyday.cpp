// A busy day's reports on a restaurant of 40 tables with 2 tills: 600 table bills of 6 lines each
// over the day, each paid by a receipt of its till. Each report is timed from its call to its
// data set ready (and for the X and Z reports also to their PDF copies), in turn with the raw
// sqlite3 API stepping the same statements over the same rows in the same run:
// - the X and Z reports of till 1 (since its last Z): the data set, then the data set and its PDF;
// - the bill report ("ADİSYON RAPORU") opened on the day: the window from its creation to its
//   filled grid; and as its floor, a plain Qt window of the same size showing the same rows in a
//   table view;
// - the day's movement files of both tills.
// Targets: each within 0.5 s and 5 times its raw reads. The day lies between today's midnight and
// now, so a run just after midnight crowds it into a few minutes.

#include "BenchMain.h"
#include "RawSqlite.h"
#include "ShippedProcedures.h"

#include "headoffice/model/HareketDosyalari.h"
#include "payments/model/ReportRun.h"
#include "payments/model/XZLog.h"
#include "sales/model/session/SaleSession.h"
#include "tables/forms/untAdisyonRapor.h"

#include "core/data/untDataModule.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/IniFile.h"
#include "platform/TurkishLocale.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using rawsqlite::BindInt;
using rawsqlite::BindText;
using rawsqlite::ProcedureBody;

constexpr int Bills = 600;
// Rounds of events that leave a report window with nothing more to lay out or paint.
constexpr int SettlingRounds = 8;

QString Home() { return qEnvironmentVariable("ZENTORIA_HOME"); }
QString DatabaseFile() { return QDir(Home()).filePath("bench.db"); }

// Every till's movement files written by this one; the tables, then the day's bills, their receipts (odd ones of till
// 1, even ones of till 2), lines (two VAT rates) and payments (cash, every third by card), made by the database itself.
// :START is today's midnight, :SPAN the seconds since.
const char* const Gunluk = R"(
INSERT OR REPLACE INTO TBL_SETTINGS (NAME, VALUE) VALUES ('ZENTORIAKASA', '1');
INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (1, 'SALON', 1);
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 40)
INSERT INTO TBL_ADISYON_MASA (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME, BUTTONTOP, BUTTONLEFT, BUTTONWIDTH, BUTTONHEIGHT)
SELECT I, 1, I, 'MASA ' || I, 'btnMasa' || I, (I - 1) / 8 * 90, (I - 1) % 8 * 120, 120, 90 FROM N;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :BILLS)
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, KASIYERKODU, KASIYERADI, ODENDI)
SELECT I, 2 - I % 2, printf('F%06d', I),
       strftime('%Y-%m-%d %H:%M:%S.000', ':START', '+' || (I * :SPAN / (:BILLS + 1)) || ' seconds'),
       0, 6 * 45, '01', 'GARSON', 1 FROM N;
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASAID, MASANO, MASAADI, KISISAYISI, TUTAR,
                              KASIYERADI, HESAPKASIYERADI, FISID, KAPANISTARIHI)
SELECT ID, BELGEKODU, 0, TARIH, KASANO, 1 + ID % 40, 1 + ID % 40, 'MASA ' || (1 + ID % 40), 2, TUTAR, 'GARSON',
       'KASİYER', ID, TARIH FROM TBL_POS_FIS_MAIN;
WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 5)
INSERT INTO TBL_ADISYON_DETAY (ADISYONID, SATIRNO, BARKOD, STOKADI, KDV, MIKTAR, FIYAT, TUTAR, DURUM)
SELECT A.ID, N.I + 1, printf('869%06d', N.I), 'Yemek ' || N.I, CASE WHEN N.I < 4 THEN 10 ELSE 20 END, 1, 45, 45, 3
  FROM TBL_ADISYON_MAIN A, N;
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, BARKOD, STOKADI, KDV, MIKTAR, FIYAT, TUTAR)
SELECT ADISYONID, SATIRNO, 'SAT', BARKOD, STOKADI, KDV, MIKTAR, FIYAT, TUTAR FROM TBL_ADISYON_DETAY;
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR)
SELECT ID, CASE WHEN ID % 3 = 0 THEN 1 ELSE 0 END, CASE WHEN ID % 3 = 0 THEN 'KREDİ KARTI' ELSE 'NAKİT' END, -TUTAR
  FROM TBL_POS_FIS_MAIN;
)";

class Latencies {
public:
    void add(double ms) { m_ms.push_back(ms); }
    double at(double q)
    {
        std::sort(m_ms.begin(), m_ms.end());
        return m_ms.empty() ? 0 : m_ms[std::min(m_ms.size() - 1, size_t(q * double(m_ms.size())))];
    }

private:
    std::vector<double> m_ms;
};

// The program's side and the raw side in turn, iteration by iteration, so that both meet the
// same machine; the medians and their ratio as counters.
void InTurn(benchmark::State& state, const std::function<void()>& till, const std::function<void()>& raw)
{
    Latencies tillMs;
    Latencies rawMs;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        till();
        tillMs.add(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        raw();
        rawMs.add(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["till_ms"] = tillMs.at(0.5);
    state.counters["till_p90_ms"] = tillMs.at(0.9);
    state.counters["raw_ms"] = rawMs.at(0.5);
    state.counters["ratio"] = tillMs.at(0.5) / rawMs.at(0.5);
}

// The raw connection, with the functions the procedures call and the Turkish collation as bytes.
class RawBranch {
public:
    RawBranch()
        : m_db(rawsqlite::Open(QFile::encodeName(DatabaseFile()).constData(), SQLITE_OPEN_READWRITE))
    {
        rawsqlite::CollateTrciAsBytes(m_db.get());
        sqlite3_create_function(m_db.get(), "GETDATE", 0, SQLITE_UTF8, nullptr, GetDate, nullptr, nullptr);
    }
    sqlite3* get() const { return m_db.get(); }

private:
    static void GetDate(sqlite3_context* context, int, sqlite3_value**)
    {
        const QByteArray now
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        sqlite3_result_text(context, now.constData(), int(now.size()), SQLITE_TRANSIENT);
    }

    rawsqlite::Connection m_db;
};

class NoPrinter final : public IReportOutput {
public:
    QStringList printerNames() const override { return {}; }
    ReportStatus run(const ReportJob&) override { return ReportStatus::success(); }
};

const TXZKasa Kasa {QStringLiteral("1"), QStringLiteral("KASİYER")};

ReportDataSets XZVeri(ReportRun& run, const QString& Tip)
{
    std::optional<ReportDataSets> veri
        = run.Open(QStringLiteral("SP_POS_XZ_REPORT"), XZRaporParametreleri(Tip, Kasa, {}));
    if (!veri || veri->rows(0).rowCount() < 10)
        throw std::runtime_error("the report's data set was not read");
    return std::move(*veri);
}

void XZReport(benchmark::State& state, const char* tip, bool pdf)
{
    NoPrinter printer;
    ReportRun run(printer, [](const QString& text) { throw std::runtime_error(text.toStdString()); });
    const QString Tip = QString::fromLatin1(tip);
    const QString file = QDir(Home()).filePath(Tip + QStringLiteral("RAPORU.pdf"));
    RawBranch raw;
    const rawsqlite::Statement statement = rawsqlite::Prepare(raw.get(), ProcedureBody("SP_POS_XZ_REPORT").constData());
    InTurn(
        state,
        [&] {
            const ReportDataSets veri = XZVeri(run, Tip);
            if (pdf && !run.Run(Tip + QStringLiteral("RAPORU.FR3"), veri, {ReportJob::Mode::Print, false, 0, file}))
                throw std::runtime_error("the PDF was not written");
        },
        [&] {
            BindText(statement.get(), "@KASANO", "1");
            BindText(statement.get(), "@KASIYERADI", Kasa.KasiyerAdi.toUtf8());
            BindText(statement.get(), "@TIP", tip);
            if (rawsqlite::ReadAll(statement.get()) < 10)
                throw std::runtime_error("the raw report read nothing");
        });
}

void BM_XReportData(benchmark::State& state) { XZReport(state, "X", false); }
void BM_XReportPdf(benchmark::State& state) { XZReport(state, "X", true); }
void BM_ZReportData(benchmark::State& state) { XZReport(state, "Z", false); }
void BM_ZReportPdf(benchmark::State& state) { XZReport(state, "Z", true); }
BENCHMARK(BM_XReportData)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XReportPdf)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZReportData)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZReportPdf)->Iterations(20)->Unit(benchmark::kMillisecond);

// Rows read raw, every column as text, as a plain Qt table shows them.
class PlainRows final : public QAbstractTableModel {
public:
    explicit PlainRows(sqlite3_stmt* statement)
    {
        m_columns = sqlite3_column_count(statement);
        for (int c = 0; c < m_columns; ++c)
            m_headers << QString::fromUtf8(sqlite3_column_name(statement, c));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < m_columns; ++c)
                m_cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                             sqlite3_column_bytes(statement, c));
        }
        sqlite3_reset(statement);
    }
    int rowCount(const QModelIndex& = {}) const override { return m_columns ? int(m_cells.size()) / m_columns : 0; }
    int columnCount(const QModelIndex& = {}) const override { return m_columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_cells.at(index.row() * m_columns + index.column())) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_headers.value(section))
                                                                        : QVariant();
    }

private:
    int m_columns = 0;
    QStringList m_headers;
    QStringList m_cells;
};

// A plain Qt window of the given size, in the same skin, with a table view over the rows read raw;
// made, shown, settled, painted and destroyed as the report's window is.
void PlainReportWindow(sqlite3_stmt* statement, QSize size)
{
    PlainRows rows(statement);
    if (rows.rowCount() != Bills)
        throw std::runtime_error("the plain window's reads did not find the day's bills");
    QWidget window;
    auto* table = new QTableView(&window);
    table->setModel(&rows);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(table);
    window.resize(size);
    window.show();
    for (int round = 0; round <= SettlingRounds; ++round)
        QApplication::processEvents();
}

// The bill report's statement with the day's range, as the window runs it first.
class DayReport {
public:
    explicit DayReport(const RawBranch& Raw)
        : m_statement(rawsqlite::Prepare(Raw.get(), ProcedureBody("SP_ADISYON_REPORT").constData()))
        , m_ilk(Moment(QTime(0, 0, 1)))
        , m_son(Moment(QTime(23, 59, 59)))
    {
    }
    sqlite3_stmt* bound() const
    {
        BindText(m_statement.get(), "@ILKTARIH", m_ilk);
        BindText(m_statement.get(), "@SONTARIH", m_son);
        BindInt(m_statement.get(), "@ISLEMTIPI", 0);
        BindInt(m_statement.get(), "@ADISYONTIPI", 0);
        BindInt(m_statement.get(), "@ISPOSFISTARIH", 0);
        return m_statement.get();
    }
    // The raw side of a bill report benchmark: the day's rows read.
    void ReadRaw() const
    {
        if (rawsqlite::ReadAll(bound()) != Bills)
            throw std::runtime_error("the raw bill report did not read the day's bills");
    }

private:
    static QByteArray Moment(QTime At)
    {
        return QDateTime(QDate::currentDate(), At).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    }

    rawsqlite::Statement m_statement;
    QByteArray m_ilk;
    QByteArray m_son;
};

// The bill report's window opened on the day: created, shown, its first report run into the grid.
void BM_BillReportOpens(benchmark::State& state)
{
    TSaleSession session;
    RawBranch raw;
    const DayReport day(raw);
    InTurn(
        state,
        [&] {
            TfrmAdisyonRapor report(session);
            report.show();
            // The first show runs the report from the event queue, once, as it does for the cashier;
            // the rounds after it lay out and paint the filled window, as the cashier's event loop
            // would run them: a layout request climbs one parent per round, and each round may paint.
            QApplication::processEvents();
            if (report.spBrowse.proc().recordCount() != Bills)
                throw std::runtime_error("the report did not list the day's bills");
            for (int round = 0; round < SettlingRounds; ++round)
                QApplication::processEvents();
        },
        [&] { day.ReadRaw(); });
}
BENCHMARK(BM_BillReportOpens)->Iterations(20)->Unit(benchmark::kMillisecond);

// The floor under the bill report's window: what plain Qt pays to show the same rows in a window of
// the report's size (a table view over the raw reads), against the raw reads alone.
void BM_PlainReportWindow(benchmark::State& state)
{
    TSaleSession session;
    const QSize size = TfrmAdisyonRapor(session).size();
    RawBranch raw;
    const DayReport day(raw);
    InTurn(
        state, [&] { PlainReportWindow(day.bound(), size); }, [&] { day.ReadRaw(); });
}
BENCHMARK(BM_PlainReportWindow)->Iterations(20)->Unit(benchmark::kMillisecond);

// The day's movement files of both tills, against the raw reads of their lines.
void BM_MovementFiles(benchmark::State& state)
{
    const char* const turler[] = {"HR", "HD", "HI", "TO"};
    const QDate today = QDate::currentDate();
    RawBranch raw;
    const rawsqlite::Statement kasalar
        = rawsqlite::Prepare(raw.get(), ProcedureBody("SP_POS_HAREKET_KASA_LIST").constData());
    const rawsqlite::Statement satirlar
        = rawsqlite::Prepare(raw.get(), ProcedureBody("SP_POS_HAREKET_LIST").constData());
    const QByteArray tarih = FormatDateTr(today).toUtf8();
    InTurn(
        state,
        [&] {
            QDir(QDir(Home()).filePath(QStringLiteral("HAREKET"))).removeRecursively();
            if (!CreateHareketDosyasi(today))
                throw std::runtime_error("the movement files were not written");
        },
        [&] {
            BindText(kasalar.get(), "@TARIH", tarih);
            int tills = 0;
            while (sqlite3_step(kasalar.get()) == SQLITE_ROW) {
                const int kasaNo = sqlite3_column_int(kasalar.get(), 0);
                ++tills;
                for (const char* tur : turler) {
                    BindInt(satirlar.get(), "@KASANO", kasaNo);
                    BindText(satirlar.get(), "@TARIH", tarih);
                    BindText(satirlar.get(), "@TIP", tur);
                    rawsqlite::ReadAll(satirlar.get());
                }
            }
            sqlite3_reset(kasalar.get());
            if (tills != 2)
                throw std::runtime_error("the raw reads did not find both tills");
        });
}
BENCHMARK(BM_MovementFiles)->Iterations(20)->Unit(benchmark::kMillisecond);

void CopyTemplates(const QString& Home)
{
    const QDir print(QDir(Home).filePath(QStringLiteral("Print")));
    print.mkpath(QStringLiteral("."));
    for (const char* name : {"XRAPORU.FR3", "ZRAPORU.FR3"}) {
        const QString source = QStringLiteral(":/print/") + QString::fromLatin1(name);
        if (!QFile::copy(source, print.filePath(QString::fromLatin1(name))))
            throw std::runtime_error("report template missing");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The till's look, which the bill report's window is painted in.
    LoadTouchSkin();
    IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
    CopyTemplates(home.path());
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + DatabaseFile());
    SetTillSession(dataModule.connDB);
    dataModule.connDB.open();
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    const qint64 span = std::max<qint64>(Bills, midnight.secsTo(QDateTime::currentDateTime()) - 60);
    dataModule.connDB.executeScript(QString::fromUtf8(Gunluk)
                                        .replace(QStringLiteral(":START"), midnight.toString(Qt::ISODate))
                                        .replace(QStringLiteral(":SPAN"), QString::number(span))
                                        .replace(QStringLiteral(":BILLS"), QString::number(Bills)));
    return RunBenchmarksWith(dataModule, argc, argv);
}
