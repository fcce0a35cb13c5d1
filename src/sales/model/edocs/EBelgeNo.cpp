#include "sales/model/edocs/EBelgeNo.h"

#include "sales/model/edocs/EDocumentSettings.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"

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

QString GetEBelgeNo(EBelgeKind Kind, const QString& Seri, int Year)
{
    const qint64 stored = ReadIniValue("EARCHIVE", EBelgeCounterKey(Kind, Year)).trimmed().toLongLong();
    return PadLeftZero(Seri, 3) + QString::number(Year) + PadLeftZero(QString::number(stored + 1), 9);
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

bool IncEBelgeNo(EBelgeKind Kind, int Year)
{
    const QString key = EBelgeCounterKey(Kind, Year);
    const qint64 stored = ReadIniValue("EARCHIVE", key).trimmed().toLongLong();
    return IniWrite(AppFile(QString::fromLatin1(ZentoriaIni)), "EARCHIVE", key, QString::number(stored + 1));
}
