#pragma once
// Settings files read and written the way the Windows private-profile services do it, because
// companion programs share these files with the till:
//  - section and key names are matched without regard to case; the first match counts;
//  - a value is the text after the first "=", blanks around key and value trimmed, and one
//    pair of enclosing quotes ("..." or '...') removed;
//  - comment lines (";"), lines without "=" and malformed lines are skipped when reading and
//    kept as they are when writing;
//  - a value that another program wrote between two calls is seen by the second: the text read
//    is kept only while the file's inode, size and time stamps stay the same, and a file that
//    changed within the last few ticks of the file system's clock (a rewrite within one tick
//    keeps them; on a share with whole-second stamps a few seconds) is read anew at every call.
//    What our own write put in place is kept at once, without reading the file again.
//  - stray bytes before the first section header on the first line (a doubled byte order mark,
//    zeros left by a crash) are skipped.
// Files are read as UTF-16 (little or big endian, with a byte order mark), as UTF-8 (with or
// without one) or, when not valid UTF-8, as Windows-1254; lines end in CR LF, LF or CR. A write
// keeps the file's encoding and every other line's bytes, gives new lines the file's first line
// end, and replaces the file atomically, so another program never reads half a file. New files
// are UTF-8 with LF.

#include <QList>
#include <QString>

// The value of key in section of file; def when the file, the section or the key is missing
// or the file cannot be read. A key that is present with nothing after "=" reads as "".
QString IniRead(const QString& file, const QString& section, const QString& key, const QString& def = {});

// How long a write waits for another program's write of the same file to end.
constexpr int IniLockTimeoutMs = 2000;

// Sets key in section to value, keeping every other line, the key's spelling and the order.
// A value with blanks at either end or enclosing quotes is stored inside one more pair of
// quotes, so that IniRead returns exactly the text written.
// A missing key goes at the end of its section, a missing section at the end of the file, a
// missing file is created. A file that already holds the value is left as it is (not replaced; not even opened or
// locked while the copy kept of it is current and settled). Returns false, leaving
// the file as it was, when the file cannot be read or replaced, or when a name or the value cannot be stored on one
// line (line breaks; "]" in a section name; "=" in a key; a key beginning with ";" or "["), or when the value has
// letters that the file's encoding (Windows-1254) cannot hold.
// Programs that write the same file at the same time take turns: from reading the file to
// replacing it each holds an exclusive flock on "<file>.lock" beside it (made on the first
// write; it stays). When that lock is not free within IniLockTimeoutMs the write is not done.
// Why a write failed goes to *error when given, else to the warning log.
bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value,
              QString* error = nullptr);

struct IniEntry {
    QString section;
    QString key;
    QString value;
};

// Sets every entry, in order, as IniWrite would, in one read and one replace under one lock:
// another program, or a crash or a full disk half-way, sees the file with all of them or with
// none. When one entry cannot be stored nothing is written.
bool IniWriteMany(const QString& file, const QList<IniEntry>& entries, QString* error = nullptr);

// Called with the file's name once its new text is complete in the temporary file and before
// that replaces the file. Only for test programs that stop a writer at that moment.
using IniBeforeReplaceHook = void (*)(const QString& file);
void SetIniBeforeReplaceHook(IniBeforeReplaceHook hook);

// Called with the file's name each time IniRead reads a file from the disk rather than from the
// copy it keeps. Only for tests that count those reads.
using IniParsedHook = void (*)(const QString& file);
void SetIniParsedHook(IniParsedHook hook);
