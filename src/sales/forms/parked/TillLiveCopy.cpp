/*
 * Writes the open receipt's live copy in two steps. SavePosBekletmeMain stores the header and
 * keeps the id it returns in m_fisId, and SavePosBekletmeDetay then writes the lines under that
 * id, so the header must be written first. Each step shows a std::exception on the screen instead
 * of passing it on.
 */
#include "sales/forms/parked/TillLiveCopy.h"

#include "sales/model/parked/LiveCopy.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"

#include <exception>

namespace {

// The till number is [SETTINGS] KASANO, and an empty or non-numeric value becomes 0 through toInt.
TLiveCopyTill ThisTill()
{
    return {ReadIniValue("SETTINGS", "KASANO").trimmed().toInt(), AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi};
}

}  // namespace

bool TillLiveCopy::SavePosBekletmeMain(TSaleSession& Session)
{
    try {
        m_fisId = ::SavePosBekletmeMain(*Session.Fis, ThisTill());
        return true;
    } catch (const std::exception& e) {
        Session.Screen().ShowErrorAlert(QStringLiteral("Açık fişin kopyası yazılamadı: "), &e);
        return false;
    }
}

void TillLiveCopy::SavePosBekletmeDetay(TSaleSession& Session)
{
    try {
        ::SavePosBekletmeDetay(*Session.Fis, m_fisId, ThisTill());
    } catch (const std::exception& e) {
        Session.Screen().ShowErrorAlert(QStringLiteral("Açık fişin satırları yazılamadı: "), &e);
    }
}
