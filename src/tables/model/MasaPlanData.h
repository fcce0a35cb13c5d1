#pragma once
// The table plan's reads and writes in the branch database: sections, tables, the tables
// reserved now, the open bills (all, of one table, or as stored), the free tables, the day's
// dashboard, the next bill code, the void of a bill whose table is gone, the table opened by
// hand and the waiters' names. Database errors pass to the caller.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TMasa;
namespace db {
class TDbConnection;
}

struct TBolum {
    int ID = 0;
    QString BolumAdi;
    QString Resim;  // the background picture's file
};

struct TRezervasyonKontrol {
    int MasaID = 0;
    QString MusteriAdi;
    QString Telefon;
};

// One open bill as the plan lists it; the grid's texts come with the list of all open bills.
struct TAcikAdisyon {
    QString ButtonName;
    int ID = 0;
    QString BelgeKodu;
    QString CariID;
    QString CariKodu;
    QString CariAdi;
    QString AdresID;
    QString Aciklama;
    QString Rumuz;
    double Tutar = 0;
    int KisiSayisi = 0;
    QDateTime SonDurumTarihi;
    QDateTime Tarih;
    int Durum = 0;
    bool IsHesapPrint = false;
    Currency HarcamaLimiti;
    QDateTime ServerZamani;
    QString KasiyerAdi;
    QString MasaAdi;
    QString DurumAciklama;
    int Sure = 0;  // minutes since the last state change
    QString KisiAciklama;
    QString HesapKasiyerGarsonAdi;
};

struct TBosMasa {
    QString BolumAdi;
    QString MasaAdi;
    QString ButtonName;
};

// One row of the dashboard: its kind ("ACIK", "KAPALI", the totals) and its values in the
// order of DashboardBasliklari.
struct TDashboardSatiri {
    QString Tur;
    std::vector<QVariant> Degerler;
};

// The dashboard's columns after the kind: the procedure's field and its caption.
struct TDashboardSutunu {
    const char* Alan;
    const char* Baslik;
    bool Tutar;
};
const std::vector<TDashboardSutunu>& DashboardSutunlari();

class TMasaPlanData {
public:
    explicit TMasaPlanData(db::TDbConnection& Connection);

    // All sections in display order, or those of one name ("BOLUM": the tables opened by hand).
    std::vector<TBolum> ReadBolumler(const QString& BolumAdi = QString());
    // Adds a section at the end; its id.
    int BolumEkle(const QString& BolumAdi);
    // The tables of a section, geometry as stored.
    std::vector<TMasa> ReadMasalar(int BolumID);
    std::vector<TRezervasyonKontrol> ReadRezervasyonlar();
    // Every open bill at a table, in bill order.
    std::vector<TAcikAdisyon> ReadAcikAdisyonlar();
    // The open bills of one table, as the open-bill picker lists them.
    std::vector<TAcikAdisyon> ReadMasaAcikAdisyonlari(int MasaID);
    // The open bills of one table as stored (the reload of one table after a command).
    std::vector<TAcikAdisyon> ReadMasaAdisyonlari(int MasaID);
    std::vector<TBosMasa> ReadBosMasalar();
    std::vector<TDashboardSatiri> ReadDashboard();
    // Draws the next bill code; it is reserved even when no bill is stored with it.
    QString GetAdisyonKodu();
    void AdisyonIptal(int AdisyonID, const QString& IptalAciklama);
    bool ButtonNameVar(const QString& ButtonName);
    void MasaEkle(int BolumID, int MasaNo, const QString& MasaAdi, const QString& ButtonName);
    // The waiters' names in list order; nothing else of the cashier rows is kept.
    QStringList ReadGarsonAdlari();

private:
    std::vector<TAcikAdisyon> ReadAcikMasaList(const QVariant& MasaID);

    db::TDbConnection& fConnection;
};
