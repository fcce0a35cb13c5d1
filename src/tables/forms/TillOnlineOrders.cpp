/*
 * Rings a stored platform order up on an empty receipt, and serves the sales screen's order key
 * and the marketplace registration page. LoadPlatformSiparis checks the order first. Then
 * SatirlariGir presses ENTER once per product, TutarlariSabitle sets each new line to the
 * platform's amount, and MusteriyiAta finds or creates the customer by phone. FiyatFarkiUygula
 * books the order's price difference on the subtotal. While lines are entered, the screen is told
 * the order id and line amount through SetPlatformSiparisSatiri, and a guard object clears that on
 * every return. btnSiparisClick chooses one of three companion order programs from INI settings
 * and signals it through INI keys. btnDerinovaSaveClick reads the settings page's controls by
 * object name and registers the firm.
 */
#include "tables/forms/TillOnlineOrders.h"

#include "tables/forms/PaketServis.h"
#include "tables/forms/untHizliCariTanim.h"
#include "tables/model/CallerIdData.h"
#include "tables/model/DerinovaKaydi.h"
#include "tables/model/PlatformSiparis.h"

#include "sales/model/keypad/CariList.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untShowMessage.h"
#include "core/system/untProcessHelpers.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Rings up the order's products through ENTER, each followed by its options; the new lines,
// one per product rung up. An option of a product that was not rung up is left out.
std::vector<std::pair<TSatisRow*, const TSiparisSatiri*>>
SatirlariGir(TSaleSession& Session, const TPlatformSiparis& Siparis, const QString& SiparisID)
{
    ISalesScreen& screen = Session.Screen();
    std::vector<std::pair<TSatisRow*, const TSiparisSatiri*>> girilen;
    // urunGirildi tells whether the latest product actually made a receipt line, so its options
    // may be chosen. sonOzellik tells whether any of those options was selected, so the options
    // panel needs confirming.
    bool urunGirildi = false;
    bool sonOzellik = false;
    for (const TSiparisSatiri& satir : Siparis.Satirlar) {
        if (!satir.IsUrun()) {
            // Options follow their product in the order's lines. An option after a zero-amount
            // product, or after one ENTER refused, finds urunGirildi false and is skipped.
            if (urunGirildi)
                sonOzellik = screen.OzellikSec(satir.OzellikID()) || sonOzellik;
            continue;
        }
        // Before the next product is entered, the previous product's options panel is confirmed,
        // but only if an option was picked and the panel still shows.
        if (sonOzellik && screen.IsOzellikPanelVisible())
            screen.PressKey(QStringLiteral("btnOzellikOk"));
        sonOzellik = false;
        urunGirildi = false;
        // Zero-amount products are skipped here, and the caller's expected count leaves them out
        // as well, so they never count as failures.
        if (satir.Tutar.isZero())
            continue;
        // The screen is told which order and amount this line comes from before ENTER reads it.
        screen.SetPlatformSiparisSatiri(SiparisID, satir.Tutar);
        // The row count before ENTER is the only sign the product was taken. For example, 3 rows
        // before and 4 after pair the new last row with this order line; still 3 means refused.
        const int once = int(Session.Fis->SatisRows().size());
        // Quantity and barcode go through the session as if the cashier had typed them, and ENTER
        // reads them from there.
        Session.Miktar = satir.Miktar;
        Session.Barkod = satir.Barkod;
        screen.PressKey(QStringLiteral("btnEnter"));
        const QList<TSatisRow*> satirlar = Session.Fis->SatisRows();
        urunGirildi = int(satirlar.size()) > once;
        if (urunGirildi)
            girilen.emplace_back(satirlar.last(), &satir);
    }
    // The last product's options panel has no following product to close it, so it is confirmed
    // here.
    if (screen.IsOzellikPanelVisible())
        screen.PressKey(QStringLiteral("btnOzellikOk"));
    return girilen;
}

// A line costs what the platform sold it for: its amount is the order's, its options are part
// of it. The shown unit price stays the rounded one.
void TutarlariSabitle(TSaleSession& Session, const std::vector<std::pair<TSatisRow*, const TSiparisSatiri*>>& Girilen)
{
    // The options are zeroed so they are not charged again on top of the platform amount set next.
    for (const auto& [satir, siparis] : Girilen) {
        for (TOzellikRow* ozellik : satir->Ozellikler())
            ozellik->SetFiyat(0);
        satir->SetTutar(siparis->Tutar);
    }
    // One refresh after all lines, so the list shows the fixed amounts.
    Session.Screen().RefreshList();
}

// The customer by the order's phone; an unlisted one is made on the quick customer card,
// filled with what the platform gave.
std::optional<TArayanCari> SiparisMusterisi(TSaleSession& Session, const TPlatformSiparis& Siparis)
{
    // When SiparisTelefonu yields no usable number, the quick card still opens. Its result cannot
    // be looked up by phone, so the function then ends with nullopt.
    const std::optional<QString> telefon = SiparisTelefonu(Siparis.Telefon);
    if (telefon) {
        if (auto cari = FindArayanCari(*telefon))
            return cari;
    }
    // The card is prefilled from the order, and whatever the cashier saves is looked up again by
    // phone after exec returns.
    TfrmHizliCariTanim kart(Session.Screen().Form());
    kart.edtCariTelefon->setText(Siparis.Telefon);
    kart.edtCariAdi->setText(Siparis.MusteriAdi);
    kart.edtCariAdres->setPlainText(Siparis.Adres);
    kart.edtCariIl->setText(Siparis.Il);
    kart.edtCariIlce->setText(Siparis.Ilce);
    kart.exec();
    return telefon ? FindArayanCari(*telefon) : std::nullopt;
}

// The customer found by phone is looked up again by customer code in the customer list and set on
// the sale. If either lookup fails, the sale gets no customer and no message.
void MusteriyiAta(TSaleSession& Session, const TPlatformSiparis& Siparis)
{
    const std::optional<TArayanCari> cari = SiparisMusterisi(Session, Siparis);
    if (!cari)
        return;
    TCariList list;
    if (list.Find(TCariArama::CariKodu, cari->CariKodu))
        Session.Screen().SetCari(list.Current());
}

// A positive difference becomes an amount surcharge and a negative one an amount discount, both on
// the subtotal. Zero does nothing. The amount's text travels in Session.Barkod as if typed.
void FiyatFarkiUygula(TSaleSession& Session, int FiyatFarki)
{
    if (FiyatFarki == 0)
        return;
    ISalesScreen& screen = Session.Screen();
    screen.PressKey(QStringLiteral("btnAraToplam"));
    Session.Barkod = FiyatFarkiMetni(FiyatFarki);
    screen.PressKey(FiyatFarki > 0 ? QStringLiteral("btnArttirimTutar") : QStringLiteral("btnIndTutar"));
}

}  // namespace

void TillOnlineOrders::LoadPlatformSiparis(TSaleSession& Session, const QString& SiparisID)
{
    ISalesScreen& screen = Session.Screen();
    // An open table plan is closed first, so the order lands on the sales screen and not under the
    // plan.
    if (screen.IsMasaOpen())
        CloseMasaPlani();
    // The order is refused while the receipt has any row, so order lines never mix with a sale
    // already in progress.
    if (!Session.Fis->Rows().isEmpty()) {
        Buzzer();
        screen.ShowErrorDialog(QStringLiteral("FİŞ AÇIK DURUMDA İKEN SİPARİŞ ALINAMAZ"));
        screen.ResetBarkod();
        return;
    }
    // An id that gives number 0 ends quietly, with no message.
    const int no = PlatformSiparisNo(SiparisID);
    if (no == 0)
        return;
    const std::optional<TPlatformSiparis> siparis = ReadPlatformSiparis(no);
    if (!siparis) {
        screen.ShowErrorDialog(QStringLiteral("SİPARİŞ BULUNAMADI : ") + SiparisID);
        return;
    }
    if (siparis->Satildi) {
        screen.ShowErrorDialog(QStringLiteral("SİPARİŞ DAHA ÖNCE SATILMIŞ : ") + SiparisID);
        return;
    }
    if (!siparis->Red.isEmpty()) {
        Buzzer();
        screen.ShowErrorDialog(siparis->Red);
        return;
    }
    // From here on, the order is known by the id rebuilt from its number, on the screen and in the
    // session.
    const QString id = QString::number(no);
    // Every product must exist for the receipt's price type before any line is entered, so one
    // unknown product leaves the receipt untouched.
    if (const QString eksik = BilinmeyenSiparisUrunu(*siparis, Session.Fis->FiyatTipID()); !eksik.isEmpty()) {
        screen.ShowErrorDialog(QStringLiteral("SİPARİŞTEKİ ÜRÜN BULUNAMADI : ") + eksik);
        return;
    }
    // The guard clears the screen's order-line marker on every return below, the failure return
    // included.
    struct ImportEnd {
        ISalesScreen& screen;
        ~ImportEnd() { screen.SetPlatformSiparisSatiri(QString(), Currency()); }
    } end {screen};
    const auto girilen = SatirlariGir(Session, *siparis, id);
    // Expected count: products with a nonzero amount, the same rule SatirlariGir skips by. For
    // example, 3 products, one of them at 0, plus 2 options give 2.
    const size_t beklenen = std::count_if(siparis->Satirlar.begin(), siparis->Satirlar.end(),
                                          [](const TSiparisSatiri& s) { return s.IsUrun() && !s.Tutar.isZero(); });
    // If any product was refused, the whole import is dropped: the receipt is cleared rather than
    // left holding part of the order.
    if (girilen.size() != beklenen) {
        screen.Clear();
        screen.ShowErrorDialog(QStringLiteral("SİPARİŞ SATIŞA ALINAMADI : ") + id);
        return;
    }
    TutarlariSabitle(Session, girilen);
    MusteriyiAta(Session, *siparis);
    // The marker is cleared here, before the guard would, so the price-difference keys pressed
    // next run without an order line attached.
    screen.SetPlatformSiparisSatiri(QString(), Currency());
    FiyatFarkiUygula(Session, siparis->FiyatFarki);
    // The order id is stored on the session only after every line, the customer and the difference
    // are in.
    Session.PlatformSiparisID = id;
    screen.ShowPlatformSiparis(id);
}

// Linux has no way to bring another program's window forward: the order programs come to the
// front themselves when the till writes their mailbox keys.
void TillOnlineOrders::btnSiparisClick(TSaleSession& /*Session*/)
{
    // The first program is chosen by a nonzero setting. It is only signalled and never started
    // from here; the new-order key is cleared first.
    if (ReadIniValue("SETTINGS", "QARVOSIPARIS").trimmed().toInt() != 0) {
        WriteIniValue("SIPARIS", "YENISIPARIS", QString());
        if (IsProcessRunning(QStringLiteral("Qarvo.exe")))
            WriteIniValue("ORDER", "NEWORDER", "0");
        else
            ShowMessage(QStringLiteral("Qarvo Uygulaması Açık Değil"));
        return;
    }
    // The second program is used only when its executable is in the application directory. Its
    // test setting runs it from another path.
    const QString kelvora = QStringLiteral("KelvoraOnlineSiparis.exe");
    if (QFileInfo::exists(AppFile(kelvora))) {
        const bool test = ReadIniValue("DERINOVA", "TEST") == "1";
        const QString program = test ? ResolvePath(QStringLiteral("/opt/zentoria-dev"), kelvora) : AppFile(kelvora);
        // If it is not running, it is started and given 2 seconds. If it has still not appeared
        // after that, the cashier gets the not-open message.
        if (!IsProcessRunning(kelvora) && QFileInfo::exists(program)) {
            Shell().shellExecute("open", program, QString(), QString(), TShowMode::Normal);
            TimeService::Delay(2000);
        }
        if (IsProcessRunning(kelvora))
            WriteIniValue("ORDER", "NEWORDER", "0");
        else
            ShowMessage(QStringLiteral("Kelvora Online Sipariş Uygulaması Açık Değil"));
        return;
    }
    // The fallback third program is started when it is not running. It gets no order signal and
    // shows no message.
    const QString zentoria = QStringLiteral("ZentoriaSiparis.exe");
    const QString program = ReadIniValue("SETTINGS", "TEST") == "1"
        ? ResolvePath(QStringLiteral("/opt/zentoria-dev"), zentoria)
        : AppFile(zentoria);
    WriteIniValue("SIPARIS", "YENISIPARIS", QString());
    if (!IsProcessRunning(zentoria))
        Shell().shellExecute("open", program, QString(), QString(), TShowMode::Normal);
}

void TillOnlineOrders::btnDerinovaSaveClick(TSaleSession& Session, QWidget& Page)
{
    // A missing edit reads as empty text.
    const auto text = [&Page](const char* Name) {
        const auto* edit = Page.findChild<QLineEdit*>(QString::fromLatin1(Name));
        return edit ? edit->text() : QString();
    };
    // A missing checkbox counts as checked.
    const auto checked = [&Page](const char* Name) {
        const auto* box = Page.findChild<QCheckBox*>(QString::fromLatin1(Name));
        return !box || box->isChecked();
    };
    TDerinovaFirma firma;
    firma.CategoryId = text("edtDerinovaCategoryId");
    firma.StoreName = text("edtDerinovaStoreName");
    firma.UserFullName = text("edtDerinovaUserFullName");
    firma.TaxName = text("edtDerinovaTaxName");
    firma.TaxNo = text("edtDerinovaTaxNo");
    firma.MinOrderPrice = text("edtDerinovaMinOrderPrice");
    firma.PaymentTypeCash = checked("chkDerinovaCash");
    firma.PaymentTypeCreditCard = checked("chkDerinovaCreditCard");
    firma.PaymentTypeOnlineCreditCard = checked("chkDerinovaOnlineCreditCard");
    firma.IsDelivery = checked("chkDerinovaDelivery");
    firma.Iban = text("edtDerinovaIban");
    firma.GsmNumber = text("edtDerinovaGsmNumber");
    firma.Address = text("edtDerinovaAddress");
    firma.BuildingNo = text("edtDerinovaBuildingNo");
    firma.DoorNo = text("edtDerinovaDoorNo");
    // DerinovaRed checks the record together with the firm id already on the page. Any returned
    // text is a refusal, shown on the page, and nothing is sent.
    if (const QString red = DerinovaRed(firma, text("edtDerinovaFirmaId")); !red.isEmpty()) {
        ShowMessage(red, &Page);
        return;
    }
    // Two confirmations; a No on either stops before anything is sent.
    if (!ConfirmYesNo(&Page, QStringLiteral("Derinova Sisteminde Firmanızı Açmak İstiyor musunuz?"))
        || !ConfirmYesNo(&Page,
                         QStringLiteral("Derinova Firma Açılışı Yapılacak. Girdiğiniz Bilgilerin Doğruluğundan "
                                        "Emin misiniz?")))
        return;
    const TDerinovaCevabi cevap = DerinovaKaydet(firma);
    QString mesaj = cevap.Mesaj;
    // Only a registered answer updates the page's firm id, the settings and the order key.
    // Otherwise only the answer's message is shown.
    if (cevap.Kayitli) {
        if (auto* id = Page.findChild<QLineEdit*>(QStringLiteral("edtDerinovaFirmaId")))
            id->setText(cevap.FirmaID);
        // The firm is open at the marketplace whatever the file does: a firm id the till lost would
        // let the page register it a second time, so the cashier is given the id to keep.
        if (!SaveDerinovaAyarlari(firma, cevap.FirmaID))
            mesaj
                = QStringLiteral("Derinova Firma Kaydı Yapıldı, Ancak Bilgiler Ayar Dosyasına Yazılamadı. Firma No : ")
                + cevap.FirmaID;
        // A registered firm takes its orders through the marketplace's order program.
        const QString kelvora = QStringLiteral("KelvoraOnlineSiparis.Exe");
        // The order key is shown only when the order program's executable exists, at the test
        // location or in the application directory.
        const bool test = ReadIniValue("DERINOVA", "TEST") == "1";
        Session.Screen().ShowSiparisButton(
            QFileInfo::exists(test ? ResolvePath(QStringLiteral("/opt/zentoria-dev"), kelvora) : AppFile(kelvora)));
    }
    ShowMessage(mesaj, &Page);
}
