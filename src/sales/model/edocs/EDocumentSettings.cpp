#include "sales/model/edocs/EDocumentSettings.h"

EDocumentSettings EDocumentSettings::FromValues(const SettingValues& Values)
{
    auto text = [&Values](const char* control) { return Values.value(QString::fromLatin1(control)); };
    auto checked
        = [&Values](const char* control) { return Values.value(QString::fromLatin1(control)).trimmed().toInt() != 0; };
    EDocumentSettings s;
    s.Entegrator = text("cbxEntegrator").trimmed().toInt();
    s.VergiNo = text("edtVergiNo");
    s.MersisNo = text("edtMersisNo");
    s.FirmaAdi = text("edtFirmaAdi");
    s.VergiDairesi = text("edtVergiDairesi");
    s.WebAdresi = text("edtWebAdresi");
    s.Telefon = text("edtTelefon");
    s.Fax = text("edtFax");
    s.EPosta = text("edtEPosta");
    s.CaddeMah = text("edtCaddeMah");
    s.BinaNo = text("edtBinaNo");
    s.Ilce = text("edtIlce");
    s.Il = text("edtIl");
    s.IbanNo = text("edtIbanNo");
    s.KargoFirmasi = text("edtKargoFirmasi");
    s.OdemeBilgileriGorunmesin = checked("chkEArsivOdemeBilgileri");
    s.EFaturaXmlOlusmasin = checked("chkEFatura");
    s.EArsivXmlOlusmasin = checked("chkEArsiv");
    s.FaturaSeri = text("edtEFaturaSeri");
    s.IadeSeri = text("edtIadeSeri");
    s.ArsivSeri = text("edtEArsivSeri");
    return s;
}
