#include "core/lists/untlstPosKrediTip.h"

TfrmlstPosKrediTip::TfrmlstPosKrediTip(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                                       const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstPosKrediTip"),
                   QStringLiteral("Pos Kredi Tip Listesi"),
                   QStringLiteral("SP_POS_KREDI_NAKIT_BROWSE"),
                   {
                       {QStringLiteral("KREDINO"), QStringLiteral("Kredi No"), 140},
                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 400},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
}
