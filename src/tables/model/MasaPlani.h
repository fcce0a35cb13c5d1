#pragma once
// The table plan's picture of the restaurant, without widgets: the sections (pages), each
// table with the list of its open bills and how it is drawn, the open and the free tables
// for the card pages. Built anew for every plan; refreshed from the database every few
// seconds, so bills opened, paid or moved on other tills show up.

#include "tables/model/MasaCizimi.h"
#include "tables/model/MasaPlanAyarlari.h"
#include "tables/model/MasaPlanData.h"

#include "core/data/untAdisyon.h"

#include <QDateTime>

#include <map>
#include <memory>
#include <vector>

struct TMasaDurumu {
    TMasa Masa;
    TAdisyonList Adisyonlar;
    TMasaCizimi Cizim;
};

struct TBolumSayfasi {
    TBolum Bolum;
    int PageIndex = 0;  // the page on the plan
    bool Gizli = false;  // the section "BOLUM" of the tables opened by hand: no tab
    std::vector<QString> Masalar;  // button names, in the section's order
};

// The name of the hidden section of the tables opened by hand.
inline const QString ManuelBolumAdi = QStringLiteral("BOLUM");

class TMasaPlani {
public:
    // FirstPageIndex: the page of the first section (the open-tables page stands before it).
    TMasaPlani(db::TDbConnection& Connection, const TMasaPlanAyarlari& Ayarlar, int FirstPageIndex);

    // Reads the sections and their tables and draws every table free. With manual tables the
    // hidden section is made when it is missing.
    void CreateBolumler();
    // Reads one section's tables again (after a table was opened by hand).
    void CreateMasalar(TBolumSayfasi& Bolum);
    // Reservations and open bills of every table, then the open and the free tables.
    void RefreshMasalar();
    // One table's open bills as stored, then the open and the free tables.
    void ReloadMasa(const QString& ButtonName);

    const std::vector<TBolumSayfasi>& Bolumler() const { return fBolumler; }
    TBolumSayfasi* ManuelBolum();
    TMasaDurumu* Masa(const QString& ButtonName);
    const std::vector<TAcikAdisyon>& AcikAdisyonlar() const { return fAcikAdisyonlar; }
    const std::vector<TBosMasa>& BosMasalar() const { return fBosMasalar; }
    TMasaPlanData& Data() { return fData; }
    const TMasaPlanAyarlari& Ayarlar() const { return fAyarlar; }

    // The page shown first: DEFAULTBOLUM when set (0 or more), else AKTIFBOLUM; a page that
    // does not exist, or neither set, gives page 0.
    static int IlkSayfa(int SayfaSayisi, int DefaultBolum, int AktifBolum);

private:
    // Yerel: the till keeps the section's places itself ([BOLUM]).
    TMasa Geometri(TMasa Masa, bool Yerel, int PageIndex) const;
    // Simdi: the till's clock, read once for all the tables drawn together.
    void Draw(TMasaDurumu& Durum, const TMasaCizimIstegi& Istek, const QDateTime& Simdi);
    void AddAdisyon(TMasaDurumu& Durum, const TAcikAdisyon& Satir, const QDateTime& Simdi);
    void RefreshKartlar();

    TMasaPlanData fData;
    TMasaPlanAyarlari fAyarlar;
    int fFirstPageIndex;
    std::vector<TBolumSayfasi> fBolumler;
    std::map<QString, std::unique_ptr<TMasaDurumu>> fMasalar;
    std::vector<TAcikAdisyon> fAcikAdisyonlar;
    std::vector<TBosMasa> fBosMasalar;
};
