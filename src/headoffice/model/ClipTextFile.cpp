#include "headoffice/model/ClipTextFile.h"

#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/system/untNetDir.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr char Tab = '\t';
const QString RowEnd = QStringLiteral("\r\n");
constexpr int TypicalCell = 8;  // letters and a TAB, to size the text once

// One letter at a time only when the whole text does not fit the code page.
QByteArray AnsiBytesByLetter(const QString& Text)
{
    QByteArray bytes;
    bytes.reserve(Text.size());
    for (const QChar letter : Text)
        bytes += EncodeWindows1254(QString(letter)).value_or(QByteArrayLiteral("?"));
    return bytes;
}

// Text cells of text columns, nearly all of what a back office's procedure returns, go in as
// they are; the others as the till shows them. A money, decimal or bit column can arrive as text
// too (SQL Server's "12.5000"), and is still a number or a truth value.
void AppendCell(QString& Text, const db::TRecordSet& Set, int Column, int Row)
{
    const db::TCell& cell = Set.cell(Row, Column);
    const std::vector<db::TFieldType>& types = Set.fieldTypes();
    const db::TFieldType type = size_t(Column) < types.size() ? types[size_t(Column)] : db::TFieldType::Unknown;
    const bool shown
        = type == db::TFieldType::Float || type == db::TFieldType::Currency || type == db::TFieldType::Boolean;
    if (cell.kind() == db::TCell::Kind::Text && !shown)
        Text += cell.text();
    else if (!cell.isNull())
        Text += db::TField(&Set, Column, Row).asString();
}

// Whole or not at all, as WriteFileAtomically, without waiting for the disk.
QString PutUnsynced(const QString& Target, const QByteArray& Bytes)
{
    QTemporaryFile staging(QFileInfo(Target).absolutePath() + QStringLiteral("/.Zentoria-XXXXXX.tmp"));
    if (!staging.open())
        return staging.errorString();
    GiveNewFileMode(staging);
    if (staging.write(Bytes) != Bytes.size() || !staging.flush())
        return staging.errorString();
    if (std::rename(QFile::encodeName(staging.fileName()).constData(), QFile::encodeName(Target).constData()) != 0)
        return Target + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    staging.setAutoRemove(false);
    return QString();
}

QList<QByteArrayView> Lines(const QByteArray& Bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Bytes.size(); ++i) {
        if (Bytes[i] != '\r' && Bytes[i] != '\n')
            continue;
        lines.append(QByteArrayView(Bytes).sliced(start, i - start));
        if (Bytes[i] == '\r' && i + 1 < Bytes.size() && Bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < Bytes.size())
        lines.append(QByteArrayView(Bytes).sliced(start));
    return lines;
}

}  // namespace

QString ClipText(const db::TRecordSet& Set)
{
    QString text;
    const int columns = int(Set.fieldNames.size());
    text.reserve(qsizetype(Set.rowCount()) * (columns * TypicalCell + RowEnd.size()));
    for (int row = 0; row < Set.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += QChar::fromLatin1(Tab);
            AppendCell(text, Set, column, row);
        }
        text += RowEnd;
    }
    return text;
}

bool OnlyBlanks(const QString& Text)
{
    return std::all_of(Text.cbegin(), Text.cend(), [](QChar Letter) { return Letter.isSpace(); });
}

QByteArray AnsiBytes(const QString& Text)
{
    std::optional<QByteArray> bytes = EncodeWindows1254(Text);
    return bytes ? *std::move(bytes) : AnsiBytesByLetter(Text);
}

bool SameLines(const QByteArray& A, const QByteArray& B) { return Lines(A) == Lines(B); }

QStringList TextLines(const QByteArray& Bytes)
{
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(Bytes);
    QString text = bom ? QStringDecoder(*bom).decode(Bytes) : DecodeWindows1254(Bytes);
    // Split by hand: a regular expression finds nothing in a text with a lone surrogate (a
    // UTF-16 file cut in the middle of a pair), which would then be one line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QByteArray> ReadWholeFile(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> ReadFileWithin(const QString& Path, qint64 Limit)
{
    QFile file(Path);
    // Unbuffered: a buffered read asks the file for a whole buffer, past the limit.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray bytes = file.read(Limit + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

qint64 SameLinesLimit(qint64 Size)
{
    constexpr qint64 Widening = 8;  // a byte of ours at most eight there: LF as CR LF in UTF-32
    constexpr qint64 Ends = 32;  // a byte-order mark and a last line end that ours lacks
    return Size * Widening + Ends;
}

QString PutFile(const QString& Target, const QByteArray& Bytes, db::TDurability Durability, const DeviceFilter& Filter)
{
    if (ReadFileWithin(Target, Bytes.size()) == Bytes)
        return QString();
    if (Durability == db::TDurability::ProgramEnd)
        return PutUnsynced(Target, Bytes);
    return WriteFileAtomically(Target, QFileInfo(Target).absolutePath(), Bytes, Filter);
}

QString CopyIntoFolder(const QString& Source, const QString& Folder, const QString& Name)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(Source);
    if (!bytes)
        return Source + QStringLiteral(": okunamadı");
    const QString error = PutFile(QDir(Folder).filePath(Name), *bytes);
    return error.isEmpty() ? error : Name + QStringLiteral(": ") + error;
}

QString ShareStalled(const QString& Name) { return Name + QStringLiteral(": paylaşım klasörü cevap vermiyor"); }

QString CopyIntoShare(const QString& Source, const QString& Share, const QString& Name)
{
    const std::optional<QString> error
        = ResultOnShare<QString>(Share, [Source, Share, Name] { return CopyIntoFolder(Source, Share, Name); });
    return error ? *error : ShareStalled(Name);
}

std::optional<QByteArray> ReadShareFile(const QString& Share, const QString& Path, qint64 Limit)
{
    return ResultOnShare<std::optional<QByteArray>>(Share, [Path, Limit] { return ReadFileWithin(Path, Limit); })
        .value_or(std::nullopt);
}

void LogExchange(const QString& Text)
{
    try {
        AppendProgramLog(Text);
    } catch (const std::exception&) {
        // The export goes on without its log line.
    }
}

void ReportExchangeError(const QString& Text)
{
    LogExchange(Text);
    NotifyError(Text);
}
