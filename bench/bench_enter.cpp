// What one ENTER of a scanned barcode costs on a branch of 100,000 products with a receipt of
// 100 lines open: the product look-up, the new line, the back office's live copy of the
// receipt (header and every line), the receipt list rebuilt and the hold-slot file written, as
// the till does it. Beside it, ENTER by ENTER in turn, the least work the same ENTER must do
// straight on SQLite and the file system, the same durable work as the till: foreign keys on
// (the old header's lines go with it), the look-up, the header replaced and committed, every
// line written again with the same values and committed (both commits not waiting for the
// disk, as the live copy's), and the hold-slot text made from the lines and written beside the
// file, synced and renamed over it. Each side has a database of its own, so neither pays for
// the other's log. Reported for each side: p50 and p99, the lines the live copy holds at the
// end (101 on both), and how often the log was copied into the database and begun again during
// the timed ENTERs (wal_restarts: each such copy waits for the disk twice); and ratio_p50, the
// till's median over the raw side's. The budget is ratio_p50 <= 2 and the till's p99 <= 10 ms
// on a quiet disk.
//
// Where the time went: each ENTER waited for the disk three times, once for each of the live
// copy's two commits and once for the hold-slot file. Those waits, not the CPU (about 3 ms),
// made the time, and on a busy disk they grew to tens of milliseconds. The live copy is read by
// nobody but the back office and written again by the next change, so its commits no longer
// wait; the hold-slot file still does, as it is what a power cut must leave whole. Then the
// slowest ENTERs, 9-13 ms, were the ones whose commit let the log pass SQLite's mark and copied
// it back into the file there and then; the copy now runs on a thread of its own beside the
// commits, in smaller steps, and the ENTER that meets one waits a little for the disk instead.
#include "sales/model/keypad/ItemLookup.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/LiveCopy.h"
#include "sales/model/receipt/ReceiptListItems.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>

#include "RawSqlite.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int ProductCount = 100000;
constexpr int ReceiptLines = 100;

// Each product has the barcode "869" + its id in 10 digits and a counter price.
const char* const Products = R"(
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :COUNT)
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, GRUPID, BIRIM1, PERAKENDEKDV, PLUNO, TARTILI)
SELECT I, 'STK' || printf('%07d', I), 'Ürün No ' || I, NULL, 'ADET', 10, I, 'H' FROM N;
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR)
SELECT ID, '869' || printf('%010d', ID), 'ADET', 1 FROM TBL_STOK_MAIN;
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) SELECT ID, 2, 10 + (ID % 500) * 1.25 FROM TBL_STOK_MAIN;
)";

QString Barkod(int Id) { return QStringLiteral("869") + QString::number(Id).rightJustified(10, u'0'); }

const TLiveCopyTill Till {1, QStringLiteral("1"), QStringLiteral("KASİYER")};

// A branch database of its own with the products, the data module on it as the till's.
class BenchBranch {
public:
    BenchBranch()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("benchmark folder could not be made");
        qputenv("ZENTORIA_HOME", m_dir.path().toUtf8());
        QDir(m_dir.path()).mkdir(QStringLiteral("ASKI"));
        // The till's settings file, which every till has: a new line reads it.
        IniWrite(QDir(m_dir.path()).filePath(QStringLiteral("Zentoria.ini")), QStringLiteral("SETTINGS"),
                 QStringLiteral("KASANO"), QString::number(Till.KasaNo));
        db::SetSqliteDefinitionDir(QString::fromLatin1(BranchDbDefinitionDir));
        m_file = QDir(m_dir.path()).filePath(QStringLiteral("branch.db"));
        m_module.connDB.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_file);
        m_module.connDB.setSessionContext(QStringLiteral("KASANO"), Till.KasaNo);
        m_module.connDB.open();
        m_module.connDB.executeScript(
            QString::fromUtf8(Products).replace(QStringLiteral(":COUNT"), QString::number(ProductCount)));
        dmdPrj = &m_module;
    }
    ~BenchBranch() { dmdPrj = nullptr; }
    BenchBranch(const BenchBranch&) = delete;
    BenchBranch& operator=(const BenchBranch&) = delete;

    const QString& file() const { return m_file; }
    // The log's checkpoint sequence number, which grows by one each time the log is begun again.
    quint32 walSequence() const
    {
        QFile wal(m_file + QStringLiteral("-wal"));
        if (!wal.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray header = wal.read(16);
        return header.size() < 16 ? 0 : qFromBigEndian<quint32>(header.constData() + 12);
    }
    QString askiPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("ASKI/ASKI.001")); }
    // The lines of the live copy, reported after each side's run.
    int liveCopyLines()
    {
        db::TQuery count(m_module.connDB);
        count.setSQL(QStringLiteral("SELECT COUNT(*) AS N FROM TBL_POS_BEKLETME_DETAY"));
        count.open();
        return count.fieldByName(QStringLiteral("N")).asInteger();
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    TdmdPrj m_module;
};

// The time of each timed ENTER of one side, in milliseconds.
class Latencies {
public:
    void add(double Ms) { m_ms.push_back(Ms); }
    double at(double Quantile)
    {
        std::sort(m_ms.begin(), m_ms.end());
        return m_ms[size_t(std::max(0.0, std::ceil(Quantile * double(m_ms.size())) - 1))];
    }

private:
    std::vector<double> m_ms;
};

// The receipt list as the sales form keeps it: items only, no widgets.
class ListSink : public IReceiptListView {
public:
    int AddItem(const QString& Caption, const QString& Status, TRow* Row) override
    {
        m_items.append({Caption, Status, Row});
        return int(m_items.size()) - 1;
    }
    int ItemCount() const override { return int(m_items.size()); }
    void MakeVisible(int /*Index*/) override { }
    void ClearSelection() override { }
    void DeleteItemOf(const TRow* /*Row*/) override { }
    void Rebuild(const TFis& Fis) { m_items = BuildReceiptListItems(Fis, nullptr); }

private:
    QList<TReceiptListItem> m_items;
};

// The till's side: one ENTER as the till runs it, minus the widgets.
class TillSide {
public:
    explicit TillSide(BenchBranch& Branch)
        : m_branch(Branch)
    {
        for (int i = 0; i < ReceiptLines; ++i)
            enter();
    }

    void enter()
    {
        const QString code = Barkod(m_next++ % ProductCount + 1);
        const std::optional<TStokRec> stok = FindStok(code, 2);
        if (!stok)
            throw std::runtime_error("product not found");
        const Currency miktar(1);
        auto row = std::make_unique<TSatisRow>(code, stok->StokAdi, stok->Birim, miktar, stok->Fiyat,
                                               stok->Fiyat * miktar, stok->KDV, stok->PluNo, stok->Departman, QString(),
                                               QString(), TBarkodType::btNormal);
        const int fisId = SavePosBekletmeMain(m_fis, Till);
        m_fis.AddRow(row.release());
        SavePosBekletmeDetay(m_fis, fisId, Till);
        m_list.Rebuild(m_fis);
        WriteAskiFile(m_branch.askiPath(), AskiFileContent(m_fis));
    }
    // Back to 100 lines; the receipt keeps owning the row it took.
    void dropLast() { m_fis.Rows().Remove(m_fis.Rows().Last()); }

private:
    BenchBranch& m_branch;
    ListSink m_list;
    TFis m_fis {&m_list};
    int m_next = 0;
};

// A line of the receipt as the raw side keeps it.
struct RawLine {
    QByteArray barkod;
    QByteArray stokAdi;
    double fiyat;
};

// The hold-slot file's text of the lines in its fixed columns, made on every ENTER as the till
// makes it: no customer, quantity 1.
QByteArray RawAskiContent(const std::vector<RawLine>& Lines)
{
    QByteArray content;
    for (const RawLine& line : Lines)
        content += "SAT" + QByteArray().leftJustified(20) + line.barkod.leftJustified(20)
            + QByteArray("1").leftJustified(10) + QByteArray::number(line.fiyat).leftJustified(10) + "\r\n";
    return content;
}

// Written beside the file, synced, renamed over it: after a kill or a power cut the file holds
// the old receipt or the new one.
void WriteRaw(const QByteArray& Path, const QByteArray& Content)
{
    const QByteArray temporary = Path + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("hold-slot file could not be made");
    const bool written = ::write(fd, Content.constData(), size_t(Content.size())) == Content.size();
    const bool synced = ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !written || !synced || std::rename(temporary.constData(), Path.constData()) != 0)
        throw std::runtime_error("hold-slot file could not be written");
}

// The raw side: the same ENTER's work straight on SQLite and the file system, the product, the
// header replaced, every line of the receipt written again, the hold-slot file.
class RawSide {
public:
    explicit RawSide(BenchBranch& Branch)
        : m_db(rawsqlite::Open(QFile::encodeName(Branch.file()).constData()))
        , m_askiPath(QFile::encodeName(Branch.askiPath()))
    {
        sqlite3* db = m_db.get();
        rawsqlite::Exec(db, "PRAGMA foreign_keys=ON");
        // The live copy's commits do not wait for the disk on the till either.
        rawsqlite::Exec(db, "PRAGMA synchronous=NORMAL");
        rawsqlite::CollateTrciAsBytes(db);
        m_product
            = rawsqlite::Prepare(db,
                                 "SELECT IFNULL(F.FIYAT, 0), S.STOKADI, S.BIRIM1, S.PERAKENDEKDV, S.PLUNO, S.DEPTNO "
                                 "FROM TBL_STOK_BARKOD B JOIN TBL_STOK_MAIN S ON S.ID = B.STOKID "
                                 "LEFT JOIN TBL_STOK_FIYAT F ON F.STOKID = S.ID AND F.FIYATTIPID = 2 "
                                 "WHERE B.BARKOD = ?1 AND S.AKTIF = 1 AND S.SATISAKTIF = 1");
        m_deleteHeader = rawsqlite::Prepare(db, "DELETE FROM TBL_POS_BEKLETME_MAIN WHERE KASANO = 1");
        // The header and the lines hold what the till's hold them: its till code and cashier,
        // and empty texts where the till has none, so both sides write rows of the same size.
        m_header = rawsqlite::Prepare(
            db,
            "INSERT INTO TBL_POS_BEKLETME_MAIN (KASANO, BELGEKODU, TARIH, TIP, ISBEKLETME, VERGINO, CARIKODU, "
            "CARIADI, TUTAR, INDYUZDE, INDTUTAR, ARTYUZDE, ARTTUTAR, KASIYERKODU, KASIYERADI, ISEFATURA, ALIAS) "
            "VALUES (1, strftime('%y%m%d%H%M%S', 'now'), strftime('%Y-%m-%d %H:%M:%f', 'now'), 0, 0, '', '', "
            "'', ?1, 0, 0, 0, 0, '1', 'KASİYER', 0, '')");
        m_line = rawsqlite::Prepare(
            db,
            "INSERT INTO TBL_POS_BEKLETME_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, KDV, DEPARTMAN, "
            "MIKTAR, BIRIM, FIYAT, TUTAR, INDYUZDE, INDTUTAR, ARTYUZDE, ARTTUTAR, KASIYERKODU, KASIYERADI, "
            "PLASIYERKODU, PLASIYERADI, BARKODTYPE, ACIKLAMA) "
            "VALUES (?3, ?1, 'SAT', ?1, ?2, ?4, 10, 1, 1, 'ADET', ?5, ?5, 0, 0, 0, 0, '1', 'KASİYER', '', '', 0, "
            "'')");
        for (int i = 0; i < ReceiptLines; ++i)
            enter();
    }

    void enter()
    {
        sqlite3* db = m_db.get();
        const QByteArray code = Barkod(m_next++ % ProductCount + 1).toLatin1();
        sqlite3_bind_text(m_product.get(), 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(m_product.get()) != SQLITE_ROW)
            throw std::runtime_error("product not found");
        m_lines.push_back({code, QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(m_product.get(), 1))),
                           sqlite3_column_double(m_product.get(), 0)});
        sqlite3_reset(m_product.get());
        double total = 0;
        for (const RawLine& l : m_lines)
            total += l.fiyat;
        rawsqlite::Exec(db, "BEGIN");
        rawsqlite::Step(m_deleteHeader.get());
        sqlite3_bind_double(m_header.get(), 1, total);
        rawsqlite::Step(m_header.get());
        rawsqlite::Exec(db, "COMMIT");
        const sqlite3_int64 fisId = sqlite3_last_insert_rowid(db);
        rawsqlite::Exec(db, "BEGIN");
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const RawLine& l = m_lines[i];
            sqlite3_bind_int(m_line.get(), 1, int(i) + 1);
            sqlite3_bind_text(m_line.get(), 2, l.barkod.constData(), int(l.barkod.size()), SQLITE_STATIC);
            sqlite3_bind_int64(m_line.get(), 3, fisId);
            sqlite3_bind_text(m_line.get(), 4, l.stokAdi.constData(), int(l.stokAdi.size()), SQLITE_STATIC);
            sqlite3_bind_double(m_line.get(), 5, l.fiyat);
            rawsqlite::Step(m_line.get());
        }
        rawsqlite::Exec(db, "COMMIT");
        WriteRaw(m_askiPath, RawAskiContent(m_lines));
    }
    void dropLast() { m_lines.pop_back(); }

private:
    rawsqlite::Connection m_db;
    const QByteArray m_askiPath;
    rawsqlite::Statement m_product {nullptr, sqlite3_finalize};
    rawsqlite::Statement m_deleteHeader {nullptr, sqlite3_finalize};
    rawsqlite::Statement m_header {nullptr, sqlite3_finalize};
    rawsqlite::Statement m_line {nullptr, sqlite3_finalize};
    std::vector<RawLine> m_lines;
    int m_next = 0;
};

// The two sides in turn, ENTER by ENTER, each on a database of its own, so that both meet the
// same disk and the same machine: on a shared machine the time a sync waits drifts by several
// times within a second, and two benchmarks run one after the other compare two different
// machines. The raw side's branch is made first: the till's is the one the program's data
// module and settings folder point at.
void BM_EnterInTurn(benchmark::State& State)
{
    BenchBranch rawBranch;
    RawSide raw(rawBranch);
    BenchBranch tillBranch;
    TillSide till(tillBranch);
    Latencies tillMs;
    Latencies rawMs;
    const quint32 tillWal = tillBranch.walSequence();
    const quint32 rawWal = rawBranch.walSequence();
    QElapsedTimer timer;
    for (auto _ : State) {
        timer.start();
        till.enter();
        tillMs.add(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        raw.enter();
        rawMs.add(double(timer.nsecsElapsed()) / 1e6);
        State.PauseTiming();
        till.dropLast();
        raw.dropLast();
        State.ResumeTiming();
    }
    State.counters["till_p50_ms"] = tillMs.at(0.50);
    State.counters["till_p99_ms"] = tillMs.at(0.99);
    State.counters["raw_p50_ms"] = rawMs.at(0.50);
    State.counters["raw_p99_ms"] = rawMs.at(0.99);
    State.counters["ratio_p50"] = tillMs.at(0.50) / rawMs.at(0.50);
    State.counters["till_wal_restarts"] = tillBranch.walSequence() - tillWal;
    State.counters["raw_wal_restarts"] = rawBranch.walSequence() - rawWal;
    State.counters["till_live_copy_lines"] = tillBranch.liveCopyLines();
    State.counters["raw_live_copy_lines"] = rawBranch.liveCopyLines();
}
BENCHMARK(BM_EnterInTurn)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
