#pragma once
// The one cover and service charge definition as its window edits it: read whole, checked and
// stored whole ("SP_ZENTORIA_KUVER_TANIM_INSERT_UPDATE;1" replaces the definition). An id of 0
// is a product or group not chosen, which is stored as no value.

#include "platform/Currency.h"

#include <QString>

#include <optional>

struct TKuverTanimKaydi {
    int KuverTipi = 0;  // 0 none, 1 a percentage of the bill, 2 a fee per person
    Currency TutarOran;
    int KuverStokId = 0;
    QString StokAdi;
    int BahsisStokId = 0;
    QString BahsisStokAdi;
    int MasaBedeliStokId = 0;
    QString MasaBedeliStokAdi;
    bool Servis = false;
    int GrupTipi = 0;  // 0 a product group, n = 1..10 a value of product special code n
    int GrupId = 0;
    QString GrupAdi;
    int UrunAdedi = 0;
};

// "SP_ZENTORIA_KUVER_TANIM_LIST;1"; none when nothing is defined. Database errors pass to the caller.
std::optional<TKuverTanimKaydi> ReadKuverTanimKaydi();

// The warning that keeps the definition from being stored, empty when it may be: a service
// needs its group and a product count above 0, a cover type its product and a value above 0.
QString KuverTanimUyarisi(const TKuverTanimKaydi& Tanim);

// The definition as it is stored: without the service its group and product count are cleared.
TKuverTanimKaydi KaydedilecekTanim(TKuverTanimKaydi Tanim);

// Stores the definition in place of the one there. Database errors pass to the caller.
void SaveKuverTanim(const TKuverTanimKaydi& Tanim);
