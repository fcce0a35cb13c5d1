#include "platform/IniFile.h"

#include "platform/FileDescriptor.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/ValidText.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QByteArray Utf16LeBom("\xFF\xFE");
const QByteArray Utf16BeBom("\xFE\xFF");

// What programs on the till write: Windows tools UTF-16 with a byte order mark or the Turkish
// ANSI code page, our own programs UTF-8.
enum class Encoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1254 };

// The file as lines, each with the line end it had ("\r\n", "\n", "\r", or none for a last line
// without one), and its encoding, so that a write changes nothing but its own line.
struct IniText {
    QStringList lines;
    QString eol = QStringLiteral("\n");  // for lines added: the file's first line end
    Encoding encoding = Encoding::Utf8;
};

struct IniLine {
    enum Kind { Other, Section, Key };
    Kind kind = Other;
    QStringView name;
    QStringView value;
};

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Writers of one file take turns: each holds an exclusive flock on "<file>.lock" from reading
// the file to renaming the new text over it. The lock file stays, so that waiting writers
// queue on one file; should someone delete it meanwhile, a lock on the file that has lost its
// name counts for nothing and the next try opens the one that has the name now.
class WriteLock {
public:
    explicit WriteLock(const QString& iniFile);
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool held() const { return m_fd.get() >= 0; }
    const QString& error() const { return m_error; }

private:
    QString m_iniFile;
    QByteArray m_path;
    FileDescriptor m_fd;
    QString m_error;
};

// Every process must lock the same file whatever path it was given: a link is followed to the
// file that QSaveFile really replaces, and the folder is named canonically.
QString lockPathFor(const QString& iniFile)
{
    constexpr int MaxLinkDepth = 32;
    QFileInfo info(iniFile);
    for (int depth = 0; info.isSymLink() && depth < MaxLinkDepth; ++depth)
        info.setFile(info.symLinkTarget());
    const QString folder = info.absoluteDir().canonicalPath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName() + QStringLiteral(".lock");
}

enum class Locking { Locked, TimedOut, Failed };

// What a thread blocked in flock() and the writer waiting for it share.
struct LockWait {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int error = 0;
};

// Waiters that gave up but still sit in flock() until the lock comes. A program that holds a
// lock that long is stuck; while a few such waiters are left, later writers poll instead of
// leaving one more thread behind each.
std::atomic<int> StuckWaiters {0};
constexpr int MaxStuckWaiters = 4;

Locking pollBefore(const FileDescriptor& fd, const QDeadlineTimer& deadline, int& error)
{
    constexpr int LongestPauseMs = 16;
    for (int pauseMs = 1; !deadline.hasExpired(); pauseMs = std::min(pauseMs * 2, LongestPauseMs)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(pauseMs, deadline.remainingTime())));
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            return Locking::Locked;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = errno;
            return Locking::Failed;
        }
    }
    return Locking::TimedOut;
}

// Waits in the kernel's queue, in a thread of its own since flock() takes no time-out. On
// TimedOut that thread keeps the descriptor and closes it, letting the lock go again should it
// come late.
Locking waitInQueueBefore(FileDescriptor& fd, const QDeadlineTimer& deadline, int& error)
{
    auto wait = std::make_shared<LockWait>();
    try {
        std::thread([wait, descriptor = fd.get()] {
            int rc = 0;
            do
                rc = ::flock(descriptor, LOCK_EX);
            while (rc != 0 && errno == EINTR);
            const int flockError = rc == 0 ? 0 : errno;
            const std::lock_guard lock(wait->mutex);
            if (wait->abandoned) {
                ::close(descriptor);
                --StuckWaiters;
                return;
            }
            wait->error = flockError;
            wait->done = true;
            wait->finished.notify_one();
        }).detach();
    } catch (const std::system_error& e) {
        error = e.code().value();
        return Locking::Failed;
    }
    std::unique_lock lock(wait->mutex);
    const auto remaining = std::chrono::milliseconds(deadline.remainingTime());
    if (!wait->finished.wait_for(lock, remaining, [&] { return wait->done; })) {
        wait->abandoned = true;
        ++StuckWaiters;
        fd.release();
        return Locking::TimedOut;
    }
    error = wait->error;
    return error == 0 ? Locking::Locked : Locking::Failed;
}

// An exclusive flock on fd, waited for at most until the deadline. A writer that polled would
// lose every time to one that comes straight back for its next key, so waiters queue in the
// kernel.
Locking lockBefore(FileDescriptor& fd, const QDeadlineTimer& deadline, int& error)
{
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
        return Locking::Locked;
    if (errno != EWOULDBLOCK && errno != EINTR) {
        error = errno;
        return Locking::Failed;
    }
    return StuckWaiters < MaxStuckWaiters ? waitInQueueBefore(fd, deadline, error) : pollBefore(fd, deadline, error);
}

bool stillNamed(const FileDescriptor& fd, const QByteArray& path)
{
    struct stat locked { };
    struct stat named { };
    return ::fstat(fd.get(), &locked) == 0 && ::stat(path.constData(), &named) == 0 && locked.st_dev == named.st_dev
        && locked.st_ino == named.st_ino;
}

// Locks the file that has the name now, waiting until the deadline at most.
Locking lockByName(const QByteArray& path, const QDeadlineTimer& deadline, FileDescriptor& locked, int& error)
{
    for (;;) {
        // Read-only is enough for flock, and lets another user's program share the lock file.
        FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            error = errno;
            return Locking::Failed;
        }
        const Locking locking = lockBefore(fd, deadline, error);
        if (locking != Locking::Locked)
            return locking;
        if (stillNamed(fd, path)) {
            locked.reset(fd.release());
            return Locking::Locked;
        }
        if (deadline.hasExpired())
            return Locking::TimedOut;
    }
}

WriteLock::WriteLock(const QString& iniFile)
    : m_iniFile(iniFile)
    , m_path(QFile::encodeName(lockPathFor(iniFile)))
{
    int error = 0;
    switch (lockByName(m_path, QDeadlineTimer(IniLockTimeoutMs), m_fd, error)) {
    case Locking::Locked: return;
    case Locking::TimedOut:
        m_error = QStringLiteral("Cannot change '%1': another program is changing it, and its lock '%2' was not "
                                 "free within %3 ms.")
                      .arg(m_iniFile, QFile::decodeName(m_path))
                      .arg(IniLockTimeoutMs);
        return;
    case Locking::Failed:
        m_error = QStringLiteral("Cannot change '%1': its lock '%2' cannot be taken: %3")
                      .arg(m_iniFile, QFile::decodeName(m_path), systemError(error));
        return;
    }
}

enum class Presence { Present, Missing, Stale, Unreadable };

// What tells one version of a file from another without reading it: a rename gives a new
// inode, a rewrite in place a new size or new time stamps, unless it comes within the same tick
// of the file system's clock (see settled()).
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

qint64 nanoseconds(const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }

FileStamp stampOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

// The platform's clock, so that a test can let a file's changes lie far enough back to keep it.
qint64 nowNs() { return Now().toMSecsSinceEpoch() * 1'000'000; }

struct FileBytes {
    Presence presence = Presence::Missing;
    QByteArray bytes;
    FileStamp stamp;  // of the file read, taken before its first byte
    qint64 readAtNs = 0;  // when the stamp was taken
};

Presence absence(int error)
{
    switch (error) {
    case ENOENT: return Presence::Missing;
    case ESTALE: return Presence::Stale;  // replaced on a network share since it was looked up
    default: return Presence::Unreadable;
    }
}

// The file is opened at once, without asking first whether it exists: another writer's
// rename can come between a question and the open.
FileBytes readBytes(const QString& fileName)
{
    FileBytes result;
    const FileDescriptor fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.presence = absence(errno);
        return result;
    }
    result.presence = Presence::Present;
    result.readAtNs = nowNs();
    struct stat info { };
    if (::fstat(fd.get(), &info) == 0)
        result.stamp = stampOf(info);
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0)
            return result;
        if (count > 0)
            result.bytes.append(buffer, count);
        else if (errno != EINTR)
            return {absence(errno) == Presence::Stale ? Presence::Stale : Presence::Unreadable, {}};
    }
}

// A file that vanished between its look-up and the open, or under the read, is being replaced
// by a writer that does not rename atomically or on a share that does not keep the old file
// open for its readers: one more look finds the new file, so that a key that is there is
// never reported missing.
FileBytes readBytesAgainIfVanished(const QString& fileName)
{
    FileBytes file = readBytes(fileName);
    if (file.presence != Presence::Missing && file.presence != Presence::Stale)
        return file;
    std::this_thread::yield();
    return readBytes(fileName);
}

struct DecodedText {
    QString text;
    Encoding encoding;
};

// The decoder passes lone surrogates through as they are.
QString decodeUtf16(const QByteArray& bytes, QStringDecoder::Encoding encoding)
{
    return ValidUnicode(QStringDecoder(encoding, QStringDecoder::Flag::Stateless).decode(bytes), "a settings file");
}

DecodedText decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(Utf16LeBom))
        return {decodeUtf16(bytes.mid(Utf16LeBom.size()), QStringDecoder::Utf16LE), Encoding::Utf16Le};
    if (bytes.startsWith(Utf16BeBom))
        return {decodeUtf16(bytes.mid(Utf16BeBom.size()), QStringDecoder::Utf16BE), Encoding::Utf16Be};
    // Past the byte order mark every byte stays, a second mark included, so that a write gives
    // them all back.
    if (bytes.startsWith(Utf8Bom)) {
        const QByteArray rest = bytes.mid(Utf8Bom.size());
        std::optional<QString> text = DecodeStrictUtf8(rest);
        return {text ? *std::move(text) : DecodeWindows1254(rest), Encoding::Utf8Bom};
    }
    if (std::optional<QString> text = DecodeStrictUtf8(bytes))
        return {*std::move(text), Encoding::Utf8};
    return {DecodeWindows1254(bytes), Encoding::Windows1254};
}

// Windows-1254 as TurkishLocale reads it, turned round, so that the code page has one table.
// nullopt only for Windows-1254: the Unicode encodings hold every letter.
std::optional<QByteArray> encodeText(const QString& text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Utf8Bom: return Utf8Bom + text.toUtf8();
    case Encoding::Utf16Le: return Utf16LeBom + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
    case Encoding::Utf16Be: return Utf16BeBom + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
    case Encoding::Windows1254: return EncodeWindows1254(text);
    }
    return std::nullopt;
}

// "\r\n", "\n" or "\r" at the end of the line, or nothing.
QStringView lineEnd(QStringView line)
{
    if (line.endsWith(u"\r\n"))
        return line.last(2);
    if (line.endsWith(u'\n') || line.endsWith(u'\r'))
        return line.last(1);
    return {};
}

// Lines end in CR LF, LF or CR alone (as old Mac tools write); each keeps its own end.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lines << text.mid(start, i + 1 - start);
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

// nullopt when the file exists but cannot be read; an empty text when it does not exist.
std::optional<IniText> decodeIni(const FileBytes& file)
{
    IniText ini;
    if (file.presence == Presence::Missing)
        return ini;
    if (file.presence != Presence::Present)
        return std::nullopt;
    const DecodedText decoded = decodeText(file.bytes);
    ini.encoding = decoded.encoding;
    ini.lines = splitLines(decoded.text);
    if (!ini.lines.isEmpty() && !lineEnd(ini.lines.first()).isEmpty())
        ini.eol = lineEnd(ini.lines.first()).toString();
    return ini;
}

template <typename Text> Text unquoted(const Text& value)
{
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

// Views into the line: a file is searched line by line for every call, so nothing is copied
// until the line looked for is found.
IniLine classify(QStringView raw)
{
    IniLine line;
    const QStringView text = raw.trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0) {
            line.kind = IniLine::Section;
            line.name = text.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (text.startsWith(u';'))
        return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return line;
    line.name = text.left(eq).trimmed();
    if (line.name.isEmpty())
        return line;
    line.kind = IniLine::Key;
    line.value = unquoted(text.mid(eq + 1).trimmed());
    return line;
}

// Stray bytes at the very start of a file (a doubled or garbled byte order mark, zeros left by a
// crash) would hide its first header: on the first line anything but a key or a comment may
// stand before the "[".
IniLine classifyFirst(QStringView raw)
{
    const IniLine line = classify(raw);
    const qsizetype open = raw.indexOf(u'[');
    if (line.kind != IniLine::Other || open <= 0 || raw.left(open).contains(u'=') || raw.left(open).contains(u';'))
        return line;
    const IniLine header = classify(raw.mid(open));
    return header.kind == IniLine::Section ? header : line;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// SameNameIgnoringCase without its costly Turkish upper-casing for plain ASCII names, the
// usual case: for them the Turkish rules cannot match what a case-insensitive compare missed.
bool sameName(QStringView name, const QString& wanted)
{
    if (name.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    return !(isAscii(name) && isAscii(wanted)) && SameNameIgnoringCase(name.toString(), wanted);
}

// Index of the first header of section, or -1.
qsizetype findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const IniLine line = i == 0 ? classifyFirst(lines[i]) : classify(lines[i]);
        if (line.kind == IniLine::Section && sameName(line.name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section whose header is at header.
qsizetype sectionEnd(const QStringList& lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && classify(lines[i]).kind != IniLine::Section)
        ++i;
    return i;
}

// Index of the first line of key within [begin, end), or -1.
qsizetype findKey(const QStringList& lines, qsizetype begin, qsizetype end, const QString& key)
{
    for (qsizetype i = begin; i < end; ++i) {
        const IniLine line = classify(lines[i]);
        if (line.kind == IniLine::Key && sameName(line.name, key))
            return i;
    }
    return -1;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

bool storable(const QString& section, const QString& key, const QString& value)
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    return !s.isEmpty() && !hasLineBreak(s) && !s.contains(u']') && !k.isEmpty() && !hasLineBreak(k)
        && !k.contains(u'=') && !k.startsWith(u';') && !k.startsWith(u'[') && !hasLineBreak(value);
}

// Blanks at either end, or a pair of enclosing quotes, would be lost on reading: such a value
// is stored inside one more pair of quotes so that it reads back exactly as written.
QString storedForm(const QString& value)
{
    if (value != value.trimmed() || unquoted(value) != value)
        return u'"' + value + u'"';
    return value;
}

// A line added after a last line without a line end gives that line one first.
void insertLine(IniText& ini, qsizetype at, const QString& line)
{
    if (at > 0 && lineEnd(ini.lines[at - 1]).isEmpty())
        ini.lines[at - 1] += ini.eol;
    ini.lines.insert(at, line + ini.eol);
}

void setValue(IniText& ini, const QString& section, const QString& key, const QString& text)
{
    QStringList& lines = ini.lines;
    const QString value = storedForm(text);
    const qsizetype header = findSection(lines, section);
    if (header < 0) {
        insertLine(ini, lines.size(), u'[' + section + u']');
        insertLine(ini, lines.size(), key + u'=' + value);
        return;
    }
    const qsizetype end = sectionEnd(lines, header);
    const qsizetype existing = findKey(lines, header + 1, end, key);
    if (existing >= 0) {
        const QStringView line = lines[existing];
        lines[existing] = classify(line).name.toString() + u'=' + value + lineEnd(line).toString();
        return;
    }
    qsizetype last = end - 1;  // keep blank lines that separate this section from the next
    while (last > header && lines[last].trimmed().isEmpty())
        --last;
    insertLine(ini, last + 1, key + u'=' + value);
}

IniParsedHook Parsed = nullptr;
IniBeforeReplaceHook BeforeReplace = nullptr;

// Each file's text as last read or written by us, so that a look-up costs one stat() while the
// file stays as it was. A copy read from the file is kept only when the file had been still for
// a while before it was read: a rewrite in place with the same size within one tick of the file
// system's clock keeps every stamp, so a file changed that recently is read again at each
// look-up until it has settled. A file of whole-second stamps (a share, FAT) settles after some
// seconds, one with finer stamps after a few ticks of the kernel's clock.
// The text of our own write is kept at once, with the stamps of the file we renamed into place:
// we know what it holds, and another program's write gives it a new inode or new stamps.
class IniCache {
public:
    std::shared_ptr<const IniText> find(const QString& file)
    {
        const std::optional<Entry> entry = current(file);
        return entry ? entry->ini : nullptr;
    }

    // The copy kept, when the file has not changed since and its last change lies far enough
    // back that a rewrite in place within the same tick would have shown in its stamps.
    std::shared_ptr<const IniText> findSettled(const QString& file)
    {
        const std::optional<Entry> entry = current(file);
        return entry && settled(entry->stamp, nowNs()) ? entry->ini : nullptr;
    }

    void keep(const QString& file, const FileBytes& read, std::shared_ptr<const IniText> ini)
    {
        if (read.presence != Presence::Present || !settled(read))
            return forget(file);
        keepAs(file, read.stamp, std::move(ini));
    }

    // Our own write: stamp is that of the file as it stands after the rename.
    void keepWritten(const QString& file, const FileStamp& stamp, std::shared_ptr<const IniText> ini)
    {
        keepAs(file, stamp, std::move(ini));
    }

    void forget(const QString& file)
    {
        const std::lock_guard lock(m_mutex);
        m_files.remove(file);
    }

private:
    static constexpr qsizetype MaxFiles = 32;
    static constexpr qint64 CoarseSettledAfterNs = 3'000'000'000;
    // Kernel file stamps come from a clock that ticks every 1 to 10 ms (a Windows share's every
    // 16 ms): a few ticks.
    static constexpr qint64 FineSettledAfterNs = 100'000'000;
    static constexpr qint64 NsPerSecond = 1'000'000'000;

    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const IniText> ini;
    };

    std::optional<Entry> current(const QString& file)
    {
        struct stat info { };
        if (::stat(QFile::encodeName(file).constData(), &info) != 0)
            return std::nullopt;
        const std::lock_guard lock(m_mutex);
        const auto found = m_files.constFind(file);
        if (found == m_files.constEnd() || found->stamp != stampOf(info))
            return std::nullopt;
        return *found;
    }

    static bool settled(const FileBytes& read) { return settled(read.stamp, read.readAtNs); }

    static bool settled(const FileStamp& stamp, qint64 atNs)
    {
        // Either stamp in whole seconds may come from a coarse clock (or from a tool that set
        // it); waiting the longer time then costs only some reads.
        const bool wholeSeconds = stamp.modifiedNs % NsPerSecond == 0 || stamp.changedNs % NsPerSecond == 0;
        const qint64 settledAfter = wholeSeconds ? CoarseSettledAfterNs : FineSettledAfterNs;
        return atNs - std::max(stamp.modifiedNs, stamp.changedNs) > settledAfter;
    }

    void keepAs(const QString& file, const FileStamp& stamp, std::shared_ptr<const IniText> ini)
    {
        const std::lock_guard lock(m_mutex);
        if (m_files.size() >= MaxFiles && !m_files.contains(file))
            m_files.clear();  // a till reads a handful of files; more are tests or tools
        m_files.insert(file, {stamp, std::move(ini)});
    }

    std::mutex m_mutex;
    QHash<QString, Entry> m_files;
};

IniCache& iniCache()
{
    static IniCache cache;
    return cache;
}

// The file's text, from the copy kept when the file has not changed since; nullptr when the
// file exists but cannot be read.
std::shared_ptr<const IniText> currentIni(const QString& file)
{
    if (std::shared_ptr<const IniText> kept = iniCache().find(file))
        return kept;
    const FileBytes read = readBytesAgainIfVanished(file);
    std::optional<IniText> ini = decodeIni(read);
    if (Parsed && read.presence == Presence::Present)
        Parsed(file);
    if (!ini)
        return nullptr;
    auto shared = std::make_shared<const IniText>(*std::move(ini));
    iniCache().keep(file, read, shared);
    return shared;
}

std::optional<FileStamp> stampOfName(const QString& fileName)
{
    struct stat info { };
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

// Replaces the file with bytes; false when that failed. *written is set to the stamp of the new
// file at its name when that file is still the one renamed there (the inode, size and time of
// modification the temporary file had), and left empty otherwise.
bool saveIni(const QString& fileName, const QByteArray& bytes, std::optional<FileStamp>* written)
{
    // Unbuffered, so that a short write (disk full, size limit) shows in write()'s count:
    // through the buffer it can reach the disk cut short while commit() still succeeds.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    struct stat temporary { };
    const bool stamped = ::fstat(file.handle(), &temporary) == 0;
    if (BeforeReplace)
        BeforeReplace(fileName);
    if (!file.commit())
        return false;
    // The rename gives the file a new time of status change, not a new inode, size or time of
    // modification.
    const std::optional<FileStamp> now = stampOfName(fileName);
    if (stamped && now && now->device == temporary.st_dev && now->inode == temporary.st_ino
        && now->size == temporary.st_size && now->modifiedNs == nanoseconds(temporary.st_mtim))
        *written = now;
    return true;
}

void setValues(IniText& ini, const QList<IniEntry>& entries)
{
    for (const IniEntry& entry : entries)
        setValue(ini, ValidUnicode(entry.section.trimmed(), "a settings file"),
                 ValidUnicode(entry.key.trimmed(), "a settings file"), ValidUnicode(entry.value, "a settings file"));
}

// Whether the file, unchanged since it was last read or written here, already holds every entry:
// then a write needs neither the lock nor a read. The till writes the same keys at every login.
bool holdsAlready(const QString& file, const QList<IniEntry>& entries)
{
    const std::shared_ptr<const IniText> kept = iniCache().findSettled(file);
    if (!kept)
        return false;
    IniText changed = *kept;
    setValues(changed, entries);
    return changed.lines == kept->lines;
}

bool reportFailure(const QString& why, QString* error)
{
    if (error)
        *error = why;
    else
        qWarning("%s", qPrintable(why));
    return false;
}

}  // namespace

QString IniRead(const QString& file, const QString& section, const QString& key, const QString& def)
{
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return def;
    const std::shared_ptr<const IniText> ini = currentIni(file);
    if (!ini)
        return def;
    const qsizetype header = findSection(ini->lines, section.trimmed());
    if (header < 0)
        return def;
    const qsizetype at = findKey(ini->lines, header + 1, sectionEnd(ini->lines, header), key.trimmed());
    return at < 0 ? def : classify(ini->lines[at]).value.toString();
}

bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value, QString* error)
{
    return IniWriteMany(file, {{section, key, value}}, error);
}

bool IniWriteMany(const QString& file, const QList<IniEntry>& entries, QString* error)
{
    const auto failed = [&](const QString& why) { return reportFailure(why, error); };
    if (entries.isEmpty())
        return true;
    for (const IniEntry& entry : entries) {
        if (!storable(entry.section, entry.key, entry.value))
            return failed(QStringLiteral("Cannot write [%1] %2 to '%3': the name or the value cannot be stored on "
                                         "one settings line.")
                              .arg(entry.section, entry.key, file));
    }
    if (holdsAlready(file, entries))
        return true;
    const WriteLock lock(file);
    if (!lock.held())
        return failed(lock.error());
    const FileBytes current = readBytes(file);
    std::optional<IniText> ini = decodeIni(current);
    if (!ini)
        return failed(QStringLiteral("Cannot read '%1'.").arg(file));
    setValues(*ini, entries);
    const std::optional<QByteArray> bytes = encodeText(ini->lines.join(QString()), ini->encoding);
    if (!bytes)
        return failed(QStringLiteral("Cannot write to '%1': a value has letters that Windows-1254, the file's "
                                     "encoding, cannot hold.")
                          .arg(file));
    // A write that changes nothing leaves the file alone: the till clears some keys after every
    // receipt, and replacing the file would wait for the disk and make every reader open it
    // again while its stamps are fresh.
    if (current.presence == Presence::Present && *bytes == current.bytes) {
        iniCache().keep(file, current, std::make_shared<const IniText>(*decodeIni(current)));
        return true;
    }
    std::optional<FileStamp> written;
    const bool saved = saveIni(file, *bytes, &written);
    // What a reader would make of the bytes, so that the copy kept equals a read of the file.
    if (written)
        iniCache().keepWritten(file, *written,
                               std::make_shared<const IniText>(*decodeIni({Presence::Present, *bytes, *written})));
    else
        iniCache().forget(file);
    if (!saved)
        return failed(QStringLiteral("Cannot replace '%1'.").arg(file));
    return true;
}

void SetIniBeforeReplaceHook(IniBeforeReplaceHook hook) { BeforeReplace = hook; }

void SetIniParsedHook(IniParsedHook hook) { Parsed = hook; }
