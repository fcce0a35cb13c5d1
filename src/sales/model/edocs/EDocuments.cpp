#include "sales/model/edocs/EDocuments.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"

namespace {

bool IniSet(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed() == u"1"; }

}  // namespace

EDocumentTill EDocumentTill::Read(db::TDbConnection& Connection, const EDocumentSettings& Settings,
                                  const QString& KasiyerAdi)
{
    return {Connection, Settings, ReadIniValue("SETTINGS", "KASANO"), KasiyerAdi,
            IniSet("EARCHIVE", "ISINTERNETSALE") || IniSet("SETTINGS", "ISINTERNETSALE")};
}

EDocumentCustomer EDocumentCustomer::Of(const TFis& Fis)
{
    return {Fis.VKN(),          Fis.MusteriAdi(),    Fis.IsEFatura(),   Fis.EFaturaKodu(),
            Fis.EPostaAdresi(), Fis.MusteriAdresi(), Fis.VergiDairesi()};
}

void EDocumentCustomer::ApplyTo(TFis& Fis) const
{
    Fis.SetVKN(VKN);
    Fis.SetMusteriAdi(MusteriAdi);
    Fis.SetIsEFatura(IsEFatura);
    Fis.SetEFaturaKodu(EFaturaKodu);
    Fis.SetEPostaAdresi(EPostaAdresi);
    Fis.SetMusteriAdresi(MusteriAdresi);
    Fis.SetVergiDairesi(VergiDairesi);
}
