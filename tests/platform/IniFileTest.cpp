/*
 * Tests the settings-file reader and writer. IniRead finds a key by section and name, ignoring
 * case with Turkish i rules, and returns a default when the key is absent. IniWrite and
 * IniWriteMany change keys but keep every other byte, the file's encoding and its line ends, and
 * they refuse text that would break the file. Writers take turns on a lock file that sits beside
 * the settings file and replace the file as a whole. So these tests count opens with inotify, hold
 * the lock with flock, and cap file size with an rlimit to force failures. A cache keeps a parsed
 * file while its stamps hold and its last change lies far enough back by the TimeService clock;
 * the tests fix that clock and count parses through a hook.
 */
#include "platform/IniFile.h"

#include "ProgramsTogether.h"
#include "fixtures/CaseNames.h"

#include "platform/FileDescriptor.h"
#include "platform/TimeService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary folder removed together with the object; every helper defaults to the settings file
// name.
class IniFolder {
public:
    QString file(const QString& name = QStringLiteral("Zentoria.ini")) const { return m_dir.filePath(name); }

    void write(const QByteArray& content, const QString& name = QStringLiteral("Zentoria.ini")) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The byte count is checked so that a short write fails the test instead of leaving a
        // partial fixture.
        ASSERT_EQ(f.write(content), content.size());
    }

    QByteArray read(const QString& name = QStringLiteral("Zentoria.ini")) const
    {
        QFile f(file(name));
        // A file that cannot be opened reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Lists files only, hidden ones included, so a leftover temporary file would show.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
};

// Writers take turns on a lock file that stays beside the settings; nothing else may be left.
const QStringList FileAndItsLock {"Zentoria.ini", "Zentoria.ini.lock"};

// Each line tests one parsing rule. There is a comment line, an empty value, padding around key
// and value, quoted values, more than one '=', a line without '=', a line without a key, a header
// with no closing bracket, a ';' after a value, a second section, and Turkish names.
const QByteArray MixedFile = "; comment=not a key\n"
                             "[SETTINGS]\n"
                             "LOG=1\n"
                             "EMPTY=\n"
                             "  SPACED  =   some value   \n"
                             "QUOTED=\"  padded  \"\n"
                             "SINGLE='x'\n"
                             "EQ=a=b=c\n"
                             "this line has no equals sign\n"
                             "=no key\n"
                             "[broken header\n"
                             "AFTER=ok\n"
                             "INLINE=5 ; stays in the value\n"
                             "\n"
                             "[Second]\n"
                             "log=second\n"
                             "[MÜŞTERİ]\n"
                             "IŞIK=açık\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* def;
    const char* expected;
};

// Prints the section, key and default of a failing case, with the texts quoted.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '[' << c.section << "] " << CaseNames::Quoted {c.key} << " default " << CaseNames::Quoted {c.def};
}

class IniReadTest : public ::testing::TestWithParam<ReadCase> {
protected:
    IniFolder folder;
};

TEST_P(IniReadTest, ReadsLikeTheWindowsProfileServices)
{
    folder.write(MixedFile);
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniRead(folder.file(), QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.def)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IniReadTest,
    ::testing::Values(ReadCase {"SETTINGS", "LOG", "", "1"}, ReadCase {"settings", "log", "", "1"},
                      ReadCase {"SETTINGS", "EMPTY", "", ""}, ReadCase {"SETTINGS", "MISSING", "", ""},
                      ReadCase {"SETTINGS", "EMPTY", "dflt", ""}, ReadCase {"SETTINGS", "MISSING", "dflt", "dflt"},
                      ReadCase {"NOSECTION", "LOG", "dflt", "dflt"}, ReadCase {"SETTINGS", "spaced", "", "some value"},
                      ReadCase {"SETTINGS", "QUOTED", "", "  padded  "}, ReadCase {"SETTINGS", "SINGLE", "", "x"},
                      ReadCase {"SETTINGS", "EQ", "", "a=b=c"}, ReadCase {"SETTINGS", "AFTER", "", "ok"},
                      ReadCase {"SETTINGS", "INLINE", "", "5 ; stays in the value"},
                      ReadCase {"second", "LOG", "", "second"}, ReadCase {"müşteri", "ışık", "", "açık"},
                      ReadCase {"MÜŞTERI", "IŞIK", "dflt", "dflt"}, ReadCase {"SETTINGS", "", "dflt", "dflt"},
                      ReadCase {"", "LOG", "dflt", "dflt"}));

TEST(IniRead, MissingFileGivesTheDefault)
{
    IniFolder folder;
    // Without a default argument, a missing file gives empty text.
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "");
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "LOG", "0"), "0");
}

using CaseNames::PrintTo;  // prints a case by its name

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    const char* expected;
};

class IniEncodingTest : public ::testing::TestWithParam<EncodingCase> {
protected:
    IniFolder folder;
};

TEST_P(IniEncodingTest, ReadsTurkishTextInEveryEncodingFound)
{
    folder.write(GetParam().bytes);
    EXPECT_EQ(IniRead(folder.file(), "MUSTERIEKRANI", "MESAJ1"), QString::fromUtf8(GetParam().expected));
}

// The same key read from a UTF-8 file with LF ends, from UTF-8 with a byte-order mark and CRLF,
// from Windows-1254 bytes, and from a file whose last line has no end.
INSTANTIATE_TEST_SUITE_P(
    Files, IniEncodingTest,
    ::testing::Values(
        EncodingCase {"Utf8Lf", QByteArray("[MUSTERIEKRANI]\nMESAJ1=Hoş geldiniz\n"), "Hoş geldiniz"},
        EncodingCase {"Utf8BomCrlf", QByteArray("\xEF\xBB\xBF[MUSTERIEKRANI]\r\nMESAJ1=Şişli İğdır\r\n"),
                      "Şişli İğdır"},
        EncodingCase {
            "Windows1254Crlf",
            QByteArray("[MUSTERIEKRANI]\r\nMESAJ1=\xDE\x69\xFE\x6C\x69 \xDD\xF0\x64\xFD\x72 \xE7\x61\x79\r\n"),
            "Şişli İğdır çay"},
        EncodingCase {"NoFinalLineEnd", QByteArray("[MUSTERIEKRANI]\r\nMESAJ1=son"), "son"}),
    [](const auto& info) { return std::string(info.param.name); });

class IniWriteTest : public ::testing::Test {
protected:
    IniFolder folder;
};

TEST_F(IniWriteTest, ValueReadsBackExactlyAsWritten)
{
    // Values with quotes, padding, '=' or ';' would change meaning under the reader's trimming and
    // quote stripping. Whatever form the writer stores them in, reading must give back the exact
    // text.
    const QStringList values = {
        "1",
        "",
        "Türkçe ğüşiöç İı",
        "a=b",
        "x ; y",
        "  padded  ",
        "\"quoted\"",
        "'single'",
        "\"",
        "\"\"",
        "Provider=SQLite;Data Source=/tmp/z.db",
    };
    for (const QString& value : values) {
        ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "VALUE", value)) << value.toStdString();
        EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "VALUE", "dflt"), value) << value.toStdString();
    }
}

TEST_F(IniWriteTest, NewFileGetsSectionAndKey)
{
    ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "KASANO", "3"));
    ASSERT_TRUE(IniWrite(folder.file(), "POS", "PATH", "/opt/pos"));
    // A new file gets its sections in write order, LF line ends and no blank line between
    // sections.
    EXPECT_EQ(folder.read(), QByteArray("[SETTINGS]\nKASANO=3\n[POS]\nPATH=/opt/pos\n"));
}

TEST_F(IniWriteTest, KeepsCommentsOtherKeysCaseOrderAndCrlf)
{
    folder.write("; top comment\r\n"
                 "[Settings]\r\n"
                 "Log=0\r\n"
                 "not a key line\r\n"
                 "Other=1\r\n"
                 "\r\n"
                 "[PRINTERS]\r\n"
                 "1=EPSON\r\n");
    // LOG matches "Log" without regard to case and keeps that spelling. NEWKEY goes after the
    // section's last line and before its blank line. EARCHIVE becomes a new section at the end.
    // Every line keeps CRLF.
    ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "LOG", "1"));
    ASSERT_TRUE(IniWrite(folder.file(), "settings", "NEWKEY", "yeni değer"));
    ASSERT_TRUE(IniWrite(folder.file(), "EARCHIVE", "VKN", "1234567890"));
    EXPECT_EQ(folder.read(),
              QByteArray("; top comment\r\n"
                         "[Settings]\r\n"
                         "Log=1\r\n"
                         "not a key line\r\n"
                         "Other=1\r\n"
                         "NEWKEY=yeni değer\r\n"
                         "\r\n"
                         "[PRINTERS]\r\n"
                         "1=EPSON\r\n"
                         "[EARCHIVE]\r\n"
                         "VKN=1234567890\r\n"));
}

// Starts with the byte-order mark, then writes each 16-bit unit high byte first when bigEndian is
// true and low byte first otherwise. So 'A' (0x0041) becomes 00 41 or 41 00. A pair of surrogate
// units would pass through as two units.
QByteArray Utf16(std::u16string_view text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char16_t unit : text) {
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Files as Windows tools and our own programs write them, before and after
// MESAJ2 = "Güle güle ŞİĞ" and the new key YENI = "ç" in [MUSTERIEKRANI].
struct RoundTripCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

class IniRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    IniFolder folder;
};

TEST_P(IniRoundTripTest, WriteKeepsTheEncodingAndEveryOtherByte)
{
    // Each case rewrites one existing key and adds one new key. The whole file must then match the
    // expected bytes, and reads must give the values back.
    folder.write(GetParam().before);
    EXPECT_EQ(IniRead(folder.file(), "MUSTERIEKRANI", "MESAJ1"), "Hoş geldiniz");
    QString error;
    ASSERT_TRUE(IniWrite(folder.file(), "MUSTERIEKRANI", "MESAJ2", "Güle güle ŞİĞ", &error)) << error.toStdString();
    ASSERT_TRUE(IniWrite(folder.file(), "MUSTERIEKRANI", "YENI", "ç", &error)) << error.toStdString();
    EXPECT_EQ(folder.read(), GetParam().after);
    EXPECT_EQ(IniRead(folder.file(), "MUSTERIEKRANI", "MESAJ1"), "Hoş geldiniz");
    EXPECT_EQ(IniRead(folder.file(), "MUSTERIEKRANI", "MESAJ2"), "Güle güle ŞİĞ");
    // "musterıekranı" and "yenı" use dotless ı, whose uppercase form is I, so they still name
    // MUSTERIEKRANI and YENI.
    EXPECT_EQ(IniRead(folder.file(), "musterıekranı", "yenı"), "ç");
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "1");
}

constexpr std::u16string_view Utf16Before
    = u"[MUSTERIEKRANI]\r\nMESAJ1=Hoş geldiniz\r\nMESAJ2=eski\r\n\r\n[SETTINGS]\r\nLOG=1\r\n";
constexpr std::u16string_view Utf16After
    = u"[MUSTERIEKRANI]\r\nMESAJ1=Hoş geldiniz\r\nMESAJ2=Güle güle ŞİĞ\r\nYENI=ç\r\n\r\n[SETTINGS]\r\nLOG=1\r\n";

// In the mixed case the added YENI line ends in \n, like the file's first line, although its
// neighbours end in \r or \r\n. The last line, which has no end, stays that way.
INSTANTIATE_TEST_SUITE_P(
    Files, IniRoundTripTest,
    ::testing::Values(
        RoundTripCase {"Utf16LeBomCrlf", Utf16(Utf16Before, false), Utf16(Utf16After, false)},
        RoundTripCase {"Utf16BeBomCrlf", Utf16(Utf16Before, true), Utf16(Utf16After, true)},
        RoundTripCase {
            "Utf8BomLf", "\xEF\xBB\xBF[MUSTERIEKRANI]\nMESAJ1=Hoş geldiniz\nMESAJ2=eski\n[SETTINGS]\nLOG=1\n",
            "\xEF\xBB\xBF[MUSTERIEKRANI]\nMESAJ1=Hoş geldiniz\nMESAJ2=Güle güle ŞİĞ\nYENI=ç\n[SETTINGS]\nLOG=1\n"},
        RoundTripCase {"Utf8CrOnly", "[MUSTERIEKRANI]\rMESAJ1=Hoş geldiniz\rMESAJ2=eski\r\r[SETTINGS]\rLOG=1\r",
                       "[MUSTERIEKRANI]\rMESAJ1=Hoş geldiniz\rMESAJ2=Güle güle ŞİĞ\rYENI=ç\r\r[SETTINGS]\rLOG=1\r"},
        RoundTripCase {
            "Windows1254Crlf", "[MUSTERIEKRANI]\r\nMESAJ1=Ho\xFE geldiniz\r\nMESAJ2=eski\r\n[SETTINGS]\r\nLOG=1\r\n",
            "[MUSTERIEKRANI]\r\nMESAJ1=Ho\xFE geldiniz\r\nMESAJ2=G\xFCle g\xFCle \xDE\xDD\xD0\r\nYENI=\xE7\r\n"
            "[SETTINGS]\r\nLOG=1\r\n"},
        RoundTripCase {"MixedLineEndsNoFinalEnd",
                       "[MUSTERIEKRANI]\nMESAJ1=Hoş geldiniz\r\nMESAJ2=eski\r[SETTINGS]\r\nLOG=1",
                       "[MUSTERIEKRANI]\nMESAJ1=Hoş geldiniz\r\nMESAJ2=Güle güle ŞİĞ\rYENI=ç\n[SETTINGS]\r\nLOG=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A Windows-1254 file whose last line has no line end and ends in a Turkish letter: read,
// then rewritten for another key, the letter is still there, in its own byte.
struct LastLetterCase {
    const char* letter;
    char byte;
};

class IniLastLetterTest : public ::testing::TestWithParam<LastLetterCase> {
protected:
    IniFolder folder;
};

TEST_P(IniLastLetterTest, ALastLetterWithoutLineEndIsReadAndKept)
{
    // The last line stops right after the letter's byte, with no line end after it.
    const QByteArray before = QByteArray("[MUSTERIEKRANI]\r\nMESAJ1=Ho\xFE ") + GetParam().byte;
    const QString expected = QStringLiteral("Hoş ") + QString::fromUtf8(GetParam().letter);
    folder.write(before);
    EXPECT_EQ(IniRead(folder.file(), "MUSTERIEKRANI", "MESAJ1"), expected);
    QString error;
    ASSERT_TRUE(IniWrite(folder.file(), "MUSTERIEKRANI", "MESAJ2", "2", &error)) << error.toStdString();
    // The writer first ends the open last line with CRLF, then adds its key. The letter's byte
    // remains unchanged.
    EXPECT_EQ(folder.read(), before + "\r\nMESAJ2=2\r\n");
    EXPECT_EQ(IniRead(folder.file(), "MUSTERIEKRANI", "MESAJ1"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    TurkishLetters, IniLastLetterTest,
    ::testing::Values(LastLetterCase {"Ç", '\xC7'}, LastLetterCase {"Ğ", '\xD0'}, LastLetterCase {"İ", '\xDD'},
                      LastLetterCase {"Ö", '\xD6'}, LastLetterCase {"Ş", '\xDE'}, LastLetterCase {"Ü", '\xDC'},
                      LastLetterCase {"ç", '\xE7'}, LastLetterCase {"ğ", '\xF0'}, LastLetterCase {"ı", '\xFD'},
                      LastLetterCase {"ö", '\xF6'}, LastLetterCase {"ş", '\xFE'}, LastLetterCase {"ü", '\xFC'}),
    [](const auto& info) { return "Byte" + QByteArray(1, info.param.byte).toHex().toUpper().toStdString(); });

// Bytes before the first header on the first line; the header is found, the bytes are kept.
struct StrayBytesCase {
    const char* name;
    QByteArray before;
    const char* log;  // LOG as read
};

class IniStrayBytesTest : public ::testing::TestWithParam<StrayBytesCase> {
protected:
    IniFolder folder;
};

TEST_P(IniStrayBytesTest, BytesBeforeTheFirstHeaderAreSkipped)
{
    // In the last two cases the bytes before the header form a key or a comment. The header is
    // then not recognised and LOG reads as the default.
    folder.write(GetParam().before);
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "LOG", "dflt"), QString::fromUtf8(GetParam().log));
    ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "NEW", "1"));
    // Only the first line is compared, up to its first '\n', so the stray bytes must still lead
    // the rewritten file.
    EXPECT_TRUE(folder.read().startsWith(GetParam().before.left(GetParam().before.indexOf('\n'))));
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "NEW"), "1");
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "LOG", "dflt"), QString::fromUtf8(GetParam().log));
}

INSTANTIATE_TEST_SUITE_P(
    Files, IniStrayBytesTest,
    ::testing::Values(StrayBytesCase {"Zeros", QByteArray("\0\0\0[SETTINGS]\nLOG=1\n", 20), "1"},
                      StrayBytesCase {"DoubledBom", "\xEF\xBB\xBF\xEF\xBB\xBF[SETTINGS]\nLOG=1\n", "1"},
                      StrayBytesCase {"CutBomWindows1254", "\xEF\xBB[SETTINGS]\r\nLOG=\xFE\r\n", "ş"},
                      StrayBytesCase {"Noise", "x\x01#[SETTINGS]\nLOG=1\n", "1"},
                      StrayBytesCase {"AKeyIsNoStrayByte", "A=[SETTINGS]\nLOG=1\n", "dflt"},
                      StrayBytesCase {"ACommentIsNoStrayByte", ";[SETTINGS]\nLOG=1\n", "dflt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniWriteTest, LettersAWindows1254FileCannotHoldAreRefusedAndChangeNothing)
{
    // The value's arrow cannot be stored in Windows-1254, so the write must fail with an error
    // naming the encoding and leave the file byte for byte as it was. A plain value written next
    // is appended with CRLF.
    const QByteArray before("[FONTS]\r\nBASLIK=\xDE\x75\x62\x65\r\n");  // "Şube"
    folder.write(before);
    QString error;
    EXPECT_FALSE(IniWrite(folder.file(), "FONTS", "BASLIK", "Şube → Merkez", &error));
    EXPECT_TRUE(error.contains("Windows-1254")) << error.toStdString();
    EXPECT_EQ(folder.read(), before);
    EXPECT_TRUE(IniWrite(folder.file(), "FONTS", "SIZE", "12", &error)) << error.toStdString();
    EXPECT_EQ(folder.read(), QByteArray("[FONTS]\r\nBASLIK=\xDE\x75\x62\x65\r\nSIZE=12\r\n"));
}

TEST_F(IniWriteTest, BomIsKept)
{
    folder.write("\xEF\xBB\xBF[A]\nK=1\n");
    ASSERT_TRUE(IniWrite(folder.file(), "A", "K", "2"));
    // The rewrite keeps the leading byte-order mark and changes only K's value.
    EXPECT_EQ(folder.read(), QByteArray("\xEF\xBB\xBF[A]\nK=2\n"));
}

struct RefusedWrite {
    const char* section;
    const char* key;
    const char* value;
};

void PrintTo(const RefusedWrite& c, std::ostream* os)
{
    *os << CaseNames::Quoted {c.section} << ' ' << CaseNames::Quoted {c.key} << " = " << CaseNames::Quoted {c.value};
}

class IniRefusedWriteTest : public ::testing::TestWithParam<RefusedWrite> {
protected:
    IniFolder folder;
};

TEST_P(IniRefusedWriteTest, TextThatWouldBreakTheFileIsRefusedAndChangesNothing)
{
    const QByteArray before("[SETTINGS]\nCONNSTR=Provider=SQLite\n");
    folder.write(before);
    const RefusedWrite& w = GetParam();
    EXPECT_FALSE(
        IniWrite(folder.file(), QString::fromUtf8(w.section), QString::fromUtf8(w.key), QString::fromUtf8(w.value)));
    EXPECT_EQ(folder.read(), before);
}

// Each case is refused. A line break or CR in the value could start a new section, as the first
// case tries. The section may not hold a line break or ']' or be blank. The key may not be empty,
// hold '=' or begin with ';' or '['.
INSTANTIATE_TEST_SUITE_P(Names, IniRefusedWriteTest,
                         ::testing::Values(RefusedWrite {"SETTINGS", "LOG", "1\n[SETTINGS]\nCONNSTR=evil"},
                                           RefusedWrite {"SETTINGS", "LOG", "1\r"},
                                           RefusedWrite {"SET\nTINGS", "LOG", "1"}, RefusedWrite {"A]B", "LOG", "1"},
                                           RefusedWrite {"  ", "LOG", "1"}, RefusedWrite {"SETTINGS", "", "1"},
                                           RefusedWrite {"SETTINGS", "A=B", "1"},
                                           RefusedWrite {"SETTINGS", ";LOG", "1"},
                                           RefusedWrite {"SETTINGS", "[LOG", "1"}));

TEST_F(IniWriteTest, AnotherWriterBetweenTwoReadsIsSeen)
{
    folder.write("[ORDER]\nORDERID=\n");
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "");
    // The file is rewritten at once with no clock change, so the second read must not be answered
    // from a cached copy.
    folder.write("[ORDER]\nORDERID=42\n");  // a companion program posts an order
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "42");
}

// Counts the opens of a file as the kernel reports them. Closes are watched too: the kernel
// folds an event into an unread one just like it, so opens alone would count as one.
class OpenCounter {
public:
    explicit OpenCounter(const QString& file)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The watch covers IN_OPEN and IN_CLOSE. The descriptor is non-blocking, so opens() stops
        // reading when no event is waiting instead of hanging.
        EXPECT_GE(::inotify_add_watch(m_fd.get(), QFile::encodeName(file).constData(), IN_OPEN | IN_CLOSE), 0);
    }

    int opens() const
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        // Each read drains as many queued events as fit. Every event takes its header plus len
        // bytes of name, which is how the loop steps from one to the next. Events read here are
        // consumed, so a later call counts only newer opens.
        for (ssize_t n = 0; (n = ::read(m_fd.get(), buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count += (event->mask & IN_OPEN) != 0 ? 1 : 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    FileDescriptor m_fd;
};

// Holds the lock that writers of the file take turns on, as another program in the middle of
// its write does.
class HeldLock {
public:
    explicit HeldLock(const QString& iniFile)
        : m_fd(::open(QFile::encodeName(iniFile + ".lock").constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666))
    {
        // The lock file is opened or created next to the settings file, and the lock is taken
        // exclusive and non-blocking. Any writer must then wait or give up until release() closes
        // the descriptor.
        EXPECT_EQ(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// A file read once is kept while it stays the same; the platform clock decides how long ago its
// last change lies.
class IniCacheTest : public ::testing::Test {
protected:
    // Clears the fixed clock so that later tests see real time.
    void TearDown() override { TimeService::ClearFixedNow(); }

    // The file's last change lies an hour back, as for settings nobody touched since the start.
    static void anHourLater() { TimeService::SetFixedNow(QDateTime::currentDateTime().addSecs(3600)); }

    IniFolder folder;
};

TEST_F(IniCacheTest, AFileThatStaysTheSameIsOpenedOnce)
{
    folder.write("[SETTINGS]\nLOG=1\nKASANO=3\n");
    anHourLater();
    // With the clock an hour past the write, 200 look-ups may open the file only once.
    const OpenCounter counter(folder.file());
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "1");
        ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "KASANO"), "3");
    }
    EXPECT_EQ(counter.opens(), 1);
}

TEST_F(IniCacheTest, AChangeByAnotherProgramIsSeenOnTheNextLookUp)
{
    folder.write("[ORDER]\nORDERID=7\n");
    anHourLater();
    ASSERT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "7");
    ASSERT_EQ(IniRead(folder.file(), "ORDER", "A2"), "");
    ProgramsStartedTogether programs;
    // The helper writes keys A1 and A2 with the ExpectedValue texts; go() lets it start.
    QProcess& writer = programs.start("ini_writer", {"write", folder.file(), "ORDER", "A", "2"});
    programs.go();
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // A2 shows the helper's value. ORDERID is still read from the same, freshly read file.
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "A2"), "değer 2");
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "7");
}

TEST_F(IniCacheTest, OurOwnWritesAreReadBack)
{
    folder.write("[SETTINGS]\nLOG=0\n");
    anHourLater();
    for (int i = 0; i < 50; ++i) {
        const QString value = QString::number(i % 2);
        // Alternating 0 and 1 means every write changes the file, and each read must give back the
        // last write.
        ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "LOG", value));
        ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), value) << "write " << i;
    }
}

// Reads of a file from the disk, as the cache reports them.
int IniCacheParses = 0;
void IniCacheCountParse(const QString&) { ++IniCacheParses; }

// Resets the global count and installs the hook for the object's lifetime. Only one counter may be
// alive at a time.
class IniParseCounter {
public:
    IniParseCounter()
    {
        IniCacheParses = 0;
        SetIniParsedHook(IniCacheCountParse);
    }
    ~IniParseCounter() { SetIniParsedHook(nullptr); }
    IniParseCounter(const IniParseCounter&) = delete;
    IniParseCounter& operator=(const IniParseCounter&) = delete;

    int parses() const { return IniCacheParses; }
};

// A rewrite within one tick of the file system's clock keeps every stamp: a file changed that
// recently is read again at every look-up. A tick is a few milliseconds where the stamps have
// them; a stamp in whole seconds (a share, FAT) may stand for a tick of seconds.
struct IniSettleCase {
    const char* name;
    bool wholeSecondStamp;
    int msAfterTheChange;
    // The number of disk parses expected from ten look-ups.
    int expectedParses;  // of ten look-ups
};

class IniSettleTest : public ::testing::TestWithParam<IniSettleCase> {
protected:
    void TearDown() override { TimeService::ClearFixedNow(); }
    IniFolder folder;
};

TEST_P(IniSettleTest, AFileIsKeptOnlyOnceItsLastChangeLiesTicksBack)
{
    const IniSettleCase& c = GetParam();
    folder.write("[SETTINGS]\nLOG=1\n");
    if (c.wholeSecondStamp) {
        // Sets the change stamp to a whole second 60 s back with zero nanoseconds. UTIME_OMIT
        // leaves the access time as it is.
        const timespec times[2] {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder.file()).constData(), times, 0), 0);
    }
    const QFileInfo info(folder.file());
    // The clock is fixed the given number of milliseconds after the later of the change and
    // metadata stamps. With fine stamps, 10 ms gives a parse at each of the ten look-ups, while
    // 500 ms gives a single parse.
    TimeService::SetFixedNow(std::max(info.lastModified(), info.metadataChangeTime()).addMSecs(c.msAfterTheChange));
    const IniParseCounter counter;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "1");
    EXPECT_EQ(counter.parses(), c.expectedParses);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, IniSettleTest,
    ::testing::Values(IniSettleCase {"fine_stamps_changed_10ms_ago", false, 10, 10},
                      IniSettleCase {"fine_stamps_changed_half_a_second_ago", false, 500, 1},
                      IniSettleCase {"whole_second_stamp_changed_half_a_second_ago", true, 500, 10},
                      IniSettleCase {"whole_second_stamp_changed_ten_seconds_ago", true, 10000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// What we wrote ourselves is kept at once, even while the file's stamps are fresh; whatever
// another program changes afterwards, renamed in or rewritten in place, is read at the next
// look-up.
TEST_F(IniCacheTest, OurOwnWriteIsKeptAndAnotherProgramsLaterChangeIsSeen)
{
    folder.write("[ORDER]\nORDERID=7\n[SETTINGS]\nLOG=0\n");
    const IniParseCounter counter;
    // The file is written by this process, so the 300 reads that follow, ORDER included, must all
    // be served without a disk parse.
    ASSERT_TRUE(IniWriteMany(folder.file(), {{"SETTINGS", "LOG", "1"}, {"SETTINGS", "ISFIRSTSHOW", "1"}}));
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "1");
        ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "ISFIRSTSHOW"), "1");
        ASSERT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "7");
    }
    EXPECT_EQ(counter.parses(), 0);

    ProgramsStartedTogether programs;
    QProcess& writer = programs.start("ini_writer", {"write", folder.file(), "ORDER", "A", "1"});
    programs.go();
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // The helper's write replaces the file, which costs exactly one parse.
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "A1"), "değer 1");
    EXPECT_EQ(counter.parses(), 1);

    ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "LOG", "2"));
    ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "2");
    // An append in place keeps the inode, so the next read must still see the new section.
    QFile inPlace(folder.file());
    ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite | QIODevice::Append));
    ASSERT_GT(inPlace.write("[NEW]\nKEY=x\n"), 0);
    inPlace.close();
    EXPECT_EQ(IniRead(folder.file(), "NEW", "KEY"), "x");
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "A1"), "değer 1");
}

TEST_F(IniCacheTest, ARewriteInPlaceOfTheSameSizeIsSeen)
{
    // Same inode and size as the text it replaces.
    for (int i = 0; i < 50; ++i) {
        // Alternating 0 and 1 keeps the size equal from one write to the next, so only the content
        // tells the rewrites apart.
        const QByteArray value = QByteArray::number(i % 2);
        folder.write("[ORDER]\nORDERID=" + value + "\n");
        ASSERT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), QString::fromLatin1(value)) << "rewrite " << i;
    }
}

// Writing what the file already holds leaves the file as it is: no new file put in its place,
// and a reader's kept copy stays good (no open at the next look-up). A file kept unchanged is
// not even opened for it, nor its lock taken.
TEST_F(IniCacheTest, AWriteThatChangesNothingLeavesTheFileAlone)
{
    folder.write("[ORDER]\nORDERID=\n[SETTINGS]\nLOG=1\n");
    anHourLater();
    ASSERT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "1");
    const auto inode = [this] {
        struct stat info { };
        EXPECT_EQ(::stat(QFile::encodeName(folder.file()).constData(), &info), 0);
        return info.st_ino;
    };
    const ino_t before = inode();
    {
        const OpenCounter writes(folder.file());
        // With the lock held, a write that took it would fail after the timeout. Both writes
        // succeeding with no open shows that an unchanged value is settled from the kept copy
        // alone.
        const HeldLock other(folder.file());
        ASSERT_TRUE(IniWrite(folder.file(), "ORDER", "ORDERID", QString()));
        ASSERT_TRUE(IniWriteMany(folder.file(), {{"SETTINGS", "LOG", "1"}, {"order", "orderid", ""}}));
        EXPECT_EQ(writes.opens(), 0);
    }
    // The same inode means the file was not replaced.
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(folder.read(), QByteArray("[ORDER]\nORDERID=\n[SETTINGS]\nLOG=1\n"));
    const OpenCounter counter(folder.file());
    EXPECT_EQ(IniRead(folder.file(), "SETTINGS", "LOG"), "1");
    EXPECT_EQ(counter.opens(), 0);

    // Changing the value replaces the file, so the inode differs.
    ASSERT_TRUE(IniWrite(folder.file(), "ORDER", "ORDERID", "5"));
    EXPECT_NE(inode(), before) << "a write that changes the file still replaces it";
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "5");
}

TEST_F(IniWriteTest, LeavesNoTemporaryFileBehind)
{
    folder.write("[SETTINGS]\nLOG=0\n");
    ASSERT_TRUE(IniWrite(folder.file(), "SETTINGS", "LOG", "1"));
    ASSERT_TRUE(IniWrite(folder.file(), "SERVER", "LASTUPLOADDATE", "01.01.2025"));
    // Only the file and its lock may remain; no temporary file from either write.
    EXPECT_EQ(folder.entries(), FileAndItsLock);
}

TEST_F(IniWriteTest, WriteGivesUpWithAClearErrorWhenAnotherWriterHoldsTheFileTooLong)
{
    const QByteArray before("[SETTINGS]\nLOG=0\n");
    folder.write(before);
    HeldLock other(folder.file());
    QElapsedTimer waited;
    waited.start();
    QString error;
    EXPECT_FALSE(IniWrite(folder.file(), "SETTINGS", "LOG", "1", &error));
    // The writer waits at least IniLockTimeoutMs before giving up.
    EXPECT_GE(waited.elapsed(), IniLockTimeoutMs);
    // The error names the file and another program, and the file stays as it was. Once the lock is
    // released, the same write succeeds.
    EXPECT_TRUE(error.contains(folder.file()) && error.contains("another program")) << error.toStdString();
    EXPECT_EQ(folder.read(), before);

    other.release();
    EXPECT_TRUE(IniWrite(folder.file(), "SETTINGS", "LOG", "1", &error)) << error.toStdString();
    EXPECT_EQ(folder.read(), QByteArray("[SETTINGS]\nLOG=1\n"));
}

TEST_F(IniWriteTest, WritersGivenALinkAndTheFileItselfTakeTheSameLock)
{
    // The settings live in real/ and the folder's file name is a link to them, with the lock held
    // beside the real file.
    ASSERT_TRUE(QDir(folder.file("")).mkdir("real"));
    folder.write("[SETTINGS]\nLOG=0\n", "real/Zentoria.ini");
    ASSERT_TRUE(QFile::link(folder.file("real/Zentoria.ini"), folder.file()));
    const HeldLock other(folder.file("real/Zentoria.ini"));
    QString error;
    EXPECT_FALSE(IniWrite(folder.file(), "SETTINGS", "LOG", "1", &error));
    EXPECT_TRUE(error.contains("another program")) << error.toStdString();
    // No lock file appears beside the link, and the link stays a link instead of being replaced by
    // a plain file.
    EXPECT_FALSE(QFile::exists(folder.file("Zentoria.ini.lock")));
    EXPECT_TRUE(QFileInfo(folder.file()).isSymLink());
}

// Limits the size of any file this process writes, so that the next write fails even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
        // process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Restores the old limit and signal handler, so later tests can write freely.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(IniWriteTest, FailedWriteReturnsFalseAndKeepsTheOldFile)
{
    const QByteArray before("[SETTINGS]\nLOG=0\nKASANO=1\n");
    folder.write(before);
    bool written = true;
    {
        // The limit is the current file size plus 8 bytes, so the 4096 added letters cannot fit.
        FileSizeLimit limit(before.size() + 8);
        written = IniWrite(folder.file(), "SETTINGS", "MESAJ", QString(4096, u'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read(), before);
    // The failed write left the old file whole and no temporary file beside it.
    EXPECT_EQ(folder.entries(), FileAndItsLock);
}

// The value the helper program writes for key n, and what the final checks expect.
QString ExpectedValue(int n) { return QStringLiteral("değer %1").arg(n); }

// Builds [SEED] with keys S1 to Sn. The reader helper checks these keys while the writers run.
QByteArray SeededSection(int keys)
{
    QByteArray section("[SEED]\n");
    for (int n = 1; n <= keys; ++n)
        section += "S" + QByteArray::number(n) + "=" + ExpectedValue(n).toUtf8() + "\n";
    return section;
}

TEST(IniSharedFile, WritersAtTheSameMomentKeepEveryKeyAndReadersNeverMissOne)
{
    constexpr int Keys = 200;
    constexpr int SeededKeys = 40;
    const struct {
        const char* section;
        const char* prefix;
    } writers[] = {{"ORDER", "A"}, {"ORDER", "B"}, {"SIPARIS", "C"}, {"KASIYER", "D"}};

    IniFolder folder;
    const QByteArray seed = SeededSection(SeededKeys);
    folder.write("; written by the till\n" + seed + "[ORDER]\nORDERID=7\n");
    ProgramsStartedTogether programs;
    // The reader keeps looking up the 40 seeded keys until it is told to stop, then reports its
    // reads and misses.
    QProcess& reader = programs.start("ini_writer", {"read", folder.file(), "SEED", "S", QString::number(SeededKeys)});
    std::vector<QProcess*> started;
    for (const auto& w : writers) {
        // Four writers in three sections each add 200 keys at the same time; two of them share
        // ORDER.
        started.push_back(
            &programs.start("ini_writer", {"write", folder.file(), w.section, w.prefix, QString::number(Keys)}));
    }
    programs.go();

    for (QProcess* writer : started) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    ProgramsStartedTogether::tell(reader, "stop");
    ASSERT_TRUE(reader.waitForFinished(10000));
    const QByteArray report = reader.readAllStandardOutput().trimmed();
    // A report ending in " misses=0" means no read found a seeded key missing while the file was
    // being replaced.
    EXPECT_TRUE(report.startsWith("reads=") && report.endsWith(" misses=0")) << report.toStdString();

    for (const auto& w : writers) {
        for (int n = 1; n <= Keys; ++n) {
            const QString key = QString::fromLatin1(w.prefix) + QString::number(n);
            ASSERT_EQ(IniRead(folder.file(), QString::fromLatin1(w.section), key), ExpectedValue(n))
                << w.section << ' ' << key.toStdString();
        }
    }
    EXPECT_EQ(IniRead(folder.file(), "ORDER", "ORDERID"), "7");
    // The leading comment and the seeded section survive all the concurrent rewrites unchanged.
    EXPECT_TRUE(folder.read().startsWith("; written by the till\n" + seed));
    EXPECT_EQ(folder.entries(), FileAndItsLock);
}

}  // namespace
