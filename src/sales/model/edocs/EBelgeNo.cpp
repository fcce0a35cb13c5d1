#include "sales/model/edocs/EBelgeNo.h"

#include "sales/model/edocs/EDocumentSettings.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"

#include <algorithm>

EBelgeKind EBelgeKindOf(const TFis& Fis) { return EBelgeKindOf(Fis.IsEFatura(), Fis.BelgeTipi()); }

EBelgeKind EBelgeKindOf(bool IsEFatura, int BelgeTipi)
{
    if (IsEFatura)
        return EBelgeKind::Fatura;
    return BelgeTipi == 2 ? EBelgeKind::Iade : EBelgeKind::Arsiv;
}

QString EBelgeCounterKey(EBelgeKind Kind, int Year)
{
    const char* prefix = Kind == EBelgeKind::Fatura ? "FATURA_" : Kind == EBelgeKind::Iade ? "IADE_" : "ARSIV_";
    return QString::fromLatin1(prefix) + QString::number(Year);
}

namespace {

qint64 StoredCounter(EBelgeKind Kind, int Year)
{
    return ReadIniValue("EARCHIVE", EBelgeCounterKey(Kind, Year)).trimmed().toLongLong();
}

}  // namespace

QString GetEBelgeNo(EBelgeKind Kind, const QString& Seri, int Year, qint64 Kayitli)
{
    const qint64 last = std::max(StoredCounter(Kind, Year), Kayitli);
    return PadLeftZero(Seri, 3) + QString::number(Year) + PadLeftZero(QString::number(last + 1), 9);
}

qint64 SonKayitliEBelgeNo(const QString& Seri, int Year)
{
    db::TDbCall call(dmdPrj->connDB, "SP_POS_FIS_EFATURAKODU_LIST;1");
    return call.set("@ONEK", PadLeftZero(Seri, 3) + QString::number(Year)).firstValue().toLongLong();
}

QString GetEBelgeNo(EBelgeKind Kind, const EDocumentSettings& Settings)
{
    return GetEBelgeNo(Kind, EBelgeSeri(Kind, Settings), GetServerDate().date().year());
}

const QString& EBelgeSeri(EBelgeKind Kind, const EDocumentSettings& Settings)
{
    return Kind == EBelgeKind::Fatura ? Settings.FaturaSeri
        : Kind == EBelgeKind::Iade    ? Settings.IadeSeri
                                      : Settings.ArsivSeri;
}

bool IncEBelgeNo(EBelgeKind Kind, int Year, qint64 Kayitli)
{
    const qint64 last = std::max(StoredCounter(Kind, Year), Kayitli);
    return IniWrite(AppFile(QString::fromLatin1(ZentoriaIni)), "EARCHIVE", EBelgeCounterKey(Kind, Year),
                    QString::number(last + 1));
}
