#include "core/lists/untlstOzelKodStok.h"

TfrmlstOzelKodStok::TfrmlstOzelKodStok(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                                       const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstOzelKodStok"),
                   QStringLiteral("Özel Kod Listesi - Stok"),
                   QStringLiteral("SP_OZEL_KOD_STOK_LIST;1"),
                   {
                       {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod"), 400},
                       {QStringLiteral("OZELKODNO"), QStringLiteral("Özel Kod No"), 140},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
}

void TfrmlstOzelKodStok::spListBeforeOpen()
{
    TfrmlstMain::spListBeforeOpen();
    if (OzelKodNo > 0)
        spList.paramByName(QStringLiteral("@OZELKODNO")).setValue(OzelKodNo);
}
