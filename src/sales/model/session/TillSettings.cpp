#include "sales/model/session/TillSettings.h"

namespace {

bool checked(const SettingValues& values, const char* control)
{
    return values.value(QString::fromLatin1(control)).toInt() != 0;
}

int number(const SettingValues& values, const char* control)
{
    return values.value(QString::fromLatin1(control)).toInt();
}

QString text(const SettingValues& values, const char* control) { return values.value(QString::fromLatin1(control)); }

}  // namespace

TTillSettings TTillSettings::FromValues(const SettingValues& Values)
{
    TTillSettings s;
    s.KasaNo = number(Values, "edtKasaNo");
    s.TeraziTip = text(Values, "cbxTeraziTip");
    s.TeraziPortNo = number(Values, "edtTeraziPortNo");
    s.TeraziCom = text(Values, "edtTeraziCom");
    s.GostergePort = number(Values, "edtGostergePort");
    s.TartFlag = text(Values, "edtTartFlag");
    s.AdetFlag = text(Values, "edtAdetFlag");
    s.TutarFlag = text(Values, "edtTutarFlag");
    const struct {
        bool TTillSettings::*field;
        const char* control;
    } checks[] = {
        {&TTillSettings::OzellikBirimFiyat, "chkOzellikBirimFiyat"},
        {&TTillSettings::CallerID, "chkCallerID"},
        {&TTillSettings::Masa, "chkMasa"},
        {&TTillSettings::Kisi, "chkKisi"},
        {&TTillSettings::AdisyonMiktar, "chkAdisyonMiktar"},
        {&TTillSettings::MiktarDegistirilebilsin, "chkMiktarDegistirilebilsin"},
        {&TTillSettings::DepoGiris, "chkDepoGiris"},
        {&TTillSettings::DovizGuncelle, "chkDovizGuncelle"},
        {&TTillSettings::GramajEkran, "chkGramajEkran"},
        {&TTillSettings::ShortCutFiyat, "chkShortCutFiyat"},
        {&TTillSettings::SimpleScreen, "chkSimpleScreen"},
        {&TTillSettings::Grup, "chkGrup"},
        {&TTillSettings::ManuelMasa, "chkManuelMasa"},
        {&TTillSettings::OdemeOnay, "chkOdemeOnay"},
        {&TTillSettings::IngenicoIade, "chkIngenicoIade"},
        {&TTillSettings::TezgahGrupPrint, "chkTezgahGrupPrint"},
        {&TTillSettings::DoubleTicket, "chkDoubleTicket"},
        {&TTillSettings::PrintQuestion, "chkPrintQuestion"},
        {&TTillSettings::TopluPrint, "chkTopluPrint"},
        {&TTillSettings::MusteriListeSec, "chkMusteriListeSec"},
        {&TTillSettings::ManualOzellik, "chkManualOzellik"},
        {&TTillSettings::TeraziLog, "chkTeraziLog"},
        {&TTillSettings::ParcaliTahsilat, "chkParcaliTahsilat"},
    };
    for (const auto& check : checks)
        s.*check.field = checked(Values, check.control);
    return s;
}
