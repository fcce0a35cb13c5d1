#pragma once
// The request document of the Inpos fiscal device's interface program: a header, the items,
// the payments and the notes, as JSON text with its members in a fixed order. Amounts go as
// integers × 100, quantities × 1000, made from `Currency` exactly.

#include "platform/Currency.h"

#include <QString>
#include <QStringList>

class TYazarkasaRequest {
public:
    TYazarkasaRequest(const QString& BelgeTipi, const QString& FisNo, const QString& VknTckn, const QString& CariAdi,
                      const QString& Tarih, Currency IndirimTutari, Currency Tutar);

    void UrunEkle(const QString& Durum, const QString& Barkod, const QString& UrunAdi, const QString& Tartili,
                  const QString& Birim, int Departman, int Kdv, Currency Fiyat, Currency Miktar,
                  Currency IndirimYuzdesi, Currency IndirimTutari, Currency Tutar);
    void OdemeEkle(bool isTicket, int KrediNo, Currency Tutar, const QString& BkmNo);
    void NotEkle(const QString& Note);
    QString ToString() const;

private:
    QString fBelgeTipi;
    QString fFisNo;
    QString fVknTckn;
    QString fCariAdi;
    QString fTarih;
    Currency fIndirimTutari;
    Currency fTutar;
    QStringList fUrunler;
    QStringList fOdemeler;
    QStringList fNotlar;
};
