#pragma once
// ENTER in the sales screen's questions and menus: load today's stock count, shut the computer
// down, the card terminal's end of day, a printed X or Z report, a numbered choice of the
// function or report menu, and a payment-type number of the payment-type menu.

#include "sales/model/keypad/KeypadMode.h"

class IHeadOffice;
class IItemEntry;
class IPaymentKeys;
class ISettingsCommands;
class TSaleSession;

class TillQuestionModes {
public:
    // The modes are item entry's; a resumed stock count goes to the head office, a printed X or Z
    // report is recorded by the settings commands, a payment-type number pays through the payment
    // keys.
    TillQuestionModes(IItemEntry& Entry, IHeadOffice& HeadOffice, ISettingsCommands& SettingsCommands,
                      IPaymentKeys& PaymentKeys)
        : m_entry(Entry)
        , m_headOffice(HeadOffice)
        , m_settingsCommands(SettingsCommands)
        , m_paymentKeys(PaymentKeys)
    {
    }

    // ENTER in IsSayimLoadSoru, IsRestartPCSoru, IsPosRaporuSoru, IsXRaporu, IsZRaporu,
    // IsShowMenu, IsShowRapor or IsKrediMenu.
    void btnEnterClick(TSaleSession& Session, TKeypadMode Mode);

private:
    void SayimLoadSoru(TSaleSession& Session);
    void RestartPCSoru(TSaleSession& Session);
    void PosRaporuSoru(TSaleSession& Session);
    void XZRaporu(TSaleSession& Session, TKeypadMode Mode);
    void ShowMenu(TSaleSession& Session);
    void ShowRapor(TSaleSession& Session);
    void KrediMenu(TSaleSession& Session);
    void SetMode(TSaleSession& Session, TKeypadMode Mode, int Value);
    void Leave(TSaleSession& Session, TKeypadMode Mode);

    IItemEntry& m_entry;
    IHeadOffice& m_headOffice;
    ISettingsCommands& m_settingsCommands;
    IPaymentKeys& m_paymentKeys;
};
