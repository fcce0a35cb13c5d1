#include "tables/forms/MasaKomutlari.h"

#include "tables/forms/untKasiyerListesi.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untPrintGrup.h"
#include "tables/model/KasaKapatma.h"
#include "tables/model/MasaPlanAyarlari.h"

#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/till/SiparisBlink.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/ReportRunner.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untExitProgram.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int SiparisProgramiBeklemeMs = 2000;

bool QarvoSiparis() { return SifirdanFarkliSayi(ReadIniValue("SETTINGS", "QARVOSIPARIS")) != 0; }

// The back-office program serving online orders: a program of its own, found by its name
// wherever it is installed, as the sales screen's button finds it.
QString QarvoProgrami() { return QStringLiteral("Qarvo.exe"); }

// The maker's online-order program: beside the till, or in the developer folder with
// [DERINOVA] TEST "1".
QString KelvoraProgrami()
{
    const QString exe = QStringLiteral("KelvoraOnlineSiparis.exe");
    return ReadIniValue("DERINOVA", "TEST").trimmed() == QLatin1String("1")
        ? ResolvePath(QStringLiteral("/opt/zentoria-dev"), exe)
        : AppFile(exe);
}

}  // namespace

MasaKomutlari::MasaKomutlari(TfrmMasa& Plan, IReportOutput* Output)
    : fPlan(Plan)
    , fTillOutput(Output ? nullptr : std::make_unique<ReportOutput>(&Plan))
    , fYazdirma(Output ? *Output : *fTillOutput)
    , fWindow(std::make_unique<TMessageWindow>(QStringLiteral("TfrmMasa"), Plan.windowTitle()))
{
    tmrSiparisButton = new QTimer(this);
    tmrSiparisButton->setObjectName("tmrSiparisButton");
    tmrSiparisButton->setInterval(500);
    connect(tmrSiparisButton, &QTimer::timeout, this, &MasaKomutlari::tmrSiparisButtonTimer);
    connect(fWindow.get(), &TMessageWindow::messageReceived, this, &MasaKomutlari::WndProc);

    connect(fPlan.btnAdisyonYazdir1, &QPushButton::clicked, this, &MasaKomutlari::btnPrint1Click);
    connect(fPlan.btnHesapYazdir1, &QPushButton::clicked, this, &MasaKomutlari::btnPrintHesap1Click);
    connect(fPlan.btnMutfakYazdir1, &QPushButton::clicked, this, &MasaKomutlari::btnPrintMutfak1Click);
    connect(fPlan.btnKilit, &QPushButton::clicked, this, &MasaKomutlari::btnKilit1Click);
    connect(fPlan.btnProgramCikis, &QPushButton::clicked, this, &MasaKomutlari::btnProgramCikisClick);
    connect(fPlan.btnKasaKapat, &QPushButton::clicked, this, &MasaKomutlari::btnKasaKapatClick);
    connect(fPlan.btnSiparis, &QPushButton::clicked, this, &MasaKomutlari::btnSiparisClick);
    fOncekiSayfa = fPlan.pgMasa->currentIndex();
    connect(fPlan.pgMasa, &QTabWidget::currentChanged, this, &MasaKomutlari::pgMasaCurrentChanged);

    SiparisButonunuHazirla();
    tmrSiparisButton->start();
}

MasaKomutlari::~MasaKomutlari() = default;

HWND MasaKomutlari::Handle() const { return fWindow->handle(); }

// With the back-office program serving orders the button says so and the online page keeps
// its place; otherwise both are there only when the order program is.
void MasaKomutlari::SiparisButonunuHazirla()
{
    if (QarvoSiparis()) {
        fPlan.btnSiparis->setText(QStringLiteral("QARVO SİPARİŞ"));
        fPlan.btnSiparis->setVisible(true);
        return;
    }
    const bool var = QFileInfo(KelvoraProgrami()).isFile();
    fPlan.btnSiparis->setVisible(var);
    fPlan.pgMasa->setTabVisible(fPlan.pgMasa->indexOf(fPlan.tbsOnlineSiparis), var);
}

// Printing ------------------------------------------------------------------------------------

bool MasaKomutlari::Yetki(const QString& YetkiKodu)
{
    return fPlan.Dialog([&] { return YetkiVeyaYetkiliOnayi(YetkiKodu, &fPlan) ? 1 : 0; }) == 1;
}

bool MasaKomutlari::PrintYetkisi(const QString& YetkiKodu, bool IsLock)
{
    if (Yetki(YetkiKodu))
        return true;
    fPlan.pnlMenu->hide();
    Kilitle(IsLock);
    return false;
}

void MasaKomutlari::Kilitle(bool IsLock)
{
    if (IsLock)
        btnKilit1Click();
}

void MasaKomutlari::Uyari(const QString& Mesaj, TMessageType Tip)
{
    fPlan.Dialog([&] {
        ShowMessageForm(Mesaj, Tip, true);
        return 0;
    });
}

void MasaKomutlari::Hata(const QString& Mesaj)
{
    fPlan.Dialog([&] {
        NotifyError(Mesaj);
        return 0;
    });
}

bool MasaKomutlari::Onay(const QString& Soru)
{
    return fPlan.Dialog([&] { return ConfirmYesNo(&fPlan, Soru) ? 1 : 0; }) == 1;
}

std::optional<QString> MasaKomutlari::GarsonSec()
{
    TfrmKasiyerListesi liste(fPlan.fConnection, &fPlan);
    if (fPlan.Dialog([&] { return liste.exec(); }) != QDialog::Accepted)
        return std::nullopt;
    return liste.GarsonAdi();
}

// "ADİSYON YAZDIR": the bill as it stands, for the waiter; no lock test, the bill is not changed.
void MasaKomutlari::btnPrint1Click()
{
    fPlan.Komut([this] {
        const TMasaYaziciAyarlari ayar = ReadMasaYaziciAyarlari();
        if (!PrintYetkisi(QStringLiteral("ADSYAZ"), ayar.IsLock))
            return;
        TMasaDurumu* durum = fPlan.Secili();
        if (!durum || durum->Adisyonlar.Count() == 0)
            return;
        const TAdisyon* adisyon = fPlan.TekAdisyonSec(*durum);
        if (!adisyon)
            return;
        const QString id = adisyon->AdisyonID();
        if (ayar.ZentoriaPrint) {
            AdisyonPrintKuyrugu(id, 1, fPlan.fKasiyer.KasiyerAdi);
            return;
        }
        if (const auto red
            = fYazdirma.YaziciRed(ayar.AdisyonPrinter, QStringLiteral("Adisyon Printer Seçimi Yapılmamış.!"),
                                  QStringLiteral("Lütfen Adisyon Printer Seçimi Yapınız.!"))) {
            Uyari(*red);
            return;
        }
        const ReportStatus basildi = fYazdirma.AdisyonYazdir(id, ayar.AdisyonPrinter);
        if (!basildi.ok)
            Hata(basildi.message);
    });
}

// "HESAP YAZDIR": the account for the guests, marked on the bill with the cashier and the
// waiter; the mark is written only together with the printed account, and the transaction is
// over before any message is shown.
void MasaKomutlari::btnPrintHesap1Click()
{
    fPlan.Komut([this] {
        const TMasaYaziciAyarlari ayar = ReadMasaYaziciAyarlari();
        if (!PrintYetkisi(QStringLiteral("HESYAZ"), ayar.IsLock))
            return;
        TMasaDurumu* durum = fPlan.Secili();
        if (!durum || !fPlan.KilitKontrol(*durum) || durum->Adisyonlar.Count() == 0)
            return;
        const TAdisyon* adisyon = fPlan.TekAdisyonSec(*durum);
        if (!adisyon)
            return;
        const QString id = adisyon->AdisyonID();
        const QString buttonName = fPlan.fSeciliMasa;
        const QString kasiyerAdi = fPlan.fKasiyer.KasiyerAdi;
        if (ayar.HesapPrinter.isEmpty() && !ayar.ZentoriaPrint) {
            Uyari(QStringLiteral("Hesap Printer Seçimi Yapılmamış.!"));
            return;
        }
        if (ayar.ZentoriaPrint) {
            const std::optional<QString> garson = ayar.HesapGarson ? GarsonSec() : kasiyerAdi;
            if (!garson) {
                Kilitle(ayar.IsLock);
                return;
            }
            AdisyonPrintKuyrugu(id, 1, *garson);
            return;
        }
        if (const auto red = fYazdirma.YaziciRed(ayar.HesapPrinter, QString(),
                                                 QStringLiteral("Lütfen Hesap Printer Seçimi Yapınız.!"))) {
            Uyari(*red);
            Kilitle(ayar.IsLock);
            return;
        }
        const std::optional<QString> garson = ayar.HesapGarson ? GarsonSec() : QString();
        if (!garson) {
            Kilitle(ayar.IsLock);
            return;
        }
        const ReportStatus basildi = fYazdirma.HesapYazdir(id, ayar.HesapPrinter, kasiyerAdi, *garson);
        if (basildi.ok)
            fPlan.ReloadMasa(buttonName);
        else
            Hata(basildi.message);
        fPlan.pnlMenu->hide();
        Kilitle(ayar.IsLock);
    });
}

// "MUTFAKTAN YAZDIR": the bill's kitchen tickets again, for the groups the waiter leaves ticked.
void MasaKomutlari::btnPrintMutfak1Click()
{
    fPlan.Komut([this] {
        if (!PrintYetkisi(QStringLiteral("MFKYAZ"), ReadMasaYaziciAyarlari().IsLock))
            return;
        TMasaDurumu* durum = fPlan.Secili();
        if (!durum || durum->Adisyonlar.Count() == 0)
            return;
        const TAdisyon* adisyon = fPlan.TekAdisyonSec(*durum);
        if (!adisyon)
            return;
        TfrmPrintGrup form(adisyon->AdisyonID(), fYazdirma.Printer(), &fPlan);
        fPlan.Dialog([&] { return form.exec(); });
        fPlan.pnlMenu->hide();
    });
}

// Terminal commands --------------------------------------------------------------------------

// The cashier goes offline and the login comes back until a cashier logs in: the lock cannot
// be skipped, not even when the offline mark cannot be written (that error is shown first).
void MasaKomutlari::btnKilit1Click()
{
    fPlan.Komut([] { SetAktifKasiyerOffline(); });
    for (;;) {
        TfrmKasiyerPassword login(&fPlan);
        if (fPlan.Dialog([&] { return login.exec(); }) == QDialog::Accepted)
            break;
    }
    fPlan.fKasiyer = AktifKasiyer;
}

void MasaKomutlari::btnProgramCikisClick()
{
    if (!Yetki(QStringLiteral("CLSBSF")) || !Onay(QStringLiteral("Programdan Çıkmak İstiyor musunuz?")))
        return;
    ExitProgram(false);
}

void MasaKomutlari::btnKasaKapatClick()
{
    if (!Yetki(QStringLiteral("CLSWIN")) || !Onay(QStringLiteral("Kasayı Kapatmak İstiyor musunuz?")))
        return;
    std::optional<QString> red;
    fPlan.Komut([&] { red = KasayiKapat(fPlan.fKasiyer.KasiyerNo); });
    if (red)
        Uyari(*red, mtError);
}

void MasaKomutlari::M5Click(const QString& ButtonName)
{
    if (!fPlan.fKasiyer.IsAdmin) {
        fPlan.ShowMyOkDialog(QStringLiteral("Lütfen Admin Yetkisine Sahip Kullanıcı İle Giriş Yapınız"));
        return;
    }
    const TMasaDurumu* durum = fPlan.Plan().Masa(ButtonName);
    if (!durum || durum->Masa.ID() <= 0)
        return;
    const int masaID = durum->Masa.ID();
    if (fPlan.ShowMyQuestionDialog(QStringLiteral("Aktif Kullanıcıyı Masadan Çıkartmak İstiyor musunuz?"),
                                   QStringLiteral("Evet"), QStringLiteral("Hayır"))
        != 1)
        return;
    fPlan.Komut([masaID] { AdisyonKilidiniKaldir(masaID); });
}

// Online orders ------------------------------------------------------------------------------

// Other processes' windows cannot be brought forward from here: finding the program's window
// is what tells the user can switch to it.
bool MasaKomutlari::SiparisPrograminiOneGetir(const QString& Program)
{
    if (FindProcessWindow(FindProcessId(Program)) == 0)
        return false;
    WriteIniValue("ORDER", "NEWORDER", "0");
    return true;
}

void MasaKomutlari::btnSiparisClick()
{
    if (QarvoSiparis()) {
        WriteIniValue("SIPARIS", "YENISIPARIS", QString());
        if (!SiparisPrograminiOneGetir(QarvoProgrami()))
            Uyari(QStringLiteral("Qarvo Uygulaması Açık Değil"));
        return;
    }
    const QString program = KelvoraProgrami();
    if (FindProcessId(program) == 0) {
        if (QFileInfo(program).isFile())
            Shell().shellExecute(QStringLiteral("open"), program, QString(), QString(), TShowMode::Normal);
        TimeService::Delay(SiparisProgramiBeklemeMs);
    }
    if (!SiparisPrograminiOneGetir(program))
        Uyari(QStringLiteral("Kelvora Online Sipariş Uygulaması Açık Değil"));
}

// The mailbox is read in phase 0 only: a waiting order shows the alert face there and the
// normal face in phase 1, so the button settles on its normal face at the first phase-0 tick
// after the mailbox was emptied.
void MasaKomutlari::tmrSiparisButtonTimer()
{
    tmrSiparisButton->stop();
    const bool yeniSiparis
        = fSiparisButtonPhase == 0 && SifirdanFarkliSayi(ReadIniValue("SIPARIS", "YENISIPARIS")) != 0;
    const TSiparisBlinkStep step = SiparisBlinkStep(fSiparisButtonPhase, yeniSiparis);
    fSiparisButtonPhase = step.Phase;
    const char* state = step.Face == TSiparisFace::Alert ? "alert" : "";
    if (fPlan.btnSiparis->property("state").toString() != QLatin1String(state))
        SetTouchState(fPlan.btnSiparis, state);
    tmrSiparisButton->start();
}

bool MasaKomutlari::OnlineSayfaReddi(int Index) const
{
    return fPlan.pgMasa->widget(Index) == fPlan.tbsOnlineSiparis && !QarvoSiparis();
}

// A refused page change is taken back before the command runs.
void MasaKomutlari::pgMasaCurrentChanged(int Index)
{
    if (!OnlineSayfaReddi(Index)) {
        fOncekiSayfa = Index;
        return;
    }
    {
        const QSignalBlocker blocker(fPlan.pgMasa);
        fPlan.pgMasa->setCurrentIndex(fOncekiSayfa);
    }
    btnSiparisClick();
}

void MasaKomutlari::WndProc(quint32 Msg, qint64 /*WParam*/, qint64 /*LParam*/)
{
    if (Msg != WM_YENISIPARIS)
        return;
    WriteIniValue("SIPARIS", "YENISIPARIS", "1");
    tmrSiparisButton->start();
}
