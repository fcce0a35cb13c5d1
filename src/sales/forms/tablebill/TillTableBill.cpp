#include "sales/forms/tablebill/TillTableBill.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/ReceiptCustomer.h"
#include "sales/forms/payment/SessionForm.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/ReceiptListItems.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/tablebill/KuverHesabi.h"
#include "sales/model/till/TillData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untPrintItem.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

// A whole-number setting; Default when it is missing or not a number.
int IniNumber(const char* Key, int Default)
{
    bool ok = false;
    const int value = ReadIniValue("SETTINGS", Key).trimmed().toInt(&ok);
    return ok ? value : Default;
}

bool IniFlag(const char* Key) { return IniNumber(Key, 0) != 0; }

Currency HarcamaLimiti()
{
    return Currency::fromString(ReadIniValue("SETTINGS", "HARCAMALIMITI").trimmed(), Currency());
}

QString IslemTipi(bool IsAdisyon) { return IsAdisyon ? QStringLiteral("A") : QStringLiteral("H"); }

// The keypad modes the way back to the table plan leaves.
constexpr TKeypadMode TerkEdilenModlar[] = {
    TKeypadMode::IsYuvarlama,
    TKeypadMode::IsKrediMenu,
    TKeypadMode::IsTahsilat,
    TKeypadMode::IsOdeme,
    TKeypadMode::IsEMailGirisi,
    TKeypadMode::IsBelgeTekrar,
    TKeypadMode::IsShowMenu,
    TKeypadMode::IsSayim,
    TKeypadMode::IsSayimLoadSoru,
    TKeypadMode::IsPosRaporuSoru,
    TKeypadMode::IsShowRapor,
    TKeypadMode::IsRestartPCSoru,
    TKeypadMode::IsFaturaNo,
    TKeypadMode::IsXRaporu,
    TKeypadMode::IsZRaporu,
    TKeypadMode::IsFiyatliSatis,
    TKeypadMode::IsTutarliSatis,
    TKeypadMode::IsMusteriGor,
    TKeypadMode::IsKasaGiris,
    TKeypadMode::IsKasaCikis,
    TKeypadMode::HareketDosyaOlusturma,
    TKeypadMode::EArsivDosyaOlusturma,
};

}  // namespace

bool TillTableBill::IsAdisyon() const { return m_entry.Mode(TKeypadMode::IsAdisyon) != 0; }

// The table is taken before anything is loaded: a table another cashier holds is not loaded
// at all, so two tills never work on one bill.
bool TillTableBill::SetAdisyon(TSaleSession& Session, TAdisyon* Adisyon)
{
    TfrmMain& Form = SessionForm(Session);
    if (!Adisyon)
        return true;
    // A new delivery bill is seen by no other till yet: it takes no lock. A stored one is locked
    // by its own id.
    const int kilit = AdisyonKilitAnahtari(*Adisyon);
    const bool yeniPaket = kilit == 0;
    if (const auto islem = yeniPaket
            ? std::nullopt
            : AdisyonKilitle(kilit, IslemTipi(IsAdisyon()), AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi)) {
        Form.ShowMyOkDialog(AdisyonIslemMesaji(*islem));
        Form.Komut().MasaListesi()->setProperty("Tag", 1);
        Form.tmrMasa->start();
        return false;
    }
    // The table plan's list may be older than another till's close of this bill.
    const std::optional<QString> kapali
        = Adisyon->AdisyonID().isEmpty() ? std::nullopt : AdisyonKapaliMesaji(Adisyon->AdisyonID());
    if (kapali) {
        if (Adisyon->Masa().ID() > 0)
            AdisyonKilidiniKaldir(Adisyon->Masa().ID());
        Form.ShowMyOkDialog(*kapali);
        Form.Komut().MasaListesi()->setProperty("Tag", 1);
        Form.tmrMasa->start();
        return false;
    }
    m_entry.SetBelgeFiyatTipId(
        Form.Session(), Adisyon->Masa().MasaNo() == 0 ? IniNumber("FIYATTIPID3", 2) : IniNumber("FIYATTIPID2", 2));
    if (Adisyon->AdisyonID().isEmpty())
        LoadNew(Form, *Adisyon);
    else
        LoadStored(Form, *Adisyon);
    if (!IsAdisyon())
        ServiceOrNone(Form.Services().ModeEntry).EFaturaKontrol(Form.Session());
    return true;
}

void TillTableBill::LoadStored(TfrmMain& Form, const TAdisyon& Adisyon)
{
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(Adisyon.AdisyonID());
    if (!baslik)
        return;
    Form.Session().Fis->SetBelgeTipi(IsAdisyon() ? 9 : 0);
    if (!IsAdisyon()) {
        if (auto* hesap = Form.findChild<QWidget*>(QStringLiteral("pnlHesap"))) {
            hesap->show();
            hesap->raise();
        }
    }
    Form.Session().Fis->SetIsEFatura(baslik->IsEFatura);
    Form.Session().Fis->SetEfaturaAlias(baslik->Alias);
    Form.Session().Fis->SetVKN(baslik->VergiNo);
    Form.Session().Fis->SetMusteriID(baslik->CariID);
    Form.Session().Fis->SetMusteriKodu(baslik->CariKodu);
    Form.Session().Fis->SetAdresID(baslik->AdresID);
    Form.Session().Fis->SetMusteriAdi(baslik->CariAdi);
    Form.Session().Fis->SetToplamTutar(baslik->Tutar);
    Form.Session().Fis->SetAciklama(baslik->Aciklama);
    Form.Session().Fis->SetRumuz(baslik->Rumuz);
    Form.Session().Fis->SetKasiyerKodu(baslik->KasiyerKodu);
    Form.Session().Fis->SetKasiyerAdi(baslik->KasiyerAdi);
    Form.Session().Fis->SetIndirimKasiyerKodu(baslik->IndirimKasiyerKodu);
    Form.Session().Fis->SetIndirimKasiyerAdi(baslik->IndirimKasiyerAdi);
    ShowBaslik(Form, Adisyon, *baslik);
    if (!Form.Session().Fis->MusteriAdi().isEmpty()) {
        ShowMusteri(Form);
        m_entry.SetBelgeFiyatTipId(Form.Session(), Form.Session().Fis->FiyatTipID());
    }
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(Adisyon.AdisyonID()))
        AddSatir(Form, satir);
    Form.RefreshList();
    ReplayYuvarlama(Form, Adisyon.AdisyonID());
    ReplayIndirim(Form, *baslik);
    if (!IsAdisyon())
        LoadOdemeler(Form, Adisyon.AdisyonID());
}

void TillTableBill::ShowBaslik(TfrmMain& Form, const TAdisyon& Adisyon, const TAdisyonBaslik& Baslik)
{
    QString not_ = Baslik.Aciklama;
    if (!Form.Session().Fis->Rumuz().isEmpty())
        not_ = Baslik.Aciklama.isEmpty() ? Form.Session().Fis->Rumuz()
                                         : Form.Session().Fis->Rumuz() + "-" + Baslik.Aciklama;
    Form.ui->lblNot->setText(not_);

    Form.ui->lblMasaAdi->clear();
    Form.ui->btnAdisyonMasaListesiSimple->setText(QStringLiteral("MASA LİSTESİ"));
    const int kisi = Adisyon.KisiSayisi();
    if (!IniFlag("KISI") || kisi < 1)
        return;
    QString masa = QStringLiteral("%1 KİŞİ").arg(kisi);
    if (Adisyon.Masa().MasaNo() > 0)
        masa = Adisyon.Masa().MasaAdi() + " - " + masa;
    Form.ui->lblMasaAdi->setText(masa);
    Form.ui->btnAdisyonMasaListesiSimple->setText(QStringLiteral("MASA LİSTESİ ") + masa);
}

void TillTableBill::ShowMusteri(TfrmMain& Form)
{
    Form.ui->lblCariAdi->setText(Form.Session().Fis->MusteriAdi());
    Form.ui->lblCariAdi->setProperty("Tag", Form.Session().Fis->MusteriID().toInt());
    Form.ui->lblCariAdi->show();
    Form.ui->imgMusteri->show();
    Form.ui->imgEfatura->hide();
}

void TillTableBill::AddSatir(TfrmMain& Form, const TAdisyonSatir& Satir)
{
    const Currency fiyat = Satir.PorsiyonFiyati > Currency() ? Satir.PorsiyonFiyati : Satir.Fiyat;
    auto line = std::make_unique<TSatisRow>(Satir.Barkod, Satir.StokAdi, Satir.Birim, Satir.Miktar, fiyat, Satir.Tutar,
                                            Satir.KDV, Satir.PluNo, Satir.Departman, Satir.PlasiyerKodu,
                                            Satir.PlasiyerAdi, TBarkodType(Satir.BarkodType));
    line->SetPorsiyonFiyati(Satir.PorsiyonFiyati);
    line->SetPorsiyon(Currency::fromDouble(Satir.Porsiyon));
    // The portion reprices the line; the bill keeps the amount it was stored with.
    line->SetTutar(Satir.Tutar);
    TIndirimRow* indirim = line->IndirimRow();
    indirim->SetYuzde(int(Satir.IndYuzde.raw() / Currency::Scale));
    indirim->SetTutar(Satir.IndTutar);
    indirim->SetKasiyerKodu(Satir.IndirimKasiyerKodu);
    indirim->SetKasiyerAdi(Satir.IndirimKasiyerAdi);
    line->SetID(Satir.ID);
    line->SetIsIkram(Satir.IsIkram);
    line->SetIsIptal(Satir.IsIptal);
    line->SetIkramNedeni(Satir.IkramAciklama);
    line->SetAciklama(Satir.Aciklama);
    line->SetIsPrint(Satir.IsPrint);
    if (!Form.Session().Fis->AddRow(line.get()))
        return;
    TSatisRow* added = line.release();
    Form.Session().AktifPlasiyerKodu = added->PlasiyerKodu();
    Form.Session().AktifPlasiyerAdi = added->PlasiyerAdi();
    if (!added->PlasiyerAdi().isEmpty())
        Form.ui->lblPlasiyer->setText(added->PlasiyerAdi());
    for (const TAdisyonOzellik& o : Satir.Ozellikler) {
        auto ozellik = std::make_unique<TOzellikRow>(
            added, o.OzellikID, o.Aciklama, o.Fiyat,
            o.Fiyat * added->Miktar().toDouble() * added->Porsiyon().toDouble(), o.IsGenel);
        ozellik->SetID(o.ID);
        added->AddOzellik(ozellik.get());
        Form.Session().Fis->AddRow(ozellik.release());
    }
    if (!Satir.IndTutar.isZero()) {
        Form.Session().Fis->PromosyonList().AddPromosyon(PromosyonManuelTutar, Satir.IndYuzde, Satir.IndTutar,
                                                         ManuelIndirimAciklamasi(Satir.IndTutar), added);
        Form.Session().Fis->AddRow(indirim);
    }
}

void TillTableBill::ReplayYuvarlama(TfrmMain& Form, const QString& AdisyonID)
{
    for (const TAdisyonPromosyon& p : ReadAdisyonPromosyonlari(AdisyonID)) {
        if (p.PromosyonTipi != PromosyonYuvarlama)
            continue;
        Form.Session().Barkod.clear();
        Form.Session().Fis->CalculateYuvarlama(Form.Session().Fis->ToplamTutar() - p.IndTutar.abs());
        m_lineEdits.btnAraToplamClick(Form.Session());
    }
}

// The bill discount was authorised when it was given: it is given again without asking the
// loading cashier's permission. A percentage wins over an amount.
void TillTableBill::ReplayIndirim(TfrmMain& Form, const TAdisyonBaslik& Baslik)
{
    int tag = -1;
    Currency deger;
    if (Baslik.IndYuzde > Currency()) {
        tag = 0;
        deger = Baslik.IndYuzde;
    } else if (Baslik.IndTutar > Currency()) {
        tag = 1;
        deger = Baslik.IndTutar;
    }
    if (tag < 0)
        return;
    m_lineEdits.btnAraToplamClick(Form.Session());
    Form.Session().Barkod = deger.toString();
    m_lineEdits.btnIndYuzdeClick(Form, tag, false);
}

void TillTableBill::LoadOdemeler(TfrmMain& Form, const QString& AdisyonID)
{
    m_lineEdits.btnAraToplamClick(Form.Session());
    const std::vector<TAdisyonOdeme> odemeler = ReadAdisyonOdemeleri(AdisyonID);
    for (const TAdisyonOdeme& odeme : odemeler) {
        auto row = std::make_unique<TOdemeRow>(odeme.KrediNo, odeme.Tutar.abs(), Currency(), QString(), QString(),
                                               QStringLiteral("TL"), Currency(1), Currency());
        if (Form.Session().Fis->AddRow(row.get()))
            row.release();
    }
    if (!odemeler.empty())
        Form.RefreshList();
}

void TillTableBill::LoadNew(TfrmMain& Form, const TAdisyon& Adisyon)
{
    Form.Session().Fis->SetMusteriKodu(Adisyon.AdisyonCariKodu());
    Form.Session().Fis->SetMusteriAdi(Adisyon.AdisyonCariAdi());
    Form.Session().Fis->SetMusteriID(Adisyon.AdisyonCariID());
    Form.Session().Fis->SetAdresID(Adisyon.AdisyonAdresID());
    if (IsAdisyon() && IniFlag("ADISYONMUSTERILISTESI")) {
        if (const std::optional<QString> cariKodu = ChooseFromCariList(Form))
            EnterCariKodu(Form, *cariKodu);
    }
    if (!Form.Session().Fis->MusteriAdi().isEmpty())
        ShowMusteri(Form);
    if (Adisyon.Masa().MasaNo() >= 1 && Form.Session().Ayarlar.Kisi)
        m_entry.SetMode(Form.Session(), TKeypadMode::IsKisi, 1);
}

bool TillTableBill::AdisyonIslemKontrol(TSaleSession& Session, int MasaID)
{
    const std::optional<TAdisyonIslem> islem = AdisyonIslemBul(MasaID, AktifKasiyer.KasiyerNo);
    if (!islem)
        return true;
    Session.Screen().ShowMyOkDialog(AdisyonIslemMesaji(*islem));
    return false;
}

int TillTableBill::SaveAdisyon(TSaleSession& Session, bool AIsHesap)
{
    TfrmMain& Form = SessionForm(Session);
    const TAdisyon* adisyon = Form.Adisyon();
    if (!adisyon)
        return -1;
    const Currency odenen = AdisyonOdemeToplami(adisyon->AdisyonID());
    if (odenen > Form.Session().Fis->ToplamTutar()) {
        Form.ShowErrorDialog(odenen.display(2) + " TL"
                             + QStringLiteral(" Ödeme Yapılmış. Adisyon Bu Tutar Altında Kaydedilemez.!"));
        return -1;
    }
    const QString bekletmeKodu = m_parked.AktifBekletmeKodu();
    const TAdisyonKayitSonucu sonuc = SaveAdisyonToDb(
        *Form.Session().Fis, *adisyon,
        {AIsHesap, IniNumber("KASANO", 0), AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi, bekletmeKodu});
    switch (sonuc.HataAdimi) {
    case TAdisyonKayitAdimi::Yok: break;
    case TAdisyonKayitAdimi::Baslik: Form.ShowErrorAlert(sonuc.Hata); return 0;
    case TAdisyonKayitAdimi::Promosyonlar:
        Form.ui->lblPlasiyer->setText("HATA : " + sonuc.Hata);
        Form.ui->lblPlasiyer->show();
        return 0;
    case TAdisyonKayitAdimi::Satirlar:
    case TAdisyonKayitAdimi::Bekletme: Form.ShowErrorDialog(sonuc.Hata); return 0;
    }
    if (!bekletmeKodu.isEmpty())
        m_parked.ClearAktifBekletmeKodu(Session);
    if (!AIsHesap)
        PrintTickets(Form, *adisyon, sonuc.AdisyonID, !adisyon->AdisyonID().isEmpty());
    return sonuc.AdisyonID;
}

void TillTableBill::PrintTickets(TfrmMain& Form, const TAdisyon& Adisyon, int AdisyonID, bool Existing)
{
    const QString id = QString::number(AdisyonID);
    const bool paket = Adisyon.Masa().MasaNo() == 0;
    if (paket) {
        const int printer = Form.Printer().PrinterIndexOf(ReadIniValue("SETTINGS", "PAKETPRINTER").trimmed());
        if (printer > 0) {
            TPrintItem pi(QStringLiteral("PAKETSERVIS.FR3"),
                          QStringLiteral("PR_ADISYON_MAIN,PR_ADISYON_DETAY,PR_ADISYON_DETAY_OZELLIK,PR_ADISYON_KASIYER,"
                                         "PR_ADISYON_DETAY_GRUP,PR_ADISYON_PROMOSYON"),
                          false, false, false);
            pi.SetPrinterIndex(printer);
            Form.SendPrint(pi, id, Existing, 0, QString());
        }
    }
    if (!paket || IniFlag("PAKETGRUPPRINT"))
        Form.PrintAdisyonGrup(id, Existing);
}

Currency TillTableBill::ParcaliOdemeToplami(TSaleSession& Session)
{
    const TAdisyon* adisyon = Session.Screen().Adisyon();
    return adisyon ? AdisyonOdemeToplami(adisyon->AdisyonID()) : Currency();
}

void TillTableBill::KuverHesapla(TSaleSession& Session)
{
    TfrmMain& Form = SessionForm(Session);
    if (!Form.Adisyon() || Form.KuverTipi != 1)
        return;
    const std::optional<TKuverTanim> tanim = ReadKuverTanim();
    if (tanim && ::KuverHesapla(*Form.Session().Fis, *tanim, Form.Adisyon()->KisiSayisi(), HarcamaLimiti()))
        Form.lstSatisModel->SetItems(BuildReceiptListItems(*Form.Session().Fis, &Form));
}

void TillTableBill::btnMasaListesiClick(TSaleSession& Session)
{
    TfrmMain& Form = SessionForm(Session);
    Form.setFocus();
    const TAdisyon* adisyon = Form.Adisyon();
    if (!Form.Session().Ayarlar.ParcaliTahsilat && adisyon && !adisyon->AdisyonID().isEmpty() && !IsAdisyon()
        && Form.Session().Fis->IsOdeme()) {
        if (Form.ShowMyQuestionDialog(
                QStringLiteral("İşleminizi Parçalı Tahsilat Şeklinde Kaydetmek İstiyor musunuz ?"),
                QStringLiteral("Parçalı Tahsilat"), QStringLiteral("İşlemi İptal Et"))
                == 1
            && !KeepParcaliOdemeler(Form))
            return;
    } else if (!Form.Session().Fis->Rows().isEmpty()
               && Form.ShowMyQuestionDialog(QStringLiteral("Yapmış Olduğunuz İşlemler İptal Edilecek !"),
                                            QStringLiteral("Masa Listesini Göster"), QStringLiteral("İşleme Devam Et"))
                   != 1) {
        return;
    }
    LeaveKeypadModes(Form);
    if (!Form.Session().Barkod.isEmpty()) {
        Form.ResetBarkod();
        return;
    }
    Form.IsParcaliTahsilat = false;
    Form.ParcaliTahsilatButtonName.clear();
    Form.Komut().MasaListesi()->setProperty("Tag", 1);
    Form.tmrMasa->start();
}

// Money already taken is never lost: the payments are rewritten in one transaction, and a
// failure keeps the screen with its payments so that the cashier can try again.
bool TillTableBill::KeepParcaliOdemeler(TfrmMain& Form)
{
    std::vector<TAdisyonOdeme> odemeler;
    for (const TOdemeRow* odeme : Form.Session().Fis->OdemeRows())
        odemeler.push_back({odeme->KrediNo(), odeme->Tutar()});
    const QString hata = SaveAdisyonOdemeleri(Form.Adisyon()->AdisyonID(), odemeler);
    if (hata.isEmpty())
        return true;
    Form.ShowErrorDialog(hata);
    return false;
}

void TillTableBill::LeaveKeypadModes(TfrmMain& Form)
{
    for (const TKeypadMode mode : TerkEdilenModlar) {
        if (m_entry.Mode(mode) != 0)
            m_entry.SetMode(Form.Session(), mode, 0);
    }
    Form.ui->pnlSettings->hide();
}
