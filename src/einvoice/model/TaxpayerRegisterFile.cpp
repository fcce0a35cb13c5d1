#include "einvoice/model/TaxpayerRegisterFile.h"

#include "platform/TimeService.h"
#include "platform/db/Backend.h"
#include "platform/db/DbCall.h"
#include "platform/db/ProcedureCatalog.h"

#include <QFile>

#include <mutex>

namespace {

constexpr int RegisterFileType = 999;

[[noreturn]] void Fail(const QString& Path, int Line, const QString& Problem)
{
    throw db::EDatabaseError(QStringLiteral("SP_IMPORT_FILE: %1, satır %2: %3").arg(Path).arg(Line).arg(Problem));
}

void InsertLine(db::IBackend& Engine, const QString& Path, int Number, const QString& Line)
{
    const QStringList fields = Line.split(u'\t');
    if (fields.size() < 2 || fields[0].trimmed().isEmpty() || fields[1].trimmed().isEmpty())
        Fail(Path, Number, QStringLiteral("vergi numarası ve posta kutusu gerekli"));
    db::TParameters params = Engine.describeProcedure(EFaturaStatusInsert);
    params.paramByName(QStringLiteral("@IDENTIFIER")).setValue(fields[0].trimmed());
    params.paramByName(QStringLiteral("@ALIAS")).setValue(fields[1].trimmed());
    params.paramByName(QStringLiteral("@TITLE")).setValue(fields.value(2).trimmed());
    params.paramByName(QStringLiteral("@TYPE")).setValue(fields.value(3).trimmed());
    params.paramByName(QStringLiteral("@CREATEDATE")).setValue(Now());
    Engine.runProcedure(EFaturaStatusInsert, params, false);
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
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\r').remove(u'\n');
        ++number;
        if (!line.trimmed().isEmpty())
            InsertLine(Engine, path, number, line);
    }
}

}  // namespace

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
