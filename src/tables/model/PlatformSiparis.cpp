#include "tables/model/PlatformSiparis.h"

#include "tables/model/ArayanNumara.h"

#include "sales/model/keypad/ItemLookup.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

int PlatformSiparisNo(const QString& Text)
{
    bool ok = false;
    const int no = Text.trimmed().toInt(&ok);
    return ok && no > 0 ? no : 0;
}

std::optional<TPlatformSiparis> ReadPlatformSiparis(int SiparisID)
{
    db::TDbCall main(dmdPrj->connDB, "SP_SIPARIS_PLATFORM_MAIN_LIST;1");
    const db::TStoredProc& m = main.set("@ID", SiparisID).open();
    if (m.isEmpty())
        return std::nullopt;
    TPlatformSiparis siparis;
    siparis.Telefon = m.fieldByName("CUSTOMERPHONE").asString();
    siparis.MusteriAdi = m.fieldByName("CUSTOMERNAME").asString();
    siparis.Adres = m.fieldByName("ADDRESS").asString();
    siparis.Il = m.fieldByName("CITY").asString();
    siparis.Ilce = m.fieldByName("REGION").asString();
    siparis.FiyatFarki = m.fieldByName("CHANGEINTOTAL").asInteger();
    siparis.Satildi = !m.fieldByName("POSFISID").isNull();
    db::TDbCall detay(dmdPrj->connDB, "SP_SIPARIS_PLATFORM_GET_DETAY_LIST;1");
    for (db::TStoredProc& d = detay.set("@SIPARISID", SiparisID).open(); !d.eof(); d.next())
        siparis.Satirlar.push_back({d.fieldByName("TIP").asString().trimmed(), d.fieldByName("BARKOD").asString(),
                                    d.fieldByName("MIKTAR").asCurrency(), d.fieldByName("TUTAR").asCurrency()});
    return siparis;
}

QString BilinmeyenSiparisUrunu(const TPlatformSiparis& Siparis, int FiyatTipID)
{
    for (const TSiparisSatiri& satir : Siparis.Satirlar) {
        if (satir.IsUrun() && !satir.Tutar.isZero() && !FindStok(satir.Barkod, FiyatTipID))
            return satir.Barkod;
    }
    return QString();
}

QString FiyatFarkiMetni(int FiyatFarki) { return (Currency(qAbs(FiyatFarki)) / Currency(100)).toString(); }

std::optional<QString> SiparisTelefonu(const QString& Telefon)
{
    QString rakamlar;
    for (const QChar c : Telefon) {
        if (c.isDigit())
            rakamlar += c;
    }
    return ArananTelefon(rakamlar);
}
