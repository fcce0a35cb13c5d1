#pragma once
// The look-ups and updates the sales form makes of the branch database for the till as a
// whole: the cover-charge definition, the till's branch, and the table locks of a cashier.
// Database errors pass to the caller.

#include "core/data/untDoviz.h"
#include "platform/Currency.h"

#include <QString>

#include <optional>
#include <vector>

// The cover and service charge definition ("SP_ZENTORIA_KUVER_TANIM_LIST;1").
struct TKuverTanim {
    int KuverTipi = 0;  // 2: a fixed amount per person (TutarOran); other types price 1,00
    Currency TutarOran;
    QString StokKodu;  // the cover-charge product; empty when none is chosen
    QString BahsisStokKodu;  // the tip product; may be empty
    QString MasaBedeliStokKodu;  // the table-fee product; may be empty
};
std::optional<TKuverTanim> ReadKuverTanim();

// The branch of the till with this number (padded to three digits for "SP_KASA_MAIN_LIST;1");
// none when the till is unknown or belongs to no branch.
std::optional<int> ReadKasaSubeID(const QString& KasaNo);

// Every currency with its latest selling rate ("SP_DOVIZ_GUNCEL_KUR_LIST;1", @ALISSATIS "S"), TL
// and currencies without a rate included.
std::vector<TDoviz> ReadGuncelKurlar();

// Releases every table the cashier holds ("SP_ADISYON_ISLEM_DELETE;1").
void ReleaseKasiyerTables(const QString& KasiyerKodu);
