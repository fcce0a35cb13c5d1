#pragma once
// The list of registered e-invoice users (subsystem "E-invoice and e-archive"), refreshed
// before every table plan. The default refreshes nothing, which is right for a till without
// [EARCHIVE] VKN only.

#include <QString>

class TfrmMain;

class IEInvoiceUsers {
public:
    virtual ~IEInvoiceUsers() = default;

    // `TfrmMain.EFaturaListesiGuncelle`.
    virtual void EFaturaListesiGuncelle(TfrmMain& /*Form*/) { }
    // `TfrmMain.EFaturaMukellefKontrol`: refreshes the registration of one tax number.
    virtual void EFaturaMukellefKontrol(TfrmMain& /*Form*/, const QString& /*VergiNo*/) { }
};
