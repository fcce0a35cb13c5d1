#include "core/lists/untlstUrunTakip.h"

#include "core/lists/untlstDetail.h"

#include <QTableView>

TfrmlstUrunTakip::TfrmlstUrunTakip(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                                   const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstUrunTakip"),
                   QStringLiteral("Ürün Takip Listesi"),
                   QStringLiteral("SP_POS_FIS_URUN_TAKIP_BROWSE;1"),
                   {
                       {QStringLiteral("CARIADI"), QStringLiteral("Cari Adı"), 430},
                       {QStringLiteral("TELEFON"), QStringLiteral("Telefon"), 250},
                       {QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 200, TColumnFormat::Money},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
    spDetay = new TDetailList(QStringLiteral("SP_POS_FIS_DETAY_LIST;1"), QStringLiteral("@FISID"),
                              {
                                  {QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 170},
                                  {QStringLiteral("STOKADI"), QStringLiteral("Ürün Adı"), 380},
                                  {QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), 120, TColumnFormat::Quantity},
                                  {QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 150, TColumnFormat::Money},
                              },
                              110, this);
    AddBelowGrid(spDetay->grid);
}

void TfrmlstUrunTakip::spListAfterScroll()
{
    TfrmlstMain::spListAfterScroll();
    const int row = CurrentRow();
    spDetay->ShowFor(row < 0 ? QVariant() : srcList->field(row, QStringLiteral("ID")).value());
}
