/*
 * Releases this cashier's table locks and sets them offline before running the power-off command,
 * or reports that no command is set.
 */
#include "tables/model/KasaKapatma.h"

#include "sales/model/till/KapatmaKomutu.h"
#include "sales/model/till/TillData.h"

#include "core/data/untKasiyer.h"

std::optional<QString> KasayiKapat(const QString& KasiyerKodu)
{
    const QStringList komut = KapatmaKomutu();
    if (komut.isEmpty())
        return KapatmaKomutuYok();
    ReleaseKasiyerTables(KasiyerKodu);
    SetAktifKasiyerOffline();
    return RunKapatmaKomutu(komut);
}
