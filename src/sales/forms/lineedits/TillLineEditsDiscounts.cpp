// Discounts, surcharges, the subtotal, the discount-cancel panel and the round-down of
// TillLineEdits.

#include "sales/forms/lineedits/TillLineEdits.h"

#include "ui_untMain.h"

#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/TableBill.h"
#include "sales/forms/untMain.h"
#include "sales/model/receipt/untFis.h"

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

void TillLineEdits::btnIndYuzdeClick(TfrmMain& Form, int Tag, bool AskYetki)
{
    if (Form.Session().Fis->Rows().isEmpty() || Tag < 0 || Tag > 3)
        return;
    if (Form.Session().Fis->IsAraToplamIndirim() && IsSifir(Form.Session().Barkod)) {
        ResetAraToplam(*Form.Session().Fis);
        Form.Session().Barkod.clear();
        Form.ShowSatisIslemi();
        Form.RefreshList();
        return;
    }
    const Hedef hedef = FindHedef(*Form.Session().Fis);
    if (!hedef.Satis && !hedef.AraToplam)
        return;
    const QString barkod = Form.Session().Barkod;
    const Currency miktar = Form.Session().Miktar;
    if (hedef.AraToplam) {
        btnAraToplamClick(Form.Session());
        Form.Session().Barkod = barkod;
        Form.Session().Miktar = miktar;
    }
    const auto tus = TIndirimTusu(Tag);
    if (AskYetki && !Yetki(Form, YetkiKodu(tus, hedef.AraToplam), true))
        return;
    if (hedef.AraToplam && Form.Session().Fis->IsAraToplamIndirim()) {
        Refuse(Form, QStringLiteral(" İNDİRİM / ARTTIRIM "), QStringLiteral("BİRDEN FAZLA  OLAMAZ"));
        Form.ShowLastMessage();
        return;
    }
    const Currency taban
        = hedef.Satis ? hedef.Satis->GetTutar() + hedef.Satis->OzellikTutar() : AraToplamSatiri(*Form.Session().Fis);
    const TIndirimHesabi hesap = IndirimHesapla(tus, Currency::fromString(barkod), taban);
    if (hesap.Red) {
        Refuse(Form, hesap.Red->Satir1, hesap.Red->Satir2);
        Form.ShowLastMessage();
        return;
    }
    IndirimEkle(*Form.Session().Fis, tus, hedef.Satis, hesap, AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi);
    Form.Session().Barkod.clear();
    m_tableBill.KuverHesapla(Form.Session());
    CanliKopya(Form);
    Form.ShowToplamTutar(Form.Session().Fis->AraToplam());
}

void TillLineEdits::btnAraToplamClick(TSaleSession& Session) { Session.Fis->applySubtotal(); }

void TillLineEdits::DeleteAraToplamRows(TSaleSession& Session) { ::DeleteAraToplamRows(*Session.Fis); }

void TillLineEdits::btnIndirimIptalClick(TfrmMain& Form)
{
    TIndirimRow* indirim = Form.IndirimIptalRow;
    Form.IndirimIptalRow = nullptr;
    Form.Session().Fis->SetIndirimYuzde(0);
    Form.Session().Fis->SetIndirimTutar(Currency());
    Form.Session().Fis->PromosyonList().RemoveAraToplamPromosyonlari();
    if (TRow* fisIndirimi = FirstAraToplamIndirim(*Form.Session().Fis)) {
        Form.Session().Fis->Rows().Remove(fisIndirimi);
        if (Form.Session().Fis->View())
            Form.Session().Fis->View()->DeleteItemOf(fisIndirimi);
    }
    if (indirim && !indirim->IsAraToplam() && Form.Session().Fis->Rows().Contains(indirim)) {
        TSatisRow* line = indirim->SatisRow();
        QList<TPromosyon*> promosyonlar;
        for (int i = 0; i < Form.Session().Fis->PromosyonList().Count(); ++i) {
            if (Form.Session().Fis->PromosyonList()[i]->SatisRow() == line && line)
                promosyonlar << Form.Session().Fis->PromosyonList()[i];
        }
        if (!promosyonlar.isEmpty())
            Form.Session().Fis->PromosyonList().Remove(promosyonlar.first());
        indirim->SetIndirimTipi(QString());
        indirim->SetTutar(Currency());
        indirim->SetYuzde(0);
        Form.Session().Fis->Rows().Remove(indirim);
    }
    ::DeleteAraToplamRows(*Form.Session().Fis);
    Form.RefreshList();
    Form.Session().Barkod.clear();
    Form.ShowSatisIslemi();
    Form.ui->pnlIndirimIptal->hide();
}

// Round-down --------------------------------------------------------------------------------------

void TillLineEdits::btnYuvarlamaClick(TfrmMain& Form)
{
    if (MaxYuvarlama() <= Currency()) {
        Refuse(Form, QStringLiteral("  AZAMİ  YUVARLAMA  "), QStringLiteral("TUTARI BELİRTİLMEMİŞ"));
        Form.ResetBarkod();
        return;
    }
    if (Form.Session().Fis->ToplamTutar() <= Currency()) {
        Refuse(Form, QStringLiteral(" BELGE TUTARI SIFIR "), QStringLiteral("YUVARLAMA  YAPILAMAZ"));
        Form.ResetBarkod();
        return;
    }
    if (!YetkiKontrol(QStringLiteral("YVRLMA"), true))
        return;
    m_entry.SetMode(Form.Session(), TKeypadMode::IsShowMenu, 0);
    if (Form.Session().Fis->IsOdeme())
        return;
    if (m_entry.Mode(TKeypadMode::IsYuvarlama) == 0)
        Form.ShowMyMessage(QStringLiteral(" YUVARLANACAK TUTAR "), QString());
    m_entry.SetMode(Form.Session(), TKeypadMode::IsYuvarlama, 1);
}

// A refused amount leaves no target behind, so that the next ENTER is taken as the amount
// again.
void TillLineEdits::EnterYuvarlamaTutari(TfrmMain& Form)
{
    const Currency tutar = Currency::fromString(Form.Session().Barkod);
    const Currency toplam = Form.Session().Fis->ToplamTutar();
    if (tutar <= Currency()) {
        Refuse(Form, QStringLiteral("!  TUTAR SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
        return;
    }
    if (tutar >= toplam) {
        Refuse(Form, QStringLiteral("TUTAR FİŞ TUTARINDAN"), QStringLiteral("! KÜÇÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
        return;
    }
    // The receipt checks the limit again on its recomputed total: the rounding row never
    // exceeds it, also when the promotions moved the total.
    if (toplam - tutar > MaxYuvarlama() || !Form.Session().Fis->CalculateYuvarlama(tutar)) {
        Refuse(Form, QStringLiteral("  AZAMİ  YUVARLAMA  "), QStringLiteral("  TUTARI AŞILAMAZ!  "));
        Form.ShowLastMessage();
        return;
    }
    // The subtotal the rounding presses brings in the customer's discount: a target no longer
    // below that total rounds nothing, and the cashier is told so with the total now shown.
    if (Form.Session().Fis->ToplamTutar() < tutar) {
        Form.ShowToplamTutar(Form.Session().Fis->AraToplam());
        Refuse(Form, QStringLiteral("TUTAR FİŞ TUTARINDAN"), QStringLiteral("! KÜÇÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
        return;
    }
    m_yuvarlamaTutari = tutar;
    Form.ResetBarkod();
    Form.ShowToplamTutar(Form.Session().Fis->AraToplam());
    Form.ShowSatisIslemi();
    m_entry.SetMode(Form.Session(), TKeypadMode::IsYuvarlama, 0);
}
