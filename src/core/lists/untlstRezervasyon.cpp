#include "core/lists/untlstRezervasyon.h"

TfrmlstRezervasyon::TfrmlstRezervasyon(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                                       const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstRezervasyon"),
                   QStringLiteral("Rezervasyon Listesi"),
                   QStringLiteral("SP_ADISYON_REZERVASYON_LIST"),
                   {
                       {QStringLiteral("BASLANGICTARIHI"), QStringLiteral("Başlangıç"), 190, TColumnFormat::DateTime},
                       {QStringLiteral("BITISTARIHI"), QStringLiteral("Bitiş"), 190, TColumnFormat::DateTime},
                       {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı"), 330},
                       {QStringLiteral("TELEFON"), QStringLiteral("Telefon"), 200},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
}

void TfrmlstRezervasyon::spListBeforeOpen()
{
    TfrmlstMain::spListBeforeOpen();
    if (MasaID > 0)
        spList.paramByName(QStringLiteral("@MASAID")).setValue(MasaID);
    spList.paramByName(QStringLiteral("@DURUM")).setValue(0);
}
