#include "payments/model/YazarkasaRequest.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/OrderedJson.h"

namespace {

// Quotes would end the value early in the interface program's reading.
QString WithoutQuotes(const QString& Value) { return QString(Value).remove(u'\'').remove(u'"'); }

qint64 Kurus(Currency Value) { return DeviceInteger(Value, 100); }

QString PlainNumber(Currency Value) { return Value.toDotString(); }

}  // namespace

TYazarkasaRequest::TYazarkasaRequest(const QString& BelgeTipi, const QString& FisNo, const QString& VknTckn,
                                     const QString& CariAdi, const QString& Tarih, Currency IndirimTutari,
                                     Currency Tutar)
    : fBelgeTipi(BelgeTipi)
    , fFisNo(FisNo)
    , fVknTckn(WithoutQuotes(VknTckn))
    , fCariAdi(WithoutQuotes(CariAdi))
    , fTarih(Tarih)
    , fIndirimTutari(IndirimTutari)
    , fTutar(Tutar)
{
}

void TYazarkasaRequest::UrunEkle(const QString& Durum, const QString& Barkod, const QString& UrunAdi,
                                 const QString& Tartili, const QString& Birim, int Departman, int Kdv, Currency Fiyat,
                                 Currency Miktar, Currency IndirimYuzdesi, Currency IndirimTutari, Currency Tutar)
{
    OrderedJson urun;
    urun.addString("Durum", Durum)
        .addString("Barkod", Barkod)
        .addString("UrunAdi", WithoutQuotes(UrunAdi))
        .addString("Tartili", Tartili)
        .addString("Birim", WithoutQuotes(Birim))
        .addNumber("Departman", Departman)
        .addNumber("Kdv", Kdv)
        .addNumber("Miktar", DeviceInteger(Miktar, 1000))
        .addNumber("Fiyat", Kurus(Fiyat))
        .add("IndirimYuzdesi", PlainNumber(IndirimYuzdesi))
        .addNumber("IndirimTutari", Kurus(IndirimTutari))
        .addNumber("Tutar", Kurus(Tutar));
    fUrunler << urun.text();
}

void TYazarkasaRequest::OdemeEkle(bool isTicket, int KrediNo, Currency Tutar, const QString& BkmNo)
{
    OrderedJson odeme;
    odeme.add("IsTicket", OrderedJson::Bool(isTicket))
        .addNumber("KrediNo", KrediNo)
        .addNumber("Tutar", Kurus(Tutar))
        .addString("BkmNo", BkmNo);
    fOdemeler << odeme.text();
}

void TYazarkasaRequest::NotEkle(const QString& Note)
{
    OrderedJson note;
    note.addString("Note", WithoutQuotes(Note));
    fNotlar << note.text();
}

QString TYazarkasaRequest::ToString() const
{
    OrderedJson request;
    request.addString("BelgeTipi", fBelgeTipi)
        .addString("FisNo", fFisNo)
        .addString("VknTckn", fVknTckn)
        .addString("CariAdi", fCariAdi)
        .addNumber("IndirimTutari", Kurus(fIndirimTutari))
        .addNumber("Tutar", Kurus(fTutar))
        .addString("Tarih", fTarih)
        .add("Urunler", OrderedJson::Array(fUrunler))
        .add("Odemeler", OrderedJson::Array(fOdemeler))
        .add("Notlar", OrderedJson::Array(fNotlar));
    return request.text();
}
