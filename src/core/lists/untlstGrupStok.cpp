#include "core/lists/untlstGrupStok.h"

TfrmlstGrupStok::TfrmlstGrupStok(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                                 const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstGrupStok"),
                   QStringLiteral("Stok Grup Listesi"),
                   QStringLiteral("SP_STOK_GRUP_LIST;1"),
                   {
                       {QStringLiteral("GRUPNO"), QStringLiteral("Grup No"), 120},
                       {QStringLiteral("GRUPADI"), QStringLiteral("Grup Adı"), 400},
                       {QStringLiteral("KARYUZDE"), QStringLiteral("Kar %"), 120, TColumnFormat::Money},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
}
