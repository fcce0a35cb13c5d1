#pragma once
// The commands of the table plan that change open bills as a whole: void, merge and move.
// Each runs in one transaction that first repeats the lock test of every table it changes,
// because the plan tested the selected table before its questions and another till may have
// entered one of them since; a refused command changes no row and leaves no lock. Refusals
// come back as values; database errors pass to the caller after the rollback.

#include "core/data/untAdisyon.h"

#include <QString>

struct TAdisyonIslemSonucu {
    bool Tamam = false;
    QString Mesaj;  // why it was refused (the lock message, a bill no longer open …)
    int AdisyonID = 0;  // merge: the surviving bill
};

// What refuses a command whose bill was closed, voided or paid in part meanwhile.
QString AdisyonAcikDegilMesaji();

// Voids the open bill with the reason, unless its table is another cashier's or it took a
// part payment.
TAdisyonIslemSonucu AdisyonIptalEt(int AdisyonID, const QString& IptalAciklama, const QString& KasiyerKodu);

// Merges the bills of the comma-separated id list into the oldest of them (lowest id).
TAdisyonIslemSonucu AdisyonlariBirlestir(const QString& AdisyonIds, const QString& KasiyerKodu);
// Merges the source bill into the target bill, which survives.
TAdisyonIslemSonucu AdisyonBirlestir(int KaynakAdisyonID, int HedefAdisyonID, const QString& KasiyerKodu);

// Moves the open bill from its table to the target table: only its table changes. The source
// table (where the bill stands now) and the target must both be free of other cashiers.
TAdisyonIslemSonucu AdisyonTasi(int AdisyonID, const TMasa& Hedef, const QString& KasiyerKodu);
