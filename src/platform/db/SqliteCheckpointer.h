#pragma once
// Copies a database's write-ahead log back into the file on a thread and connection of its own.
//
// Left to SQLite, the commit that lets the log pass its size copies it back itself and waits
// for the disk twice while doing so: on a till that is one ENTER in every fifty or so, taking
// several times as long as the others. Here the commit only asks, and the copy runs beside it;
// SQLite's own locks keep the two apart, and a copy never waits for a writer or a reader.

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace db {

class SqliteCheckpointer {
public:
    explicit SqliteCheckpointer(QString file);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // Asks for a copy and returns at once. The thread starts on the first request.
    void request();

private:
    void run();

    const QString m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace db
