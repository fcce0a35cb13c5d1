#include "tables/forms/MasaIslemleri.h"

#include "tables/forms/MasaKomutlari.h"
#include "tables/forms/untAdisyonBilgi.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untRezervasyon.h"
#include "tables/forms/untlstAcikAdisyon.h"
#include "tables/model/AdisyonIslemleri.h"
#include "tables/model/MasaYazdirma.h"
#include "tables/model/Rezervasyon.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/lists/untlstRezervasyon.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/DbCall.h"

#include <QPlainTextEdit>

namespace {

const QString BirlestirmeBasligi = QStringLiteral("Birleştirme");
const QString BirlestirmeTamam = QStringLiteral("Birleştirme İşlemi Tamamlandı");
const QString BirlestirmeIptal = QStringLiteral("Birleştirme İşlemi İptal Edildi");

// The open reservations of the table: their ids in the order of their start.
std::vector<int> AcikRezervasyonlar(int MasaID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_REZERVASYON_LIST;1");
    db::TStoredProc& rows = call.set("@MASAID", MasaID).set("@DURUM", 0).open();
    std::vector<int> ids;
    for (rows.first(); !rows.eof(); rows.next())
        ids.push_back(rows.fieldByName("ID").asInteger());
    return ids;
}

}  // namespace

TMasaIslemleri::TMasaIslemleri(TfrmMasa& Form)
    : fForm(Form)
{
}

bool TMasaIslemleri::Yetki(const QString& Kod) { return YetkiVeyaYetkiliOnayi(Kod, &fForm); }

TMasaDurumu* TMasaIslemleri::IslemMasasi()
{
    TMasaDurumu* durum = fForm.Secili();
    if (!durum || !fForm.KilitKontrol(*durum) || durum->Adisyonlar.Count() == 0)
        return nullptr;
    return durum;
}

bool TMasaIslemleri::Soru(const QString& Soru, const QString& Evet, const QString& Hayir)
{
    TfrmQuestion question(BirlestirmeBasligi, Soru, Evet, Hayir, &fForm);
    return fForm.Dialog([&] { return question.exec(); }) == TfrmQuestion::Accepted;
}

bool TMasaIslemleri::Sonuc(const TAdisyonIslemSonucu& Sonuc)
{
    if (!Sonuc.Tamam)
        fForm.ShowMyOkDialog(Sonuc.Mesaj);
    return Sonuc.Tamam;
}

void TMasaIslemleri::Yenile()
{
    fForm.RefreshMasalar();
    fForm.repaint();
}

bool TMasaIslemleri::Bekliyor() const { return fKaynakAdisyonId != 0 || fSecilenAdisyonID != 0 || fIsRezervasyon; }

// A bill that took a part payment is not voided: the money taken would belong to no bill. The
// reason is asked last, and the void repeats the lock test, so a till that entered the table
// while the reason was typed keeps its bill.
// With ISLOCK the screen is locked after the void, refused or done.
void TMasaIslemleri::btnAdisyonDel1Click()
{
    const bool isLock = ReadMasaYaziciAyarlari().IsLock;
    fForm.Komut([this, isLock] {
        if (!Yetki(QStringLiteral("ADSIPT"))) {
            fForm.pnlMenu->hide();
            fForm.Komutlar().Kilitle(isLock);
            return;
        }
        TMasaDurumu* durum = IslemMasasi();
        if (!durum)
            return;
        const QString buttonName = durum->Masa.ButtonName();
        if (const TAdisyon* adisyon = fForm.TekAdisyonSec(*durum))
            Iptal(*adisyon);
        fForm.ReloadMasa(buttonName);
        fForm.Komutlar().Kilitle(isLock);
    });
}

void TMasaIslemleri::Iptal(const TAdisyon& Adisyon)
{
    const int id = Adisyon.AdisyonID().toInt();
    if (AdisyonOdemeToplami(Adisyon.AdisyonID()) != Currency()) {
        fForm.Dialog([] {
            ShowMessageForm(QStringLiteral("Parçalı Tahsilat Yapılan Adisyon İptal Edilemez.!"), mtWarning, true);
            return 0;
        });
        return;
    }
    if (fForm.ShowMyQuestionDialog(QStringLiteral("Seçilen Adisyonu İptal Etmek İstiyor musunuz?"),
                                   QStringLiteral("Evet İstiyorum"), QStringLiteral("Hayır İstemiyorum"))
        != 1)
        return;
    TfrmAciklama neden(QString(), &fForm);
    neden.setWindowTitle(QStringLiteral("İPTAL NEDENİ"));
    SetTouchState(neden.edtAciklama, "iptal");
    if (fForm.Dialog([&] { return neden.exec(); }) != QDialog::Accepted)
        return;
    if (!Sonuc(AdisyonIptalEt(id, neden.edtAciklama->toPlainText(), fForm.fKasiyer.KasiyerNo)))
        return;
    MutfagaBildir(Adisyon.AdisyonID());
    fForm.pnlMenu->hide();
}

// The kitchen hears of the void on the tickets of every line of the bill; a ticket that did
// not print is told, the void stands.
void TMasaIslemleri::MutfagaBildir(const QString& AdisyonID)
{
    const QStringList hatalar = fForm.Komutlar().Yazdirma().PrintAdisyonGrup(
        AdisyonID, false, ReadMasaYaziciAyarlari().ZentoriaPrint, fForm.fKasiyer.KasiyerAdi);
    if (hatalar.isEmpty())
        return;
    fForm.Dialog([&] {
        ShowMessageForm(hatalar.join(QStringLiteral("\r\n")), mtWarning, true);
        return 0;
    });
}

// One bill is the source of a merge onto the bill of the next table touched; several chosen at
// once are merged into the oldest of them, and with "Birleştir Hesap Al" taken for payment.
void TMasaIslemleri::btnAdisyonBirlestirClick()
{
    fForm.Komut([this] {
        if (!Yetki(QStringLiteral("ADSTRN")))
            return;
        TMasaDurumu* durum = IslemMasasi();
        if (!durum)
            return;
        int kaynak = 0;
        if (durum->Adisyonlar.Count() == 1) {
            kaynak = durum->Adisyonlar.Items(0).AdisyonID().toInt();
        } else {
            TfrmlstAcikAdisyon picker(fForm.fConnection, durum->Masa.ID(), true, &fForm);
            picker.SetIsBirlestir(true);
            const int cevap = fForm.Dialog([&] { return picker.exec(); });
            if (cevap != TfrmlstAcikAdisyon::mrOk && cevap != TfrmlstAcikAdisyon::mrYes)
                return;
            if (picker.iSelectCount() > 1) {
                BirlestirCoklu(picker.AdisyonIds(), cevap == TfrmlstAcikAdisyon::mrYes);
                return;
            }
            kaynak = picker.iSelectCount() == 1 ? picker.AdisyonId() : 0;
        }
        if (kaynak <= 0)
            return;
        fKaynakAdisyonId = kaynak;
        fForm.lblInfo->setText(QStringLiteral("Lütfen Birleştirilecek Hedef Adisyonu Seçiniz.!"));
        fForm.pnlMenu->hide();
    });
}

void TMasaIslemleri::BirlestirCoklu(const QString& AdisyonIds, bool HesapAl)
{
    fForm.pnlMenu->hide();
    const bool kabul = HesapAl
        ? Soru(QStringLiteral("ADISYONLARI BİRLEŞTİRMEK VE HESAP ALMAK\r\n\r\nİSTİYOR MUSUNUZ ?"),
               QStringLiteral("Birleştir Hesap Al"), QStringLiteral("Vazgeç"))
        : Soru(QStringLiteral("ADISYONLARI BİRLEŞTİRMEK \r\n\r\nİSTİYOR MUSUNUZ ?"), QStringLiteral("Birleştir"),
               QStringLiteral("Vazgeç"));
    if (!kabul) {
        fForm.lblInfo->setText(BirlestirmeIptal);
        return;
    }
    const TAdisyonIslemSonucu sonuc = AdisyonlariBirlestir(AdisyonIds, fForm.fKasiyer.KasiyerNo);
    if (!Sonuc(sonuc))
        return;
    fForm.lblInfo->setText(BirlestirmeTamam);
    Yenile();
    if (HesapAl && sonuc.AdisyonID > 0)
        this->HesapAl(sonuc.AdisyonID);
}

// The merged bill is handed over for payment from the plan read after the merge.
void TMasaIslemleri::HesapAl(int AdisyonID)
{
    if (!Yetki(QStringLiteral("HSPALM")))
        return;
    TMasaDurumu* durum = fForm.Secili();
    if (!durum || !fForm.KilitKontrol(*durum))
        return;
    if (const TAdisyon* adisyon = durum->Adisyonlar.FindAdisyon(QString::number(AdisyonID)))
        fForm.Teslim(*adisyon, false, false);
}

// The bill of the table touched after a merge source was chosen receives it; the source's own
// bill is refused and the plan waits on. Any other end clears the merge, except a database
// failure, after which the source stays chosen.
void TMasaIslemleri::BirlestirmeHedefi(TMasaDurumu& Durum)
{
    if (Durum.Adisyonlar.Count() == 0) {
        fKaynakAdisyonId = 0;
        fForm.lblInfo->setText(QStringLiteral("İşlem İptal Edildi.!"));
        return;
    }
    const TAdisyon* hedef = fForm.TekAdisyonSec(Durum);
    if (hedef && hedef->AdisyonID().toInt() == fKaynakAdisyonId) {
        fForm.lblInfo->setText(QStringLiteral("Lütfen Başka Bir Adisyon Seçiniz."));
        return;
    }
    if (hedef) {
        if (!Soru(QStringLiteral("ADİSYONU BİRLEŞTİRMEK \r\n\r\nİSTİYOR MUSUNUZ ?"),
                  QStringLiteral("Birleştir (Nakit)"), QStringLiteral("Vazgeç (İptal)")))
            fForm.lblInfo->setText(BirlestirmeIptal);
        else if (Sonuc(AdisyonBirlestir(fKaynakAdisyonId, hedef->AdisyonID().toInt(), fForm.fKasiyer.KasiyerNo)))
            fForm.lblInfo->setText(BirlestirmeTamam);
    }
    fKaynakAdisyonId = 0;
    Yenile();
}

void TMasaIslemleri::btnDegistir1Click()
{
    fForm.Komut([this] {
        if (!Yetki(QStringLiteral("MSADEG")))
            return;
        TMasaDurumu* durum = IslemMasasi();
        if (!durum)
            return;
        const TAdisyon* adisyon = fForm.TekAdisyonSec(*durum);
        if (!adisyon)
            return;
        fSecilenAdisyonID = adisyon->AdisyonID().toInt();
        fSecilenButton = durum->Masa.ButtonName();
        fForm.lblInfo->setText(QStringLiteral("Lütfen Adisyonun Aktarılacağı Masayı Seçiniz.!"));
        fForm.pnlMenu->hide();
    });
}

// Both tables are tested again here, inside the move's transaction: the source may have been
// entered on another till since the bill was chosen. A refused move is dropped; one the
// database failed stays pending, to be tried again.
void TMasaIslemleri::TasimaHedefi(TMasaDurumu& Durum)
{
    const TAdisyonIslemSonucu sonuc = AdisyonTasi(fSecilenAdisyonID, Durum.Masa, fForm.fKasiyer.KasiyerNo);
    fSecilenAdisyonID = 0;
    fSecilenButton.clear();
    if (Sonuc(sonuc))
        Yenile();
}

void TMasaIslemleri::btnAdisyonDurumu1Click()
{
    fForm.Komut([this] {
        TMasaDurumu* durum = fForm.Secili();
        if (!durum || durum->Adisyonlar.Count() == 0)
            return;
        const TAdisyon* adisyon = fForm.TekAdisyonSec(*durum);
        if (!adisyon)
            return;
        TfrmAdisyonBilgi bilgi(*adisyon, &fForm);
        if (fForm.Dialog([&] { return bilgi.exec(); }) == TfrmAdisyonBilgi::mrOk)
            fForm.RefreshMasalar();
        else
            fForm.pnlMenu->hide();
    });
}

// The first press waits for a table; the table touched then opens its reservation: the only
// open one, the one picked from several, or a new one.
void TMasaIslemleri::btnRezervasyon1Click()
{
    fForm.Komut([this] {
        if (!Yetki(QStringLiteral("RZVSYN")))
            return;
        if (!fIsRezervasyon) {
            fForm.lblInfo->setText(QStringLiteral("Lütfen Rezervasyonun Yapılacağı Masayı Seçiniz.!"));
            fForm.btnRezervasyon->setEnabled(false);
            fIsRezervasyon = true;
            return;
        }
        fIsRezervasyon = false;
        fForm.btnRezervasyon->setEnabled(true);
        if (const TMasaDurumu* durum = fForm.Secili())
            Rezervasyon(*durum);
    });
}

void TMasaIslemleri::Rezervasyon(const TMasaDurumu& Durum)
{
    const std::vector<int> ids = AcikRezervasyonlar(Durum.Masa.ID());
    int id = ids.size() == 1 ? ids.front() : 0;
    if (ids.size() > 1) {
        TfrmlstRezervasyon liste(false, QString(), QString(), QString(), &fForm);
        liste.MasaID = Durum.Masa.ID();
        if (fForm.Dialog([&] { return liste.exec(); }) == QDialog::Accepted && liste.spList.active()
            && !liste.spList.isEmpty())
            id = liste.spList.fieldByName(QStringLiteral("ID")).asInteger();
    }
    TfrmRezervasyon form(id, Durum.Masa.ID(), Durum.Masa.MasaNo(), Durum.Masa.MasaAdi(), &fForm);
    fForm.Dialog([&] { return form.exec(); });
    fForm.RefreshMasalar();
}

bool TMasaIslemleri::RezervasyonAdimi(const QString& ButtonName)
{
    const TMasaDurumu* durum = fForm.fPlan.Masa(ButtonName);
    if (!durum || !(durum->Masa.IsRezervasyon() || fIsRezervasyon))
        return false;
    fIsRezervasyon = true;
    btnRezervasyon1Click();
    return true;
}

bool TMasaIslemleri::HedefAdimi(const QString& ButtonName)
{
    TMasaDurumu* durum = fForm.fPlan.Masa(ButtonName);
    if (!durum)
        return false;
    if (fKaynakAdisyonId != 0) {
        BirlestirmeHedefi(*durum);
        return true;
    }
    if (fSecilenAdisyonID != 0) {
        TasimaHedefi(*durum);
        return true;
    }
    return false;
}
