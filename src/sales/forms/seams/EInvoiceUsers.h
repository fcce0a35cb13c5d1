#pragma once
// The list of registered e-invoice users (subsystem "E-invoice and e-archive"), refreshed
// before every table plan, and the rebuild of the e-archive files of a date range. The default
// refreshes and rebuilds nothing, which is right for a till without [EARCHIVE] VKN only.

#include <QDate>
#include <QString>

class TSaleSession;

class IEInvoiceUsers {
public:
    virtual ~IEInvoiceUsers() = default;

    // `TfrmMain.EFaturaListesiGuncelle`.
    virtual void EFaturaListesiGuncelle(TSaleSession& /*Session*/) { }
    // `TfrmMain.EFaturaMukellefKontrol`: refreshes the registration of one tax number.
    virtual void EFaturaMukellefKontrol(TSaleSession& /*Session*/, const QString& /*VergiNo*/) { }
    // `TfrmMain.EArsivDosyaOlustur`: writes the e-archive files again of the stored receipt
    // FisID (0: every stored receipt) dated from IlkTarih to SonTarih.
    virtual void EArsivDosyaOlustur(TSaleSession& /*Session*/, int /*FisID*/, QDate /*IlkTarih*/, QDate /*SonTarih*/) {
    }
};
