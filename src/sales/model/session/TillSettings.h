#pragma once
// The till's settings that the sales screen's parts work with, read once from the settings file
// (SettingsStore::load) when the form loads its settings and again from the panel when it saves,
// so that no part reads them back from the panel's controls and the panel need not exist to
// know them. Names follow the panel's controls without their prefix ("chkManuelMasa" is
// ManuelMasa).

#include "sales/model/edocs/EDocumentSettings.h"

#include "core/data/SettingsStore.h"

#include <QString>
#include <QStringList>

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
    // The device, printers and waits of the sale's end.
    int YazarKasaTip = 0;  // cbxYazarKasaTip's index: 0 "YOK" ... 5 "PAVO GMU", -1 none chosen
    int Printer = 0;  // cbxPrinter's index: 0 "Yazıcıya Gönderilmesin", then the printers; -1 none
    QString MarkaPrinter;  // the brand-ticket printer's name, "" when none
    int KayitBeklemeSuresi = 0;  // seconds the change stays on the screen after the store
    QString ArabirimIpAdresi;  // the card terminal's address and the Pavo terminal's serial number
    QString PosSeriNo;
    // The seller data and the switches of the e-documents.
    EDocumentSettings EBelge;

    // From the panel's values by control name (SettingsPanel::values()).
    static TTillSettings FromValues(const SettingValues& Values);
    // From the values SettingsStore::load gives, as the panel shows them once loaded with
    // Printers (the printers its lists offer after NoPrinter): a number out of its control's
    // range, a choice or printer the list does not hold read as the control would show them.
    static TTillSettings FromLoaded(const SettingValues& Loaded, const QStringList& Printers);

    friend bool operator==(const TTillSettings&, const TTillSettings&) = default;
};
