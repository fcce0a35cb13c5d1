#include "einvoice/model/TaxpayerRegisterFile.h"

#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/Backend.h"
#include "platform/db/DbCall.h"
#include "platform/db/ProcedureCatalog.h"

#include <QFile>

#include <algorithm>
#include <mutex>

namespace {

constexpr int RegisterFileType = 999;
// A line is a tax number, an alias, a title and a type: a few hundred bytes. A longer one is
// no line of the register.
constexpr qint64 MaxLineBytes = 4096;

[[noreturn]] void Fail(const QString& Path, int Line, const QString& Problem)
{
    throw db::EDatabaseError(QStringLiteral("SP_IMPORT_FILE: %1, satır %2: %3").arg(Path).arg(Line).arg(Problem));
}

// A control character (NUL, ESC, a CR inside the line) is no part of a mailbox's text; TAB
// separates the fields.
bool HasControlCharacter(const QString& Line)
{
    return std::any_of(Line.cbegin(), Line.cend(),
                       [](QChar c) { return c != u'\t' && c.category() == QChar::Other_Control; });
}

// A line's bytes without its line end and, on the first line, the byte order mark.
QByteArray LineContent(QByteArray Bytes, int Number)
{
    if (Number == 1 && Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes.remove(0, 3);
    while (Bytes.endsWith('\n') || Bytes.endsWith('\r'))
        Bytes.chop(1);
    return Bytes;
}

// A line's four fields, trimmed; raises naming the line when it is no mailbox.
QStringList LineFields(const QString& Path, int Number, const QString& Line)
{
    if (HasControlCharacter(Line))
        Fail(Path, Number, QStringLiteral("kontrol karakteri içeriyor"));
    QStringList fields = Line.split(u'\t');
    if (fields.size() < 2 || fields[0].trimmed().isEmpty() || fields[1].trimmed().isEmpty())
        Fail(Path, Number, QStringLiteral("vergi numarası ve posta kutusu gerekli"));
    fields.resize(std::max<qsizetype>(fields.size(), 4));
    for (QString& field : fields)
        field = field.trimmed();
    return fields.mid(0, 4);
}

void InsertLine(db::IBackend& Engine, const QStringList& Fields)
{
    db::TParameters params = Engine.describeProcedure(EFaturaStatusInsert);
    params.paramByName(QStringLiteral("@IDENTIFIER")).setValue(Fields[0]);
    params.paramByName(QStringLiteral("@ALIAS")).setValue(Fields[1]);
    params.paramByName(QStringLiteral("@TITLE")).setValue(Fields[2]);
    params.paramByName(QStringLiteral("@TYPE")).setValue(Fields[3]);
    params.paramByName(QStringLiteral("@CREATEDATE")).setValue(Now());
    Engine.runProcedure(EFaturaStatusInsert, params, nullptr);
}

void ImportFile(db::IBackend& Engine, const db::TParameters& Values)
{
    const int type = Values.findParam(QStringLiteral("@FILETYPE"))->value().toInt();
    const QString path = Values.findParam(QStringLiteral("@FILENAME"))->value().toString();
    if (type != RegisterFileType)
        throw db::EDatabaseError(QStringLiteral("SP_IMPORT_FILE: dosya tipi %1 tanınmıyor").arg(type));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::EDatabaseError(QStringLiteral("SP_IMPORT_FILE: %1 okunamadı: %2").arg(path, file.errorString()));
    ReadRegisterLines(file, path, [&Engine](const QStringList& Fields) { InsertLine(Engine, Fields); });
}

}  // namespace

void ReadRegisterLines(QIODevice& File, const QString& Path, const std::function<void(const QStringList&)>& Take)
{
    int number = 0;
    while (!File.atEnd()) {
        const QByteArray bytes = File.readLine(MaxLineBytes + 2);
        ++number;
        const QByteArray content = LineContent(bytes, number);
        if (content.size() > MaxLineBytes || (!bytes.endsWith('\n') && !File.atEnd()))
            Fail(Path, number, QStringLiteral("%1 bayttan uzun").arg(MaxLineBytes));
        // UTF-8 where it is valid, else the Windows Turkish code page, as the settings files are read.
        const QString line = DecodeUtf8OrWindows1254(content);
        if (!line.trimmed().isEmpty())
            Take(LineFields(Path, number, line));
    }
}

void RegisterImportFileProcedure()
{
    static std::once_flag once;
    std::call_once(once, [] {
        db::RegisterNativeProcedure(QStringLiteral("SP_IMPORT_FILE"),
                                    QStringLiteral("-- @FILENAME TEXT\n-- @FILETYPE INTEGER\n"), ImportFile);
    });
}

void ImportRegisterFile(db::TDbConnection& Connection, const QString& Path)
{
    RegisterImportFileProcedure();
    db::TTransaction transaction(Connection);
    db::TQuery empty(Connection);
    empty.setSQL(QStringLiteral("DELETE FROM TBL_CARI_EFATURA_STATUS"));
    empty.execSQL();
    db::TDbCall(Connection, QStringLiteral("SP_IMPORT_FILE;1"))
        .set("@FILENAME", Path)
        .set("@FILETYPE", RegisterFileType)
        .execute();
    transaction.commit();
}
