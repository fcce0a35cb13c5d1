#pragma once
// The settings the fiscal-device exchanges read, taken once per exchange from "Zentoria.ini"
// and the logged-in cashier.

#include "payments/model/PavoTill.h"

#include <QString>

// [SETTINGS] KASATIP.
enum class TKasaTip { Yok = 0, Ingenico = 1, HuginFP300 = 2, HuginVX675 = 3, Inpos = 4, Pavo = 5 };

struct FiscalSettings {
    int KasaTip = 0;
    int PosTipi = 0;  // [POS] POSTIPI: the card-terminal kind (4 Pavo)
    // The Hugin exchange folder: [POS] PATH, else the program's folder.
    QString PosPath;
    bool EArsivKullanilir = false;  // [EARCHIVE] VKN set
    QString ArabirimIp;  // [SETTINGS] ARABIRIMIP, "127.0.0.1" when empty
    quint16 ArabirimPort = 6666;  // [SETTINGS] ARABIRIMPORTNO
    QString KuverStokKodu;  // the product code of the cover charge
    QString KasiyerNo;
    QString KasiyerSifre;  // goes to the Hugin program's "Kasiyer.Txt" and nowhere else
    // The Pavo terminal; the sales screen fills in its customer fields.
    PavoTill Pavo;

    bool IsHugin() const { return KasaTip == int(TKasaTip::HuginFP300) || KasaTip == int(TKasaTip::HuginVX675); }
    // A path inside the Hugin exchange folder.
    QString PosFile(const QString& Name) const;
};

// The settings as they stand now; the cashier is `AktifKasiyer`.
FiscalSettings ReadFiscalSettings(const QString& KuverStokKodu);
