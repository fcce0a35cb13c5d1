#include "sales/forms/parked/TillLiveCopy.h"

#include "sales/forms/untMain.h"
#include "sales/model/parked/LiveCopy.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"

#include <exception>

namespace {

TLiveCopyTill ThisTill()
{
    return {ReadIniValue("SETTINGS", "KASANO").trimmed().toInt(), AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi};
}

}  // namespace

bool TillLiveCopy::SavePosBekletmeMain(TfrmMain& Form)
{
    try {
        m_fisId = ::SavePosBekletmeMain(*Form.Session().Fis, ThisTill());
        return true;
    } catch (const std::exception& e) {
        Form.ShowErrorAlert(QStringLiteral("Açık fişin kopyası yazılamadı: "), &e);
        return false;
    }
}

void TillLiveCopy::SavePosBekletmeDetay(TfrmMain& Form)
{
    try {
        ::SavePosBekletmeDetay(*Form.Session().Fis, m_fisId, ThisTill());
    } catch (const std::exception& e) {
        Form.ShowErrorAlert(QStringLiteral("Açık fişin satırları yazılamadı: "), &e);
    }
}
