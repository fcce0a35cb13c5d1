/*
 * Clears the receipt's and the screen's customer, picks a customer code from the touch list, and
 * switches the list-on-customer-key setting off for a scope.
 */
#include "sales/forms/keypad/ReceiptCustomer.h"

#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/lists/untlstCariDokunmatik.h"

void ClearCustomer(TSaleSession& Session)
{
    Session.Screen().ClearCari();
    TFis& fis = *Session.Fis;
    fis.SetMusteriKodu(QString());
    fis.SetMusteriAdi(QString());
    fis.SetMusteriAdresi(QString());
    fis.SetVKN(QString());
    fis.SetEfaturaAlias(QString());
    fis.SetEFaturaType(QString());
    fis.SetEPostaAdresi(QString());
    fis.SetVergiDairesi(QString());
    fis.SetIsEFatura(false);
}

std::optional<QString> ChooseFromCariList(TSaleSession& Session)
{
    TfrmlstCariDokunmatik list(false, QString(), QString(), QString(), Session.Screen().Form());
    // Closing without accepting, or accepting with no rows, gives no code. Otherwise the code is
    // the first sub-list row's CARIKODU.
    if (list.exec() != QDialog::Accepted || list.SubListCount() == 0)
        return std::nullopt;
    return list.SubListField(0, QStringLiteral("CARIKODU")).asString();
}

TMusteriListeSecKapali::TMusteriListeSecKapali(TSaleSession& Session)
    : m_setting(Session.Ayarlar.MusteriListeSec)
    , m_checked(m_setting)
{
    // The earlier value is kept and written back by the destructor, so nested scopes unwind in
    // order: true outside, false inside both, then true again.
    m_setting = false;
}

TMusteriListeSecKapali::~TMusteriListeSecKapali() { m_setting = m_checked; }
