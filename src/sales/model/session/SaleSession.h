#pragma once
// The sale being entered at a till: the receipt on the screen (`Fis`), the keypad's buffer
// (`Barkod`) and the quantity of the next line (`Miktar`), and the online order loaded into the
// receipt. It lives as long as the till's window; every part that works on the sale is handed
// it, and reaches the screen the sale is shown on through it.

#include "core/data/untDoviz.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SalesScreen.h"
#include "sales/model/session/TillSettings.h"

#include "platform/Currency.h"

#include <QString>

#include <memory>

class TSaleSession {
public:
    TSaleSession() = default;
    TSaleSession(const TSaleSession&) = delete;
    TSaleSession& operator=(const TSaleSession&) = delete;

    // The receipt being rung up; replaced by every new receipt, none once the till closes.
    std::unique_ptr<TFis> Fis;
    // The typed input: the entry buffer and the quantity of the next line (1 when idle).
    QString Barkod;
    Currency Miktar = Currency(1);
    // The online-platform order loaded into the receipt (emptied with each new receipt).
    QString PlatformSiparisID;
    // The salesperson every new sale line is given: the one of the last line taken over from a
    // recalled receipt or a loaded table bill; none on a new receipt.
    QString AktifPlasiyerKodu;
    QString AktifPlasiyerAdi;
    // The collection being entered: the customer whose open-account receipts it settles, the
    // receipts ticked for it (`SecilenFisIDs`, comma-separated ids) and their total.
    QString FisListeCariKodu;
    QString SecilenFisIDs;
    Currency SecilenFisTutari;
    // The order stored last went to no kitchen or bar printer: the screen the waiter comes back
    // to (the idle message lines, or the table plan's line) says so once.
    bool YaziciyaGitmeyenSiparis = false;

    // The till's settings that the sale works with, read when the form loads its settings: the
    // foreign currencies with today's rates (TL and rates of 0 left out) and the product code of
    // the cover charge (empty when none is defined).
    TDovizList DovizList;
    QString KuverStokKodu;
    // The rest of the settings the sale asks, as the settings load or the panel's save gave them.
    TTillSettings Ayarlar;

    // The screen the sale is shown on: the attached form, or the quiet screen.
    ISalesScreen& Screen() const { return m_screen ? *m_screen : m_quiet; }
    // The form attaches itself while it lives (nullptr: detaches).
    void AttachScreen(ISalesScreen* Screen) { m_screen = Screen; }

private:
    ISalesScreen* m_screen = nullptr;
    mutable TQuietSalesScreen m_quiet;
};
