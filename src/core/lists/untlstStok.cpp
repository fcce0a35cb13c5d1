#include "core/lists/untlstStok.h"

TfrmlstStok::TfrmlstStok(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                         const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstStok"),
                   QStringLiteral("Stok Listesi"),
                   QStringLiteral("SP_STOK_MAIN_BROWSE;1"),
                   {
                       {QStringLiteral("STOKADI"), QStringLiteral("Stok Adı"), 300},
                       {QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 170},
                       {QStringLiteral("GRUPADI"), QStringLiteral("Grup Adı"), 170},
                       {QStringLiteral("FIYAT"), QStringLiteral("Fiyat"), 100, TColumnFormat::Money},
                       {QStringLiteral("PLUNO"), QStringLiteral("Plu No"), 80},
                       {QStringLiteral("TARTILI"), QStringLiteral("Tartılı"), 70},
                       {QStringLiteral("KDV"), QStringLiteral("Kdv"), 60},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
}

void TfrmlstStok::spListBeforeOpen()
{
    TfrmlstMain::spListBeforeOpen();
    if (AdisyonDetayID > 0)
        spList.paramByName(QStringLiteral("@ADISYONDETAYID")).setValue(AdisyonDetayID);
}
