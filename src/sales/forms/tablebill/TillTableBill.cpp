/*
 * Loads a table or delivery bill into the sale screen and saves it back. SetAdisyon is the way in:
 * it takes the bill's lock, turns away a bill that is already closed, sets the price type, and
 * then fills the receipt. A stored bill is filled from its header, lines, rounding, discount and
 * payments (LoadStored); a new one from its customer (LoadNew). SaveAdisyon writes the receipt
 * through SaveAdisyonToDb, reports the step that failed and prints the tickets.
 * btnMasaListesiClick is the way back to the table plan: it may keep part-payments, leaves the
 * keypad modes and shows the plan. Bill mode (IsAdisyon) decides the receipt type, the lock's
 * operation kind and whether payments are loaded.
 */
#include "sales/forms/tablebill/TillTableBill.h"

#include "sales/forms/keypad/ReceiptCustomer.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/tablebill/KuverHesabi.h"
#include "sales/model/till/TillData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untPrintItem.h"

#include <QWidget>

namespace {

// A whole-number setting; Default when it is missing or not a number.
int IniNumber(const char* Key, int Default)
{
    // The setting is trimmed before parsing, so " 4" gives 4, while "" or "x" gives Default.
    bool ok = false;
    const int value = ReadIniValue("SETTINGS", Key).trimmed().toInt(&ok);
    return ok ? value : Default;
}

// Any non-zero number is on; a missing or non-numeric value is off.
bool IniFlag(const char* Key) { return IniNumber(Key, 0) != 0; }

Currency HarcamaLimiti()
{
    // A missing or unreadable limit falls back to a default-constructed Currency.
    return Currency::fromString(ReadIniValue("SETTINGS", "HARCAMALIMITI").trimmed(), Currency());
}

// The operation kind sent with the lock: "A" in bill mode, "H" otherwise.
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

// Bill mode is a keypad mode, and any non-zero value counts as set.
bool TillTableBill::IsAdisyon() const { return m_entry.Mode(TKeypadMode::IsAdisyon) != 0; }

// The table is taken before anything is loaded: a table another cashier holds is not loaded
// at all, so two tills never work on one bill.
bool TillTableBill::SetAdisyon(TSaleSession& Session, TAdisyon* Adisyon)
{
    // With no bill there is nothing to lock or load, and the caller goes on as if loading had
    // succeeded.
    if (!Adisyon)
        return true;
    // A new delivery bill is seen by no other till yet: it takes no lock. A stored one is locked
    // by its own id.
    const int kilit = AdisyonKilitAnahtari(*Adisyon);
    // A lock key of 0 marks a new delivery bill.
    const bool yeniPaket = kilit == 0;
    // A returned operation means the bill is held elsewhere. Its message is shown, the plan comes
    // back and nothing is loaded.
    if (const auto islem = yeniPaket
            ? std::nullopt
            : AdisyonKilitle(kilit, IslemTipi(IsAdisyon()), AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi)) {
        Session.Screen().ShowMyOkDialog(AdisyonIslemMesaji(*islem));
        Session.Screen().ShowMasaPlani();
        return false;
    }
    // The table plan's list may be older than another till's close of this bill.
    const std::optional<QString> kapali
        = Adisyon->AdisyonID().isEmpty() ? std::nullopt : AdisyonKapaliMesaji(Adisyon->AdisyonID());
    if (kapali) {
        // Before going back, the table's lock is released by the table's id. A bill whose table id
        // is not above 0 releases nothing.
        if (Adisyon->Masa().ID() > 0)
            AdisyonKilidiniKaldir(Adisyon->Masa().ID());
        Session.Screen().ShowMyOkDialog(*kapali);
        Session.Screen().ShowMasaPlani();
        return false;
    }
    // Table number 0, a delivery bill, uses FIYATTIPID3, and a table uses FIYATTIPID2. Either
    // falls back to 2, and LoadStored may set it again from the customer.
    m_entry.SetBelgeFiyatTipId(
        Session, Adisyon->Masa().MasaNo() == 0 ? IniNumber("FIYATTIPID3", 2) : IniNumber("FIYATTIPID2", 2));
    if (Adisyon->AdisyonID().isEmpty())
        LoadNew(Session, *Adisyon);
    else
        LoadStored(Session, *Adisyon);
    // Only outside bill mode is the e-invoice check run, after loading.
    if (!IsAdisyon())
        m_modes.EFaturaKontrol(Session);
    return true;
}

void TillTableBill::LoadStored(TSaleSession& Session, const TAdisyon& Adisyon)
{
    // When the header cannot be read, nothing is put on the receipt.
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(Adisyon.AdisyonID());
    if (!baslik)
        return;
    // Receipt type is 9 in bill mode and 0 otherwise. Outside bill mode the payment keys are shown
    // as well.
    Session.Fis->SetBelgeTipi(IsAdisyon() ? 9 : 0);
    if (!IsAdisyon())
        Session.Screen().ShowOdemeTuslari();
    Session.Fis->SetIsEFatura(baslik->IsEFatura);
    Session.Fis->SetEfaturaAlias(baslik->Alias);
    Session.Fis->SetVKN(baslik->VergiNo);
    Session.Fis->SetMusteriID(baslik->CariID);
    Session.Fis->SetMusteriKodu(baslik->CariKodu);
    Session.Fis->SetAdresID(baslik->AdresID);
    Session.Fis->SetMusteriAdi(baslik->CariAdi);
    Session.Fis->SetToplamTutar(baslik->Tutar);
    Session.Fis->SetAciklama(baslik->Aciklama);
    Session.Fis->SetRumuz(baslik->Rumuz);
    Session.Fis->SetKasiyerKodu(baslik->KasiyerKodu);
    Session.Fis->SetKasiyerAdi(baslik->KasiyerAdi);
    Session.Fis->SetIndirimKasiyerKodu(baslik->IndirimKasiyerKodu);
    Session.Fis->SetIndirimKasiyerAdi(baslik->IndirimKasiyerAdi);
    ShowBaslik(Session, Adisyon, *baslik);
    // A stored customer is shown, and the receipt's own price type then replaces the one
    // SetAdisyon took from the table.
    if (!Session.Fis->MusteriAdi().isEmpty()) {
        ShowMusteri(Session);
        m_entry.SetBelgeFiyatTipId(Session, Session.Fis->FiyatTipID());
    }
    // The order matters. Lines come first, followed by a single list refresh. Rounding and the
    // discount come next, since both are replayed through the subtotal key over the loaded lines.
    // Payments come last.
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(Adisyon.AdisyonID()))
        AddSatir(Session, satir);
    Session.Screen().RefreshList();
    ReplayYuvarlama(Session, Adisyon.AdisyonID());
    ReplayIndirim(Session, *baslik);
    if (!IsAdisyon())
        LoadOdemeler(Session, Adisyon.AdisyonID());
}

void TillTableBill::ShowBaslik(TSaleSession& Session, const TAdisyon& Adisyon, const TAdisyonBaslik& Baslik)
{
    // The note is the nickname, then a dash, then the description: nickname "R1" with description
    // "no ice" gives "R1-no ice". With no description it is just the nickname, and with no
    // nickname just the description.
    QString not_ = Baslik.Aciklama;
    if (!Session.Fis->Rumuz().isEmpty())
        not_ = Baslik.Aciklama.isEmpty() ? Session.Fis->Rumuz() : Session.Fis->Rumuz() + "-" + Baslik.Aciklama;
    Session.Screen().SetNot(not_);

    // The table name is cleared first, so it stays empty when KISI is off or the guest count is
    // below 1.
    Session.Screen().ShowMasaAdi(QString());
    const int kisi = Adisyon.KisiSayisi();
    if (!IniFlag("KISI") || kisi < 1)
        return;
    // For example, 4 guests at table "Bahçe 3" show "Bahçe 3 - 4 KİŞİ", while a delivery bill
    // shows only "4 KİŞİ".
    QString masa = QStringLiteral("%1 KİŞİ").arg(kisi);
    if (Adisyon.Masa().MasaNo() > 0)
        masa = Adisyon.Masa().MasaAdi() + " - " + masa;
    Session.Screen().ShowMasaAdi(masa);
}

void TillTableBill::ShowMusteri(TSaleSession& Session) { Session.Screen().ShowCariAdi(Session.Fis->MusteriAdi()); }

void TillTableBill::AddSatir(TSaleSession& Session, const TAdisyonSatir& Satir)
{
    // A stored portion price above zero wins over the unit price.
    const Currency fiyat = Satir.PorsiyonFiyati > Currency() ? Satir.PorsiyonFiyati : Satir.Fiyat;
    auto line = std::make_unique<TSatisRow>(Satir.Barkod, Satir.StokAdi, Satir.Birim, Satir.Miktar, fiyat, Satir.Tutar,
                                            Satir.KDV, Satir.PluNo, Satir.Departman, Satir.PlasiyerKodu,
                                            Satir.PlasiyerAdi, TBarkodType(Satir.BarkodType));
    line->SetPorsiyonFiyati(Satir.PorsiyonFiyati);
    line->SetPorsiyon(Currency::fromDouble(Satir.Porsiyon));
    // The portion reprices the line; the bill keeps the amount it was stored with.
    line->SetTutar(Satir.Tutar);
    TIndirimRow* indirim = line->IndirimRow();
    // The percentage is stored as a Currency, and only its whole part reaches the discount row, so
    // 12.5 becomes 12.
    indirim->SetYuzde(int(Satir.IndYuzde.raw() / Currency::Scale));
    indirim->SetTutar(Satir.IndTutar);
    indirim->SetKasiyerKodu(Satir.IndirimKasiyerKodu);
    indirim->SetKasiyerAdi(Satir.IndirimKasiyerAdi);
    line->SetID(Satir.ID);
    line->SetIsIkram(Satir.IsIkram);
    line->SetIsIptal(Satir.IsIptal);
    line->SetIkramNedeni(Satir.IkramAciklama);
    line->SetIptalNedeni(Satir.IptalAciklama);
    line->SetAciklama(Satir.Aciklama);
    line->SetIsPrint(Satir.IsPrint);
    // A line the receipt refuses is freed by the unique_ptr, and none of its features or discount
    // are added. Once it is accepted, the receipt holds it.
    if (!Session.Fis->AddRow(line.get()))
        return;
    TSatisRow* added = line.release();
    // Each loaded line sets the active salesperson, so the last line's salesperson stays active.
    // The screen name changes only when that name is not empty.
    Session.AktifPlasiyerKodu = added->PlasiyerKodu();
    Session.AktifPlasiyerAdi = added->PlasiyerAdi();
    if (!added->PlasiyerAdi().isEmpty())
        Session.Screen().SetPlasiyerAdi(added->PlasiyerAdi());
    for (const TAdisyonOzellik& o : Satir.Ozellikler) {
        // A feature's amount is its price times the line's quantity and portion, so 2.50 x 2 x 1.5
        // gives 7.50.
        auto ozellik = std::make_unique<TOzellikRow>(
            added, o.OzellikID, o.Aciklama, o.Fiyat,
            o.Fiyat * added->Miktar().toDouble() * added->Porsiyon().toDouble(), o.IsGenel);
        ozellik->SetID(o.ID);
        added->AddOzellik(ozellik.get());
        Session.Fis->AddRow(ozellik.release());
    }
    // A stored line discount is restored as a manual-amount promotion on the line, and the line's
    // discount row joins the receipt as a row of its own.
    if (!Satir.IndTutar.isZero()) {
        Session.Fis->PromosyonList().AddPromosyon(PromosyonManuelTutar, Satir.IndYuzde, Satir.IndTutar,
                                                  ManuelIndirimAciklamasi(Satir.IndTutar), added);
        Session.Fis->AddRow(indirim);
    }
}

void TillTableBill::ReplayYuvarlama(TSaleSession& Session, const QString& AdisyonID)
{
    // Each stored rounding promotion is reapplied. The typed input is cleared, the rounding target
    // is the current total minus the stored amount (120.00 with 0.40 gives 119.60), and the
    // subtotal key then applies it.
    for (const TAdisyonPromosyon& p : ReadAdisyonPromosyonlari(AdisyonID)) {
        if (p.PromosyonTipi != PromosyonYuvarlama)
            continue;
        Session.Barkod.clear();
        Session.Fis->CalculateYuvarlama(Session.Fis->ToplamTutar() - p.IndTutar.abs());
        m_lineEdits.btnAraToplamClick(Session);
    }
}

// The bill discount was authorised when it was given: it is given again without asking the
// loading cashier's permission. A percentage wins over an amount.
void TillTableBill::ReplayIndirim(TSaleSession& Session, const TAdisyonBaslik& Baslik)
{
    // Tag 0 passes a percentage and tag 1 an amount to the discount key, through Session.Barkod as
    // typed input after a subtotal. When neither value is above zero, no discount is given.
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
    m_lineEdits.btnAraToplamClick(Session);
    Session.Barkod = deger.toString();
    m_lineEdits.btnIndYuzdeClick(Session, tag, false);
}

void TillTableBill::LoadOdemeler(TSaleSession& Session, const QString& AdisyonID)
{
    m_lineEdits.btnAraToplamClick(Session);
    const std::vector<TAdisyonOdeme> odemeler = ReadAdisyonOdemeleri(AdisyonID);
    for (const TAdisyonOdeme& odeme : odemeler) {
        // Stored amounts are taken as absolute values in TL at rate 1. A row the receipt refuses
        // is freed.
        auto row = std::make_unique<TOdemeRow>(odeme.KrediNo, odeme.Tutar.abs(), Currency(), QString(), QString(),
                                               QStringLiteral("TL"), Currency(1), Currency());
        if (Session.Fis->AddRow(row.get()))
            row.release();
    }
    // The list is refreshed only when a payment was read.
    if (!odemeler.empty())
        Session.Screen().RefreshList();
}

void TillTableBill::LoadNew(TSaleSession& Session, const TAdisyon& Adisyon)
{
    Session.Fis->SetMusteriKodu(Adisyon.AdisyonCariKodu());
    Session.Fis->SetMusteriAdi(Adisyon.AdisyonCariAdi());
    Session.Fis->SetMusteriID(Adisyon.AdisyonCariID());
    Session.Fis->SetAdresID(Adisyon.AdisyonAdresID());
    // In bill mode with ADISYONMUSTERILISTESI on, the cashier may pick a customer from the list,
    // replacing the bill's own. Making no choice keeps the bill's customer.
    if (IsAdisyon() && IniFlag("ADISYONMUSTERILISTESI")) {
        if (const std::optional<QString> cariKodu = ChooseFromCariList(Session))
            m_modes.EnterCariKodu(Session, *cariKodu);
    }
    if (!Session.Fis->MusteriAdi().isEmpty())
        ShowMusteri(Session);
    // Only tables (number 1 and up) with the guest setting on open the guest-count entry, starting
    // at 1.
    if (Adisyon.Masa().MasaNo() >= 1 && Session.Ayarlar.Kisi)
        m_entry.SetMode(Session, TKeypadMode::IsKisi, 1);
}

bool TillTableBill::AdisyonIslemKontrol(TSaleSession& Session, int MasaID)
{
    // Looks for an operation open on this table for the active cashier's number. If one is found,
    // its message is shown and the caller is told to stop.
    const std::optional<TAdisyonIslem> islem = AdisyonIslemBul(MasaID, AktifKasiyer.KasiyerNo);
    if (!islem)
        return true;
    Session.Screen().ShowMyOkDialog(AdisyonIslemMesaji(*islem));
    return false;
}

// Returns -1 when nothing is written (no bill, or payments already above the total), 0 when a step
// of the write fails, and otherwise the saved bill's id.
int TillTableBill::SaveAdisyon(TSaleSession& Session, bool AIsHesap)
{
    const TAdisyon* adisyon = Session.Screen().Adisyon();
    if (!adisyon)
        return -1;
    const Currency odenen = AdisyonOdemeToplami(adisyon->AdisyonID());
    // For example, 150.00 already paid against a total of 120.00 is refused before anything is
    // written.
    if (odenen > Session.Fis->ToplamTutar()) {
        Session.Screen().ShowErrorDialog(odenen.display(2) + " TL"
                                         + QStringLiteral(" Ödeme Yapılmış. Adisyon Bu Tutar Altında Kaydedilemez.!"));
        return -1;
    }
    // The active parked code is read before the write and cleared only after it succeeds.
    const QString bekletmeKodu = m_parked.AktifBekletmeKodu();
    const TAdisyonKayitSonucu sonuc = SaveAdisyonToDb(
        *Session.Fis, *adisyon,
        {AIsHesap, IniNumber("KASANO", 0), AktifKasiyer.KasiyerNo, AktifKasiyer.KasiyerAdi, bekletmeKodu});
    switch (sonuc.HataAdimi) {
    case TAdisyonKayitAdimi::Yok: break;
    case TAdisyonKayitAdimi::Baslik: Session.Screen().ShowErrorAlert(sonuc.Hata); return 0;
    case TAdisyonKayitAdimi::Promosyonlar: Session.Screen().ShowAdisyonHatasi(sonuc.Hata); return 0;
    case TAdisyonKayitAdimi::Satirlar:
    case TAdisyonKayitAdimi::Bekletme: Session.Screen().ShowErrorDialog(sonuc.Hata); return 0;
    }
    if (!bekletmeKodu.isEmpty())
        m_parked.ClearAktifBekletmeKodu(Session);
    // Tickets print only when AIsHesap is false. Existing tells the printer whether the bill was
    // stored before this save.
    if (!AIsHesap)
        PrintTickets(Session, *adisyon, sonuc.AdisyonID, !adisyon->AdisyonID().isEmpty());
    return sonuc.AdisyonID;
}

void TillTableBill::PrintTickets(TSaleSession& Session, const TAdisyon& Adisyon, int AdisyonID, bool Existing)
{
    const QString id = QString::number(AdisyonID);
    // Table number 0 is a delivery bill. Its ticket goes to PAKETPRINTER only when that name gives
    // a printer index above 0.
    const bool paket = Adisyon.Masa().MasaNo() == 0;
    TillPrinter* printing = Session.Screen().Printing();
    if (paket && printing) {
        const int printer = printing->PrinterIndexOf(ReadIniValue("SETTINGS", "PAKETPRINTER").trimmed());
        if (printer > 0) {
            TPrintItem pi(QStringLiteral("PAKETSERVIS.FR3"),
                          QStringLiteral("PR_ADISYON_MAIN,PR_ADISYON_DETAY,PR_ADISYON_DETAY_OZELLIK,PR_ADISYON_KASIYER,"
                                         "PR_ADISYON_DETAY_GRUP,PR_ADISYON_PROMOSYON"),
                          false, false, false);
            pi.SetPrinterIndex(printer);
            printing->SendPrint(pi, id, Existing, 0, QString());
        }
    }
    // Group tickets print for tables always, and for deliveries only with PAKETGRUPPRINT on. A
    // failed group print marks the order as not sent to the printer.
    if ((!paket || IniFlag("PAKETGRUPPRINT")) && !Session.Screen().PrintAdisyonGrup(id, Existing))
        Session.YaziciyaGitmeyenSiparis = true;
}

Currency TillTableBill::ParcaliOdemeToplami(TSaleSession& Session)
{
    const TAdisyon* adisyon = Session.Screen().Adisyon();
    // With no bill the sum is a default-constructed Currency.
    return adisyon ? AdisyonOdemeToplami(adisyon->AdisyonID()) : Currency();
}

void TillTableBill::KuverHesapla(TSaleSession& Session)
{
    // The cover charge is worked out only for a bill with cover type 1 and a readable cover
    // definition. The list is redrawn only when the calculation returns true.
    if (!Session.Screen().Adisyon() || Session.Screen().AktifKuverTipi() != 1)
        return;
    const std::optional<TKuverTanim> tanim = ReadKuverTanim();
    if (tanim && ::KuverHesapla(*Session.Fis, *tanim, Session.Screen().Adisyon()->KisiSayisi(), HarcamaLimiti()))
        Session.Screen().RedrawList();
}

void TillTableBill::btnMasaListesiClick(TSaleSession& Session)
{
    if (QWidget* form = Session.Screen().Form())
        form->setFocus();
    const TAdisyon* adisyon = Session.Screen().Adisyon();
    // Outside bill mode, a stored bill with payments taken and part-collection off asks whether to
    // keep those payments. Choosing to keep them stays here if saving fails; the other answer goes
    // on to the plan without saving. Otherwise, a receipt with lines asks before its work is
    // dropped, and any answer but the first stays.
    if (!Session.Ayarlar.ParcaliTahsilat && adisyon && !adisyon->AdisyonID().isEmpty() && !IsAdisyon()
        && Session.Fis->IsOdeme()) {
        if (Session.Screen().ShowMyQuestionDialog(
                QStringLiteral("İşleminizi Parçalı Tahsilat Şeklinde Kaydetmek İstiyor musunuz ?"),
                QStringLiteral("Parçalı Tahsilat"), QStringLiteral("İşlemi İptal Et"))
                == 1
            && !KeepParcaliOdemeler(Session))
            return;
    } else if (!Session.Fis->Rows().isEmpty()
               && Session.Screen().ShowMyQuestionDialog(QStringLiteral("Yapmış Olduğunuz İşlemler İptal Edilecek !"),
                                                        QStringLiteral("Masa Listesini Göster"),
                                                        QStringLiteral("İşleme Devam Et"))
                   != 1) {
        return;
    }
    LeaveKeypadModes(Session);
    // Typed input pending at this point is only reset, and the screen stays. A second press then
    // reaches the plan.
    if (!Session.Barkod.isEmpty()) {
        Session.Screen().ResetBarkod();
        return;
    }
    Session.Screen().SetParcaliTahsilat(false, QString());
    Session.Screen().ShowMasaPlani();
}

// Money already taken is never lost: the payments are rewritten in one transaction, and a
// failure keeps the screen with its payments so that the cashier can try again.
bool TillTableBill::KeepParcaliOdemeler(TSaleSession& Session)
{
    std::vector<TAdisyonOdeme> odemeler;
    // The payments saved are exactly the payment rows now on the receipt, by card number and
    // amount.
    for (const TOdemeRow* odeme : Session.Fis->OdemeRows())
        odemeler.push_back({odeme->KrediNo(), odeme->Tutar()});
    const QString hata = SaveAdisyonOdemeleri(Session.Screen().Adisyon()->AdisyonID(), odemeler);
    // An empty error text means the payments were saved.
    if (hata.isEmpty())
        return true;
    Session.Screen().ShowErrorDialog(hata);
    return false;
}

void TillTableBill::LeaveKeypadModes(TSaleSession& Session)
{
    // Each listed mode that is set is turned off, then the settings panel is hidden.
    for (const TKeypadMode mode : TerkEdilenModlar) {
        if (m_entry.Mode(mode) != 0)
            m_entry.SetMode(Session, mode, 0);
    }
    Session.Screen().HideSettings();
}
