#include "sales/forms/TillParts.h"

namespace {

template <typename T> void Override(T*& Seam, T* Replacement)
{
    if (Replacement)
        Seam = Replacement;
}

TSalesFormServices OutsideServices(IEDocumentWriter* EDocumentWriter, ISettingsCommands* SettingsCommands,
                                   IHeadOffice* HeadOffice, ITablePlan* TablePlan, ILoyaltyCard* LoyaltyCard,
                                   IEInvoiceUsers* EInvoiceUsers)
{
    TSalesFormServices services;
    services.EDocumentWriter = EDocumentWriter;
    services.SettingsCommands = SettingsCommands;
    services.HeadOffice = HeadOffice;
    services.TablePlan = TablePlan;
    services.LoyaltyCard = LoyaltyCard;
    services.EInvoiceUsers = EInvoiceUsers;
    return services;
}

}  // namespace

TillParts::TillParts(IEDocumentWriter* EDocumentWriter, IPaymentDevices* Devices, ISettingsCommands* SettingsCommands,
                     IHeadOffice* HeadOffice, ITablePlan* TablePlan, ILoyaltyCard* LoyaltyCard,
                     IEInvoiceUsers* EInvoiceUsers)
    : TillParts(OutsideServices(EDocumentWriter, SettingsCommands, HeadOffice, TablePlan, LoyaltyCard, EInvoiceUsers),
                Devices)
{
}

TillParts::TillParts(const TSalesFormServices& Overrides, IPaymentDevices* Devices)
    : m_overrides(Overrides)
    , m_eDocumentWriter(Overrides.EDocumentWriter)
    , m_devices(ServiceOrNone(Devices))
    , m_settingsCommands(Overrides.SettingsCommands)
    , m_headOffice(Overrides.HeadOffice)
    , m_tablePlan(Overrides.TablePlan)
    , m_loyaltyCard(Overrides.LoyaltyCard)
    , m_eInvoiceUsers(Overrides.EInvoiceUsers)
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
    return WithOverrides(services, m_overrides);
}

TSalesFormServices WithOverrides(TSalesFormServices Seams, const TSalesFormServices& Overrides)
{
    Override(Seams.PaymentKeys, Overrides.PaymentKeys);
    Override(Seams.ItemEntry, Overrides.ItemEntry);
    Override(Seams.LineEdits, Overrides.LineEdits);
    Override(Seams.TableBill, Overrides.TableBill);
    Override(Seams.ParkedReceipts, Overrides.ParkedReceipts);
    Override(Seams.ShortCuts, Overrides.ShortCuts);
    Override(Seams.LoyaltyCard, Overrides.LoyaltyCard);
    Override(Seams.CustomerScreen, Overrides.CustomerScreen);
    Override(Seams.PoleDisplay, Overrides.PoleDisplay);
    Override(Seams.TablePlan, Overrides.TablePlan);
    Override(Seams.CallerId, Overrides.CallerId);
    Override(Seams.OnlineOrders, Overrides.OnlineOrders);
    Override(Seams.EInvoiceUsers, Overrides.EInvoiceUsers);
    Override(Seams.HeadOffice, Overrides.HeadOffice);
    Override(Seams.SettingsCommands, Overrides.SettingsCommands);
    Override(Seams.EDocumentWriter, Overrides.EDocumentWriter);
    Override(Seams.FisStore, Overrides.FisStore);
    Override(Seams.ModeEntry, Overrides.ModeEntry);
    return Seams;
}
