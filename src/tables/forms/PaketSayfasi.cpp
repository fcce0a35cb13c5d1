/*
 * Builds the delivery page on the plan's `tbsPaket`: a card grid of waiting orders and one of
 * orders on the road, with a column of buttons between them. The column holds five fixed buttons
 * and, once `CreateKuryeButtons` has run, one button per courier. Each grid card carries an index
 * into `fBekleyen` or `fYolda`, and `RefreshPaketList` rereads both vectors and both grids
 * together. The event filter records the grid that last took focus in `AktifPaketGrid`, which
 * `Odaktaki` uses to find the order every action works on. The filter also passes the page's
 * resizes to `FormResize`.
 */
#include "tables/forms/PaketSayfasi.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/SiparisTekrari.h"
#include "tables/forms/untCallarIDCustomer.h"
#include "tables/forms/untHizliCariTanim.h"
#include "tables/forms/untMasa.h"
#include "tables/model/PaketSms.h"

#include "sales/model/payment/TillPrinter.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/data/untPrintItem.h"
#include "core/dialogs/GuardedHandler.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"
#include "core/lists/untlstCariDokunmatik.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/Database.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// `CalculateKuryeSatisTutar` finds the courier buttons among all of the plan's push buttons by
// this name prefix, so any plan button whose name starts with it gets its caption rewritten.
const QString KuryeOnEki = QStringLiteral("btnKurye");

// A missing or non-numeric value gives till 0; for example " 3 " gives 3 and "A3" gives 0.
int KasaNo()
{
    bool ok = false;
    const int kasaNo = ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("KASANO")).trimmed().toInt(&ok);
    return ok ? kasaNo : 0;
}

// Built anew on each call from the SMSBASLIK and SMSSIFRE settings read at that moment.
TPaketSms Sms()
{
    return TPaketSms(ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("SMSBASLIK")),
                     ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("SMSSIFRE")));
}

}  // namespace

// The page is parented to the plan and goes with it. The grids and panels start without a parent
// and are adopted when they are added to the layouts below.
PaketSayfasi::PaketSayfasi(TfrmMasa& Masa, TillPrinter* Printer)
    : QObject(&Masa)
    , fMasa(Masa)
    , fPrinter(Printer)
    , fData(Masa.Connection())
{
    grdBekleyen = new KartListesi(false);
    grdBekleyen->setObjectName(QStringLiteral("grdBekleyen"));
    grdYolda = new KartListesi(false);
    grdYolda->setObjectName(QStringLiteral("grdYolda"));
    // The filter on each grid feeds the focus tracking in `eventFilter`.
    for (KartListesi* grid : {grdBekleyen, grdYolda}) {
        grid->SetBosMetin(QStringLiteral("<Gösterilecek Veri Bulunamadı>"));
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->installEventFilter(this);
    }
    // Until a grid takes focus, the buttons act on the waiting orders.
    AktifPaketGrid = grdBekleyen;
    // Resizes of the page drive `FormResize`. Focus on the plan's open-table or empty-table grid
    // counts as focus on the waiting grid.
    Masa.tbsPaket->installEventFilter(this);
    Masa.grdAcikMasalar->installEventFilter(this);
    Masa.grdBosMasa->installEventFilter(this);

    pnlBekleyen = ListePaneli("pnlBekleyen", QStringLiteral("BEKLEYEN SİPARİŞLER"), grdBekleyen);
    pnlYolda = ListePaneli("pnlYolda", QStringLiteral("YOLA ÇIKAN SİPARİŞLER"), grdYolda);
    // The menu panel and its layout must exist before `MenuButonu`, which adds each button to
    // `pnlPaketMenu->layout()`.
    pnlPaketMenu = new QWidget;
    pnlPaketMenu->setObjectName(QStringLiteral("pnlPaketMenu"));
    auto* menu = new QVBoxLayout(pnlPaketMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setSpacing(0);
    menu->setAlignment(Qt::AlignTop);
    // The buttons stack in the order they are created, and courier buttons are added after these
    // five.
    btnPaketYeni = MenuButonu("btnPaketYeni", QStringLiteral("Yeni Sipariş"));
    btnPaketHesap = MenuButonu("btnPaketHesap", QStringLiteral("Hesap Al"));
    btnPaketUrunEkle = MenuButonu("btnPaketUrunEkle", QStringLiteral("Ürün Ekle"));
    btnPaketPrint = MenuButonu("btnPaketPrint", QStringLiteral("Yazdır"));
    btnPaketIptal = MenuButonu("btnPaketIptal", QStringLiteral("İptal Et"));
    SetTouchRole(btnPaketYeni, TouchRole::Ok);
    SetTouchRole(btnPaketIptal, TouchRole::Cancel);

    // Only `pnlYolda` has a stretch, so it takes what `FormResize` leaves after fixing the other
    // two widths.
    auto* page = new QHBoxLayout(Masa.tbsPaket);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(pnlBekleyen);
    page->addWidget(pnlPaketMenu);
    page->addWidget(pnlYolda, 1);

    // The page is the context object, so these connections end when the page is destroyed.
    connect(btnPaketYeni, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPaketYeniClick(); }); });
    connect(btnPaketHesap, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPaketHesapClick(); }); });
    connect(btnPaketUrunEkle, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPaketUrunEkleClick(); }); });
    connect(btnPaketPrint, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPaketPrintClick(); }); });
    connect(btnPaketIptal, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPaketIptalClick(); }); });
}

// A centred caption named after the panel plus "Baslik", with the grid stretched below it.
QWidget* PaketSayfasi::ListePaneli(const char* Name, const QString& Baslik, KartListesi* Grid)
{
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(Name));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* header = new QLabel(Baslik, panel);
    header->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Baslik"));
    header->setAlignment(Qt::AlignCenter);
    SetTouchState(header, "paketBaslik");
    layout->addWidget(header);
    layout->addWidget(Grid, 1);
    return panel;
}

QPushButton* PaketSayfasi::MenuButonu(const char* Name, const QString& Caption)
{
    auto* button = new QPushButton(Caption, pnlPaketMenu);
    button->setObjectName(QString::fromLatin1(Name));
    pnlPaketMenu->layout()->addWidget(button);
    return button;
}

int PaketSayfasi::PageIndex() const { return fMasa.pgMasa->indexOf(fMasa.tbsPaket); }

// Never consumes an event; it only watches and passes each one on.
bool PaketSayfasi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fMasa.tbsPaket && event->type() == QEvent::Resize)
        FormResize();
    if (event->type() == QEvent::FocusIn) {
        if (watched == grdBekleyen || watched == fMasa.grdAcikMasalar || watched == fMasa.grdBosMasa)
            grdBekleyenEnter();
        else if (watched == grdYolda)
            grdYoldaEnter();
    }
    return QObject::eventFilter(watched, event);
}

// Buttons are named btnKurye1, btnKurye2, … in the order the couriers are read. "Tag" holds the
// courier's ID, which the dispatch and the totals use. The tooltip keeps the plain name because
// the caption is later replaced by the total text.
void PaketSayfasi::CreateKuryeButtons()
{
    const std::vector<TKurye> kuryeler = fData.ReadKuryeler();
    int no = 0;
    for (const TKurye& kurye : kuryeler) {
        auto* button = MenuButonu("", kurye.KuryeAdi);
        button->setObjectName(KuryeOnEki + QString::number(++no));
        button->setToolTip(kurye.KuryeAdi);
        button->setProperty("Tag", kurye.ID);
        button->setProperty("role", "kurye");
        connect(button, &QPushButton::clicked, this,
                [this, button] { RunGuarded([this, button] { KuryeButtonClick(button); }); });
        fKuryeButonlari.push_back(button);
    }
    // Resized after the couriers are added because the shared button height depends on their
    // count.
    FormResize();
    RefreshPaketList();
}

// The menu takes a tenth of the plan's width and the waiting panel half of the rest. For a
// 1280-pixel plan that is 128 for the menu and 576 for the waiting panel, with the road panel
// stretching over the remainder. All buttons share one height.
void PaketSayfasi::FormResize()
{
    const int menu = fMasa.width() / 10;
    pnlPaketMenu->setFixedWidth(menu);
    pnlBekleyen->setFixedWidth((fMasa.width() - menu) / 2);
    const int h = PaketButonYuksekligi(fMasa.tbsPaket->height(), int(fKuryeButonlari.size()));
    for (QPushButton* b : {btnPaketYeni, btnPaketHesap, btnPaketUrunEkle, btnPaketPrint, btnPaketIptal})
        b->setFixedHeight(h);
    for (QPushButton* b : fKuryeButonlari)
        b->setFixedHeight(h);
}

// The card's value is its position in the vector just read, so the vectors and grids must change
// together for `Odaktaki` to map a card back to its order. The first card becomes current; an
// empty list leaves no current card.
void PaketSayfasi::RefreshPaketList()
{
    fBekleyen = fData.ReadSiparisler(TPaketDurumu::Bekleyen);
    fYolda = fData.ReadSiparisler(TPaketDurumu::Yolda);
    const auto doldur = [](KartListesi* Grid, const std::vector<TPaketSiparisi>& Siparisler, TPaketDurumu Durum) {
        Grid->Clear();
        for (size_t i = 0; i < Siparisler.size(); ++i)
            Grid->AddKart(PaketKartSatirlari(Siparisler[i], Durum), int(i));
        if (!Siparisler.empty())
            Grid->setCurrentIndex(Grid->Kartlar()->index(0, 0));
    };
    doldur(grdBekleyen, fBekleyen, TPaketDurumu::Bekleyen);
    doldur(grdYolda, fYolda, TPaketDurumu::Yolda);
}

// Totals are read for this till. A courier with no entry in the map gets `std::nullopt`, and
// `KuryeButonYazisi` decides that caption.
void PaketSayfasi::CalculateKuryeSatisTutar()
{
    const std::map<int, Currency> tutarlar = fData.ReadKuryeSatisTutarlari(KasaNo());
    for (QPushButton* b : fMasa.findChildren<QPushButton*>()) {
        if (!b->objectName().startsWith(KuryeOnEki))
            continue;
        const auto it = tutarlar.find(b->property("Tag").toInt());
        b->setText(
            KuryeButonYazisi(b->toolTip(), it == tutarlar.end() ? std::nullopt : std::optional<Currency>(it->second)));
    }
}

// No valid value, or an index outside the active grid's vector, gives none. For example, value 2
// with two orders gives none. The order is returned as a copy.
std::optional<TPaketSiparisi> PaketSayfasi::Odaktaki() const
{
    const QVariant deger = AktifPaketGrid->Deger(AktifPaketGrid->currentIndex().row());
    const std::vector<TPaketSiparisi>& liste = AktifPaketGrid == grdYolda ? fYolda : fBekleyen;
    if (!deger.isValid() || deger.toInt() < 0 || size_t(deger.toInt()) >= liste.size())
        return std::nullopt;
    return liste[size_t(deger.toInt())];
}

// The message line may carry the SMS provider's or service's answer, which can be a megabyte:
// laid out whole, it kept the plan busy for minutes and stretched it millions of pixels wide.
void PaketSayfasi::Goster(const TSmsGosterim& Gosterim)
{
    // Each part is optional; an absent part leaves the message line or the tab caption as it was.
    if (Gosterim.Info)
        fMasa.lblInfo->setText(ShownMessage(*Gosterim.Info));
    if (Gosterim.Baslik)
        fMasa.pgMasa->setTabText(PageIndex(), *Gosterim.Baslik);
}

bool PaketSayfasi::CheckSms()
{
    // The message line and caption are updated whether or not a text can be sent.
    const TSmsKontrolu kontrol = Sms().CheckSms();
    Goster(kontrol.Gosterim);
    return kontrol.Gonderilebilir;
}

// The dispatch stands whatever the text does; only a database error or a failed read of the
// service's credit goes to the box, and then the lists stay as they were. An order another till
// closed, cancelled or sent on the road since the page read it is not sent (nor its customer
// texted): the cashier is told and the lists are read again.
void PaketSayfasi::KuryeButtonClick(QPushButton* Button)
{
    // With no focused card nothing happens, not even a permission prompt.
    const std::optional<TPaketSiparisi> siparis = Odaktaki();
    if (!siparis)
        return;
    // The grid the card came from, passed so that `YolaCikar` can check the order's state against
    // it. A value in `red` is the refusal text.
    const TPaketDurumu gorulen = AktifPaketGrid == grdYolda ? TPaketDurumu::Yolda : TPaketDurumu::Bekleyen;
    QString hata;
    std::optional<QString> red;
    try {
        red = fData.YolaCikar(siparis->ID, Button->property("Tag").toInt(), gorulen);
        // The customer is texted only when the dispatch was accepted. The SMS result's display is
        // applied even when it reports an error.
        if (!red) {
            const TPaketSms::TGonderim gonderim
                = Sms().SendSms(siparis->Telefon, siparis->Tutar.display(2) + QStringLiteral(" TL"), siparis->CariAdi);
            Goster(gonderim.Gosterim);
            if (gonderim.Hata)
                hata = *gonderim.Hata;
        }
    } catch (const db::EDatabaseError& e) {
        hata = e.message();
    }
    // A refusal and an error cannot both be set: a refusal skips the SMS, and an exception from
    // `YolaCikar` leaves `red` empty.
    if (red)
        fMasa.ShowMyOkDialog(*red);
    // On an error the lists and totals are not reread.
    if (!hata.isEmpty()) {
        fMasa.ShowDialog([&] {
            ShowMessage(hata, &fMasa);
            return 0;
        });
        return;
    }
    // Reached after a dispatch or a refusal, so the cards and the courier totals follow the
    // database.
    try {
        RefreshPaketList();
        CalculateKuryeSatisTutar();
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}

bool PaketSayfasi::Yetki(const QString& Kod)
{
    // The dialog reports 1 for granted and 0 for refused.
    return fMasa.ShowDialog([&] { return YetkiVeyaYetkiliOnayi(Kod, &fMasa) ? 1 : 0; }) == 1;
}

// The permission is asked only once there is a focused order: ADSPLS to add items, HSPALM to take
// payment. An order whose bill cannot be read (null) is left alone.
void PaketSayfasi::Teslim(bool IsAdisyon)
{
    const std::optional<TPaketSiparisi> siparis = Odaktaki();
    if (!siparis || !Yetki(IsAdisyon ? QStringLiteral("ADSPLS") : QStringLiteral("HSPALM")))
        return;
    try {
        if (const std::unique_ptr<TAdisyon> adisyon = fData.ReadAdisyon(siparis->ID, PageIndex()))
            fMasa.PaketTeslim(*adisyon, IsAdisyon);
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}

void PaketSayfasi::btnPaketUrunEkleClick() { Teslim(true); }

void PaketSayfasi::btnPaketHesapClick() { Teslim(false); }

// The printer is named in PAKETPRINTER. With no name, the cashier is told none is chosen. With no
// till printer, or an index of 0 or below, the cashier is asked to choose one.
void PaketSayfasi::btnPaketPrintClick()
{
    const std::optional<TPaketSiparisi> siparis = Odaktaki();
    if (!siparis)
        return;
    const QString yazici = ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("PAKETPRINTER")).trimmed();
    const int index = yazici.isEmpty() || !fPrinter ? 0 : fPrinter->PrinterIndexOf(yazici);
    if (yazici.isEmpty() || index <= 0) {
        fMasa.ShowDialog([&] {
            ShowMessageForm(yazici.isEmpty() ? QStringLiteral("Paket Yazıcı Seçimi Yapılmamış.!")
                                             : QStringLiteral("Lütfen Paket Printer Seçimi Yapınız.!"),
                            mtWarning, true);
            return 0;
        });
        return;
    }
    // The delivery slip report, printed for the order's ID on the chosen printer. On success, the
    // printed lines are recorded against the order.
    TPrintItem pi(QStringLiteral("PAKETSERVIS.FR3"), QString::fromLatin1(PrintSets::Adisyon), false, false, false);
    pi.SetPrinterIndex(index);
    try {
        const ReportResult<QStringList> basildi = fPrinter->SendPrintBillLines(pi, QString::number(siparis->ID));
        if (basildi.ok())
            fData.Yazdirildi(siparis->ID, basildi.value());
        else
            NotifyError(basildi.message());
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}

// Needs a focused order, the ADSIPT permission, a yes (answer 1) and an accepted reason dialog;
// leaving at any step changes nothing.
void PaketSayfasi::btnPaketIptalClick()
{
    const std::optional<TPaketSiparisi> siparis = Odaktaki();
    if (!siparis || !Yetki(QStringLiteral("ADSIPT")))
        return;
    if (fMasa.ShowMyQuestionDialog(QStringLiteral("Seçilen Siparişi İptal Etmek İstiyor musunuz?"),
                                   QStringLiteral("Evet İstiyorum"), QStringLiteral("Hayır İstemiyorum"))
        != 1)
        return;
    TfrmAciklama neden(QString(), &fMasa);
    neden.setWindowTitle(QStringLiteral("İPTAL NEDENİ"));
    SetTouchState(neden.edtAciklama, "iptal");
    if (fMasa.ShowDialog([&] { return neden.exec(); }) != QDialog::Accepted)
        return;
    try {
        if (const std::optional<QString> red
            = fData.Iptal(siparis->ID, neden.edtAciklama->toPlainText(), fMasa.Kasiyer())) {
            fMasa.ShowMyOkDialog(*red);
            return;
        }
        // The cancel ticket is printed only when a till printer exists, with ZENTORIAPRINT "1"
        // passed as a flag.
        if (fPrinter)
            fPrinter->PrintAdisyonGrup(QString::number(siparis->ID), false,
                                       ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("ZENTORIAPRINT")) == "1",
                                       fMasa.Kasiyer().KasiyerAdi);
        CalculateKuryeSatisTutar();
        RefreshPaketList();
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}

// A new order needs no card in focus. The customer comes from the pick list (with the caller-ID
// card for the address and a repeat, unless the settings skip it) or, when none was picked,
// from the quick card; closing that card without a customer leaves the plan as it was.
void PaketSayfasi::btnPaketYeniClick()
{
    TPaketMusterisi musteri;
    std::shared_ptr<TfrmCallarIDCustomer> kart;
    // With no caller-ID card this answer stays as a new order, so `Sonra` never repeats lines.
    int cevap = ccYeniSiparis;
    bool secildi = false;
    QString telefon;
    Currency bakiye;
    {
        TfrmlstCariDokunmatik list(false, QString(), QString(), QString(), &fMasa);
        // Only the first chosen row is used. The list is destroyed at the end of this block after
        // its fields are copied.
        if (fMasa.ShowDialog([&] { return list.exec(); }) == QDialog::Accepted && list.SubListCount() > 0) {
            musteri.CariID = list.SubListField(0, QStringLiteral("ID")).asString();
            musteri.CariKodu = list.SubListField(0, QStringLiteral("CARIKODU")).asString();
            musteri.CariAdi = list.SubListField(0, QStringLiteral("CARIADI")).asString();
            telefon = list.SubListField(0, QStringLiteral("TELEFON")).asString();
            bakiye = list.SubListField(0, QStringLiteral("BAKIYE")).asCurrency();
            secildi = true;
        }
    }
    if (secildi) {
        const QString adresEkrani = ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("PAKETSERVISADRESEKRANI"));
        // The address card appears when PAKETSERVISADRESEKRANI is empty or "0". Any other value
        // goes on with no address.
        if (adresEkrani.isEmpty() || adresEkrani == QLatin1String("0")) {
            // The card outlives the plan: a repeat enters the card's lines on the sales screen.
            kart = std::make_shared<TfrmCallarIDCustomer>(musteri.CariID, musteri.CariKodu, musteri.CariAdi, telefon,
                                                          bakiye);
            cevap = fMasa.ShowDialog([&] { return kart->exec(); });
            // A cancelled card still leads to the new order, but without an address.
            if (cevap != ccVazgec)
                musteri.AdresID = kart->AdresID();
        }
    } else {
        TfrmHizliCariTanim hizli(&fMasa);
        fMasa.ShowDialog([&] { return hizli.exec(); });
        // An empty ID after the quick card closes means no customer was made.
        if (hizli.edtID->text().isEmpty())
            return;
        musteri
            = {hizli.edtID->text(), hizli.edtCariKodu->text(), hizli.edtCariAdi->text(), hizli.edtCariAdresID->text()};
    }
    try {
        // Server time serves as both the open time and the last change time.
        const QDateTime simdi = GetServerDate();
        auto adisyon = std::make_unique<TAdisyon>(
            PaketMasasi(PageIndex()), QString(), fMasa.Plan().Data().GetAdisyonKodu(), musteri.CariID, musteri.CariKodu,
            musteri.CariAdi, musteri.AdresID, QString(), QString(), 0.0, 0, simdi, simdi, 0, false, Currency());
        // PAKETHESAP "1" turns on automatic payment for the bill.
        adisyon->SetOtoHesap(ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("PAKETHESAP"))
                             == QLatin1String("1"));
        TMasaSecimi secim {std::move(adisyon), true, QString(), {}};
        // Capturing `kart` keeps the card alive until the callback runs. Its lines are repeated
        // only when the card answered `ccTekrarla`. The caller-ID repeat flag is cleared after
        // every new order.
        secim.Sonra = [kart, cevap](TSaleSession& Session) {
            if (kart && cevap == ccTekrarla)
                SiparisiTekrarla(Session, kart->SecilenSatirlar(), TTekrarTuru::MasaPlani);
            Session.Screen().SetIsRepeatOrderCallerID(false);
        };
        fMasa.YeniPaketTeslim(std::move(secim));
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}
