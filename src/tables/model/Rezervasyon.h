#pragma once
// A table's reservation in the branch database as the reservation window keeps it: read by
// its id, checked before it is stored, stored new or over itself, closed or cancelled. Texts
// are stored as typed. Database errors pass to the caller.

#include <QDateTime>
#include <QString>

#include <optional>

enum class TRezervasyonDurumu { Aktif = 0, Kapali = 1, Iptal = 2 };

struct TRezervasyon {
    int ID = 0;  // 0: not stored yet
    int MasaID = 0;
    int MasaNo = 0;
    QString MasaAdi;
    QDateTime BaslangicTarihi;
    QDateTime BitisTarihi;
    QString MusteriAdi;
    QString Telefon;
    QString Aciklama;
};

// Why a reservation is not stored: its end is not after its start, or its customer name is
// blank, checked in that order before it is stored; or its hours meet another active
// reservation of its table, checked as it is stored.
enum class TRezervasyonHatasi { BitisErken, MusteriAdiYok, Cakisiyor };
// None when it may be stored.
std::optional<TRezervasyonHatasi> RezervasyonKontrol(const TRezervasyon& Rezervasyon);
// What the cashier is told.
QString RezervasyonHataMesaji(TRezervasyonHatasi Hata);

// The stored reservation; none when the id is unknown.
std::optional<TRezervasyon> ReadRezervasyon(int ID);
// Stores it active: a new one without an id, else over the stored one. Refused (nothing
// stored) with Cakisiyor when its table has another active reservation whose hours meet its
// own: one that starts as the other ends does not, one stored without an end holds on.
std::optional<TRezervasyonHatasi> SaveRezervasyon(const TRezervasyon& Rezervasyon);
// Closes or cancels it; every other column keeps its stored value.
void SetRezervasyonDurumu(int ID, TRezervasyonDurumu Durum);
