#pragma once
// The till's settings that the sales screen's parts work with, read once from the settings
// panel's values (SettingsStore::load) when the form loads its settings and again when the panel
// saves, so that no part reads them back from the panel's controls. Names follow the panel's
// controls without their prefix ("chkManuelMasa" is ManuelMasa).

#include "core/data/SettingsStore.h"

#include <QString>

struct TTillSettings {
    // "Ayarlar - 1"
    int KasaNo = 1;
    QString TeraziTip;  // the scale type's name, "" when none is chosen
    int TeraziPortNo = 0;
    QString TeraziCom;  // the scale port's "9600,n,8,1"
    int GostergePort = 0;
    QString TartFlag;
    QString AdetFlag;
    QString TutarFlag;
    // The check boxes the sale asks.
    bool OzellikBirimFiyat = false;
    bool CallerID = false;
    bool Masa = false;
    bool Kisi = false;
    bool AdisyonMiktar = true;
    bool MiktarDegistirilebilsin = false;
    bool DepoGiris = false;
    bool DovizGuncelle = false;
    bool GramajEkran = false;
    bool ShortCutFiyat = false;
    bool SimpleScreen = false;
    bool Grup = false;
    bool ManuelMasa = false;
    bool OdemeOnay = false;
    bool IngenicoIade = false;
    bool TezgahGrupPrint = false;
    bool DoubleTicket = false;
    bool PrintQuestion = false;
    bool TopluPrint = false;
    bool MusteriListeSec = false;
    bool ManualOzellik = false;
    bool TeraziLog = true;
    bool ParcaliTahsilat = false;

    // From the values by control name, as SettingsStore::load gives them (defaults applied).
    static TTillSettings FromValues(const SettingValues& Values);
};
