#include "core/lists/untlstBekletme.h"

#include "core/lists/untlstDetail.h"

#include <QTableView>

TfrmlstBekletme::TfrmlstBekletme(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                                 const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstBekletme"),
                   QStringLiteral("Bekletme Listesi"),
                   QStringLiteral("SP_ADISYON_BEKLETME_BROWSE;1"),
                   {
                       {QStringLiteral("ISLEMKODU"), QStringLiteral("İşlem Kodu"), 450},
                       {QStringLiteral("ISLEMTARIHI"), QStringLiteral("İşlem Tarihi"), 300, TColumnFormat::DateTime},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
    spDetay = new TDetailList(QStringLiteral("PR_ADISYON_BEKLETME;1"), QStringLiteral("@ISLEMKODU"),
                              {
                                  {QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 200},
                                  {QStringLiteral("STOKADI"), QStringLiteral("Ürün Adı"), 450},
                                  {QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), 150, TColumnFormat::Quantity},
                              },
                              110, this);
    AddBelowGrid(spDetay->grid);
}

void TfrmlstBekletme::spListAfterScroll()
{
    TfrmlstMain::spListAfterScroll();
    const int row = CurrentRow();
    spDetay->ShowFor(row < 0 ? QVariant() : srcList->field(row, QStringLiteral("ISLEMKODU")).value());
}
