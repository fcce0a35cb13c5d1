// Discounts, surcharges, the subtotal, the discount-cancel panel and the round-down of
// TillLineEdits.

#include "sales/forms/lineedits/TillLineEdits.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/TableBill.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untYetki.h"

namespace {

// [SETTINGS] MAXYUVARLAMATUTARI: the most a receipt may be rounded down by (empty or not a
// number: 0, which switches the round-down off).
Currency MaxYuvarlama()
{
    return StrToCurrNoGroup(ReadIniValue("SETTINGS", "MAXYUVARLAMATUTARI").trimmed(), Currency());
}

// The row a discount key works on: the last sale line (an option stands for its line) or the
// subtotal row when that is last; nullptr for both when the last row is anything else.
struct Hedef {
    TSatisRow* Satis = nullptr;
    bool AraToplam = false;
};

Hedef FindHedef(const TFis& Fis)
{
    TRow* last = Fis.LastRow();
    if (auto* ozellik = dynamic_cast<TOzellikRow*>(last))
        last = ozellik->SatisRow();
    if (auto* satis = dynamic_cast<TSatisRow*>(last); satis && !satis->IsIptal())
        return {satis, false};
    return {nullptr, dynamic_cast<TAraToplamRow*>(last) != nullptr};
}

Currency AraToplamSatiri(const TFis& Fis)
{
    for (int i = Fis.Rows().Count() - 1; i >= 0; --i) {
        if (auto* araToplam = dynamic_cast<TAraToplamRow*>(Fis.Rows()[i]))
            return araToplam->Tutar();
    }
    return Currency();
}

QString YetkiKodu(TIndirimTusu Tus, bool AraToplam)
{
    const bool indirim = Tus == TIndirimTusu::IndirimYuzde || Tus == TIndirimTusu::IndirimTutar;
    if (indirim)
        return AraToplam ? QStringLiteral("ARAIND") : QStringLiteral("URNIND");
    return AraToplam ? QStringLiteral("ARAART") : QStringLiteral("URNART");
}

TRow* FirstAraToplamIndirim(const TFis& Fis)
{
    for (TRow* row : Fis.Rows()) {
        if (auto* indirim = dynamic_cast<TIndirimRow*>(row); indirim && indirim->IsAraToplam())
            return row;
    }
    return nullptr;
}

bool IsSifir(const QString& Barkod) { return Barkod == QLatin1String("0.00") || Barkod == QLatin1String("0,00"); }

}  // namespace

void TillLineEdits::btnIndYuzdeClick(TSaleSession& Session, int Tag, bool AskYetki)
{
    if (Session.Fis->Rows().isEmpty() || Tag < 0 || Tag > 3)
        return;
    if (Session.Fis->IsAraToplamIndirim() && IsSifir(Session.Barkod)) {
        ResetAraToplam(*Session.Fis);
        Session.Barkod.clear();
        Session.Screen().ShowSatisIslemi();
        Session.Screen().RefreshList();
        return;
    }
    const Hedef hedef = FindHedef(*Session.Fis);
    if (!hedef.Satis && !hedef.AraToplam)
        return;
    const QString barkod = Session.Barkod;
    const Currency miktar = Session.Miktar;
    if (hedef.AraToplam) {
        btnAraToplamClick(Session);
        Session.Barkod = barkod;
        Session.Miktar = miktar;
    }
    const auto tus = TIndirimTusu(Tag);
    if (AskYetki && !Yetki(Session, YetkiKodu(tus, hedef.AraToplam), true))
        return;
    if (hedef.AraToplam && Session.Fis->IsAraToplamIndirim()) {
        Refuse(Session.Screen(), QStringLiteral(" İNDİRİM / ARTTIRIM "), QStringLiteral("BİRDEN FAZLA  OLAMAZ"));
        Session.Screen().ShowLastMessage();
        return;
    }
    const Currency taban
        = hedef.Satis ? hedef.Satis->GetTutar() + hedef.Satis->OzellikTutar() : AraToplamSatiri(*Session.Fis);
    const TIndirimHesabi hesap = IndirimHesapla(tus, Currency::fromString(barkod), taban);
    if (hesap.Red) {
        Refuse(Session.Screen(), hesap.Red->Satir1, hesap.Red->Satir2);
        Session.Screen().ShowLastMessage();
        return;
    }
    IndirimEkle(*Session.Fis, tus, hedef.Satis, hesap, AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi);
    Session.Barkod.clear();
    m_tableBill.KuverHesapla(Session);
    CanliKopya(Session);
    Session.Screen().ShowToplamTutar(Session.Fis->AraToplam());
}

void TillLineEdits::btnAraToplamClick(TSaleSession& Session) { Session.Fis->applySubtotal(); }

void TillLineEdits::DeleteAraToplamRows(TSaleSession& Session) { ::DeleteAraToplamRows(*Session.Fis); }

void TillLineEdits::btnIndirimIptalClick(TSaleSession& Session)
{
    TIndirimRow* indirim = m_popup->TakeIndirimIptalRow();
    Session.Fis->SetIndirimYuzde(0);
    Session.Fis->SetIndirimTutar(Currency());
    Session.Fis->PromosyonList().RemoveAraToplamPromosyonlari();
    if (TRow* fisIndirimi = FirstAraToplamIndirim(*Session.Fis)) {
        Session.Fis->Rows().Remove(fisIndirimi);
        if (Session.Fis->View())
            Session.Fis->View()->DeleteItemOf(fisIndirimi);
    }
    if (indirim && !indirim->IsAraToplam() && Session.Fis->Rows().Contains(indirim)) {
        TSatisRow* line = indirim->SatisRow();
        QList<TPromosyon*> promosyonlar;
        for (int i = 0; i < Session.Fis->PromosyonList().Count(); ++i) {
            if (Session.Fis->PromosyonList()[i]->SatisRow() == line && line)
                promosyonlar << Session.Fis->PromosyonList()[i];
        }
        if (!promosyonlar.isEmpty())
            Session.Fis->PromosyonList().Remove(promosyonlar.first());
        indirim->SetIndirimTipi(QString());
        indirim->SetTutar(Currency());
        indirim->SetYuzde(0);
        Session.Fis->Rows().Remove(indirim);
        // The line's own discount carries its item promotion again, or its VAT base and its
        // stored line lose the promotion that the receipt's total still takes off.
        if (line)
            Session.Fis->UrunPromosyonKontrol(line);
    }
    ::DeleteAraToplamRows(*Session.Fis);
    Session.Screen().RefreshList();
    Session.Barkod.clear();
    Session.Screen().ShowSatisIslemi();
    m_popup->HideIndirimIptal();
}

// Round-down --------------------------------------------------------------------------------------

void TillLineEdits::btnYuvarlamaClick(TSaleSession& Session)
{
    if (MaxYuvarlama() <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral("  AZAMİ  YUVARLAMA  "), QStringLiteral("TUTARI BELİRTİLMEMİŞ"));
        Session.Screen().ResetBarkod();
        return;
    }
    if (Session.Fis->ToplamTutar() <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral(" BELGE TUTARI SIFIR "), QStringLiteral("YUVARLAMA  YAPILAMAZ"));
        Session.Screen().ResetBarkod();
        return;
    }
    if (!YetkiKontrol(QStringLiteral("YVRLMA"), true))
        return;
    Session.Screen().SetKeypadMode(TKeypadMode::IsShowMenu, false);
    if (Session.Fis->IsOdeme())
        return;
    if (m_entry.Mode(TKeypadMode::IsYuvarlama) == 0)
        Session.Screen().ShowMyMessage(QStringLiteral(" YUVARLANACAK TUTAR "), QString());
    Session.Screen().SetKeypadMode(TKeypadMode::IsYuvarlama, true);
}

// A refused amount leaves no target behind, so that the next ENTER is taken as the amount
// again.
void TillLineEdits::EnterYuvarlamaTutari(TSaleSession& Session)
{
    const Currency tutar = Currency::fromString(Session.Barkod);
    const Currency toplam = Session.Fis->ToplamTutar();
    if (tutar <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral("!  TUTAR SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Session.Screen().ShowLastMessage();
        return;
    }
    if (tutar >= toplam) {
        Refuse(Session.Screen(), QStringLiteral("TUTAR FİŞ TUTARINDAN"), QStringLiteral("! KÜÇÜK  OLMALIDIR !"));
        Session.Screen().ShowLastMessage();
        return;
    }
    // The receipt checks the limit again on its recomputed total: the rounding row never
    // exceeds it, also when the promotions moved the total.
    if (toplam - tutar > MaxYuvarlama() || !Session.Fis->CalculateYuvarlama(tutar)) {
        Refuse(Session.Screen(), QStringLiteral("  AZAMİ  YUVARLAMA  "), QStringLiteral("  TUTARI AŞILAMAZ!  "));
        Session.Screen().ShowLastMessage();
        return;
    }
    // The subtotal the rounding presses brings in the customer's discount: a target no longer
    // below that total rounds nothing, and the cashier is told so with the total now shown.
    if (Session.Fis->ToplamTutar() < tutar) {
        Session.Screen().ShowToplamTutar(Session.Fis->AraToplam());
        Refuse(Session.Screen(), QStringLiteral("TUTAR FİŞ TUTARINDAN"), QStringLiteral("! KÜÇÜK  OLMALIDIR !"));
        Session.Screen().ShowLastMessage();
        return;
    }
    m_yuvarlamaTutari = tutar;
    Session.Screen().ResetBarkod();
    Session.Screen().ShowToplamTutar(Session.Fis->AraToplam());
    Session.Screen().ShowSatisIslemi();
    Session.Screen().SetKeypadMode(TKeypadMode::IsYuvarlama, false);
}
