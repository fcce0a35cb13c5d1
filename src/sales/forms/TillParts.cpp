#include "sales/forms/TillParts.h"

TillParts::TillParts(IEDocumentWriter* EDocumentWriter, IPaymentDevices* Devices, ISettingsCommands* SettingsCommands,
                     IHeadOffice* HeadOffice, ITablePlan* TablePlan, ILoyaltyCard* LoyaltyCard,
                     IEInvoiceUsers* EInvoiceUsers)
    : m_eDocumentWriter(EDocumentWriter)
    , m_devices(ServiceOrNone(Devices))
    , m_settingsCommands(SettingsCommands)
    , m_headOffice(HeadOffice)
    , m_tablePlan(TablePlan)
    , m_loyaltyCard(LoyaltyCard)
    , m_eInvoiceUsers(EInvoiceUsers)
{
}

TSalesFormServices TillParts::Services()
{
    TSalesFormServices services;
    services.Session = &m_session;
    services.EDocumentWriter = m_eDocumentWriter;
    services.ItemEntry = &m_itemEntry;
    services.ParkedReceipts = &m_parked;
    services.TableBill = &m_tableBill;
    services.LineEdits = &m_lineEdits;
    services.ShortCuts = &m_shortCuts;
    services.FisStore = &m_fisStore;
    services.PaymentKeys = &m_paymentKeys;
    services.ModeEntry = &m_modeEntry;
    services.SettingsCommands = m_settingsCommands;
    services.HeadOffice = m_headOffice;
    services.LoyaltyCard = m_loyaltyCard;
    services.EInvoiceUsers = m_eInvoiceUsers;
    return services;
}
