#include "headoffice/model/ClipTextFile.h"

#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

constexpr char Tab = '\t';
const QString RowEnd = QStringLiteral("\r\n");

// One letter at a time only when the whole text does not fit the code page.
QByteArray AnsiBytesByLetter(const QString& Text)
{
    QByteArray bytes;
    bytes.reserve(Text.size());
    for (const QChar letter : Text)
        bytes += EncodeWindows1254(QString(letter)).value_or(QByteArrayLiteral("?"));
    return bytes;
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
    for (int row = 0; row < int(Set.rows.size()); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += QChar::fromLatin1(Tab);
            text += db::TField(&Set, column, row).asString();
        }
        text += RowEnd;
    }
    return text;
}

QByteArray AnsiBytes(const QString& Text)
{
    std::optional<QByteArray> bytes = EncodeWindows1254(Text);
    return bytes ? *std::move(bytes) : AnsiBytesByLetter(Text);
}

bool SameLines(const QByteArray& A, const QByteArray& B) { return Lines(A) == Lines(B); }

std::optional<QByteArray> ReadWholeFile(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString PutFile(const QString& Target, const QByteArray& Bytes, const DeviceFilter& Filter)
{
    if (ReadWholeFile(Target) == Bytes)
        return QString();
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
