/*
 * RegisterPosImportFileProcedure hands RecordRequest to the procedure catalog under the name
 * SP_POS_IMPORT_FILE, declaring its two parameters. Each call of the procedure then reaches
 * RecordRequest with the caller's values. RecordRequest reads the named file whole and writes one
 * row through the engine it is given, with each value bound by Bound.
 */
#include "headoffice/model/PosImportFile.h"

#include "headoffice/model/ClipTextFile.h"
#include "platform/TimeService.h"
#include "platform/db/Backend.h"
#include "platform/db/ProcedureCatalog.h"

#include <QFile>

namespace {

// The parameter is made empty and given Value afterwards, so its field type is always the one
// passed in.
db::TParameter Bound(const char* Name, db::TFieldType Type, const QVariant& Value)
{
    db::TParameter parameter(QString::fromLatin1(Name), Type, db::TParamDirection::Input, QVariant());
    parameter.setValue(Value);
    return parameter;
}

void RecordRequest(db::IBackend& Engine, const db::TParameters& Values)
{
    const QString path = Values.findParam(QStringLiteral("@FILENAME"))->value().toString();
    const int type = Values.findParam(QStringLiteral("@FILETYPE"))->value().toInt();
    QFile file(path);
    // A file that cannot be opened, or fails while being read, raises EDatabaseError, so the
    // procedure call fails and no log row is written.
    if (!file.open(QIODevice::ReadOnly))
        throw db::EDatabaseError(QStringLiteral("SP_POS_IMPORT_FILE: %1 okunamadı: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw db::EDatabaseError(QStringLiteral("SP_POS_IMPORT_FILE: %1 okunamadı: %2").arg(path, file.errorString()));
    db::TParameters row;
    row.add(Bound("@FILENAME", db::TFieldType::String, path));
    row.add(Bound("@FILETYPE", db::TFieldType::Integer, type));
    // Only the file's line count is taken from its contents, as TextLines splits them.
    row.add(Bound("@SATIRSAYISI", db::TFieldType::Integer, int(TextLines(bytes).size())));
    row.add(Bound("@CREATEDATE", db::TFieldType::DateTime, Now()));
    // The final false is passed through unchanged to runStatement.
    Engine.runStatement(QStringLiteral("INSERT INTO TBL_POS_IMPORT_FILE_LOG (FILENAME, FILETYPE, SATIRSAYISI, "
                                       "CREATEDATE) VALUES (@FILENAME, @FILETYPE, @SATIRSAYISI, @CREATEDATE)"),
                        row, false);
}

}  // namespace

void RegisterPosImportFileProcedure()
{
    db::RegisterNativeProcedure(QStringLiteral("SP_POS_IMPORT_FILE"),
                                QStringLiteral("-- @FILENAME TEXT\n-- @FILETYPE INTEGER\n"), RecordRequest);
}
