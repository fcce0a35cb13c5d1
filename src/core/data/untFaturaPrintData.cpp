#include "core/data/untFaturaPrintData.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/db/DbCall.h"

namespace {

const QString Section = QStringLiteral("FATURAPRINT");

QString TL(Currency Value) { return Value.display(2) + QStringLiteral(" TL"); }

// An invoice prints kuruş: a weighed sale of 12,345 is an invoice of 12,35.
Currency Kurus(Currency Value) { return RoundMoney(Value, 2); }

QString Hata(const std::vector<TFaturaKalemi>& Satirlar, Currency FaturaTutari)
{
    Currency toplam;
    for (const TFaturaKalemi& satir : Satirlar) {
        const bool aciklamasiz = satir.Aciklama.trimmed().isEmpty();
        if (aciklamasiz && !satir.Tutar.isZero())
            return QStringLiteral("%1. Satırda Açıklama Olmadan Tutar Girilmiş.!").arg(satir.No);
        if (satir.Tutar < Currency())
            return QStringLiteral("%1. Satırın Tutarı Eksi Olamaz.!").arg(satir.No);
        toplam += satir.Tutar;
    }
    if (toplam <= Currency())
        return QStringLiteral("Kalem Toplamı Sıfır Olamaz.!");
    if (Kurus(toplam) != Kurus(FaturaTutari))
        return QStringLiteral("Kalem Toplamı (%1) Fatura Tutarına (%2) Eşit Olmalıdır.!")
            .arg(TL(Kurus(toplam)), TL(Kurus(FaturaTutari)));
    return QString();
}

// The lines replace the previous ones in one transaction: the template never sees half a set.
void Sakla(const std::vector<TFaturaKalemi>& Satirlar)
{
    db::TDbConnection& connection = dmdPrj->connDB;
    db::TTransaction transaction(connection);
    dmdPrj->QryGenel.setSQL(QStringLiteral("TRUNCATE TABLE TBL_FATURA_PRINT"));
    dmdPrj->QryGenel.execSQL();
    for (const TFaturaKalemi& satir : Satirlar) {
        if (satir.Aciklama.trimmed().isEmpty() || satir.Tutar <= Currency())
            continue;
        db::TDbCall(connection, QStringLiteral("SP_FATURA_PRINT_INSERT"))
            .set(QStringLiteral("@ACIKLAMA"), satir.Aciklama.trimmed())
            .set(QStringLiteral("@KDV"), satir.Kdv.trimmed().toInt())
            .set(QStringLiteral("@TUTAR"), satir.Tutar)
            .execute();
    }
    transaction.commit();
}

void Hatirla(const std::vector<TFaturaKalemi>& Satirlar)
{
    for (const TFaturaKalemi& satir : Satirlar) {
        if (satir.Aciklama.trimmed().isEmpty())
            continue;
        WriteIniValue(Section, QStringLiteral("ACIKLAMA%1").arg(satir.No), satir.Aciklama.trimmed());
        WriteIniValue(Section, QStringLiteral("KDV%1").arg(satir.No), satir.Kdv.trimmed());
    }
}

}  // namespace

std::vector<TFaturaKalemi> BaslangicKalemleri(Currency FaturaTutari)
{
    std::vector<TFaturaKalemi> satirlar;
    for (int n = 1; n <= FaturaKalemSayisi; ++n) {
        const QString aciklama = ReadIniValue(Section, QStringLiteral("ACIKLAMA%1").arg(n));
        if (!aciklama.isEmpty())
            satirlar.push_back({n, aciklama, ReadIniValue(Section, QStringLiteral("KDV%1").arg(n)),
                                n == 1 ? Kurus(FaturaTutari) : Currency()});
    }
    if (satirlar.empty())
        satirlar.push_back({1, QStringLiteral("Yemek Bedeli"), QStringLiteral("8"), Kurus(FaturaTutari)});
    return satirlar;
}

QStringList KdvOranlari()
{
    QStringList oranlar;
    try {
        db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_KDV_MAIN_LIST;1"));
        for (db::TStoredProc& sp = call.open(); !sp.eof(); sp.next())
            oranlar << sp.fieldByName(QStringLiteral("KDV")).asCurrency().toString();
    } catch (const db::EDatabaseError&) {
        oranlar.clear();
    }
    return oranlar;
}

QString FaturaKalemleriniKaydet(const std::vector<TFaturaKalemi>& Satirlar, Currency FaturaTutari)
{
    if (const QString hata = Hata(Satirlar, FaturaTutari); !hata.isEmpty())
        return hata;
    try {
        Sakla(Satirlar);
    } catch (const db::EDatabaseError& e) {
        return QStringLiteral("Fatura Kalemleri Kaydedilemedi.!\r\n") + e.message();
    }
    Hatirla(Satirlar);
    return QString();
}
