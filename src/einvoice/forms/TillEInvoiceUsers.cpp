#include "einvoice/forms/TillEInvoiceUsers.h"

#include "einvoice/forms/SaleEInvoiceScreen.h"
#include "einvoice/model/EDocumentRegeneration.h"
#include "einvoice/model/TaxpayerRegister.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untDataModule.h"

TillEInvoiceUsers::TillEInvoiceUsers(IEDocumentWriter& Writer)
    : m_writer(Writer)
{
}

void TillEInvoiceUsers::EFaturaListesiGuncelle(TSaleSession& Session)
{
    RunGuarded([&] {
        SaleEInvoiceScreen screen(Session.Screen());
        TaxpayerRegister(dmdPrj->connDB, screen).EFaturaListesiGuncelle();
    });
}

void TillEInvoiceUsers::EFaturaMukellefKontrol(TSaleSession& Session, const QString& VergiNo)
{
    SaleEInvoiceScreen screen(Session.Screen());
    TaxpayerRegister(dmdPrj->connDB, screen).EFaturaMukellefKontrol(VergiNo);
}

void TillEInvoiceUsers::EArsivDosyaOlustur(TSaleSession& Session, int FisID, QDate IlkTarih, QDate SonTarih)
{
    RunGuarded([&] {
        SaleEInvoiceScreen screen(Session.Screen());
        EDocumentRegeneration(dmdPrj->connDB, m_writer, Session.Screen().CurrentEDocumentSettings(), screen)
            .EArsivDosyaOlustur(FisID, IlkTarih, SonTarih);
    });
}
