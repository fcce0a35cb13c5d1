#include "platform/db/SqliteCheckpointer.h"

#include "platform/db/SqliteBackend.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>

namespace db {

namespace {

using Connection = SqliteBackend::DatabasePtr;

// The copy's two waits for the disk are what a power cut needs; a connection states them
// rather than leaving them to how the engine was built.
Connection openConnection(const QString& file)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK || sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        qWarning("Database log copy: cannot open '%s': %s", qPrintable(file),
                 raw ? sqlite3_errmsg(raw) : "out of memory");
        return nullptr;
    }
    return connection;
}

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(QString file)
    : m_file(std::move(file))
{
}

SqliteCheckpointer::~SqliteCheckpointer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void SqliteCheckpointer::request()
{
    {
        std::lock_guard lock(m_mutex);
        m_requested = true;
        if (!m_thread.joinable())
            m_thread = std::thread(&SqliteCheckpointer::run, this);
    }
    m_wake.notify_one();
}

void SqliteCheckpointer::run()
{
    Connection connection;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        if (m_stopping)
            return;
        m_requested = false;
        lock.unlock();
        if (!connection)
            connection = openConnection(m_file);
        // Passive: frames a reader still needs stay in the log for the next copy.
        const int rc = connection
            ? sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
            : SQLITE_CANTOPEN;
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            qWarning("Database log copy of '%s' failed: %s", qPrintable(m_file),
                     connection ? sqlite3_errmsg(connection.get()) : "no connection");
        lock.lock();
    }
}

}  // namespace db
