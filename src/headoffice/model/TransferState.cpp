#include "headoffice/model/TransferState.h"

#include "core/data/untIniSettings.h"
#include "platform/TurkishLocale.h"

namespace headoffice {

namespace {

QString LastFailure;
bool Running = false;

}  // namespace

QString SonHata() { return LastFailure; }

void SetSonHata(const QString& Text) { LastFailure = Text; }

QString ErrorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

std::optional<QDateTime> ReadMesajDate(const QString& Key)
{
    QDateTime moment;
    if (!ParseDateTimeTr(ReadIniValue("MESAJ", Key).trimmed(), moment))
        return std::nullopt;
    return moment;
}

bool ImportRunning() { return Running; }

TImportRunningScope::TImportRunningScope() { Running = true; }

TImportRunningScope::~TImportRunningScope() { Running = false; }

}  // namespace headoffice
