#pragma once
// The seller data and the switches of the e-documents, as the settings panel's e-archive page
// saved them: the sale's typed settings hold them (TTillSettings::EBelge).

#include "core/data/SettingsStore.h"

#include <QString>

struct EDocumentSettings {
    int Entegrator = 0;  // 0 "Isis Bilişim" ... 6 "Hızlı Bilişim"
    QString VergiNo;
    QString MersisNo;
    QString FirmaAdi;
    QString VergiDairesi;
    QString WebAdresi;
    QString Telefon;
    QString Fax;
    QString EPosta;
    QString CaddeMah;
    QString BinaNo;
    QString Ilce;
    QString Il;
    QString IbanNo;
    QString KargoFirmasi;
    bool OdemeBilgileriGorunmesin = false;  // "Ödeme Bilgileri Belgede Görünmesin"
    bool EFaturaXmlOlusmasin = false;  // "E-Fatura XML Oluşturulmasın"
    bool EArsivXmlOlusmasin = false;  // "E-Arşiv XML Oluşturulmasın"
    // The series of the three document kinds, for a number drawn while writing.
    QString FaturaSeri;
    QString IadeSeri;
    QString ArsivSeri;

    // From the panel's values (by control name, as SettingsPanel::values() gives them).
    static EDocumentSettings FromValues(const SettingValues& Values);

    friend bool operator==(const EDocumentSettings&, const EDocumentSettings&) = default;
};
