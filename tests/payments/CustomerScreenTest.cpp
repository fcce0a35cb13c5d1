// The customer screen: the copy of the sales list it draws from and its looks, its pictures, and
// the window over the sales form as the program wires it (built directly: the offscreen screen
// has no second monitor).
#include "payments/forms/TillDevices.h"
#include "payments/forms/untMusteriEkrani.h"
#include "payments/model/CustomerScreenPicture.h"
#include "payments/model/CustomerScreenRows.h"

#include "ui_untMusteriEkrani.h"

#include "sales/WholeTillSupport.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TSatisRow> NewSatisRow(int PluNo, bool Iptal, bool Ikram)
{
    auto row = std::make_unique<TSatisRow>("86911" + QString::number(PluNo), "Ayran", "AD", Currency(1), Currency(10),
                                           Currency(10), Currency(8), PluNo, 1, "", "", TBarkodType::btNormal);
    row->SetIsIptal(Iptal);
    row->SetIsIkram(Ikram);
    return row;
}

void SavePicture(const QString& Path, const QColor& Color)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Color);
    ASSERT_TRUE(picture.save(Path)) << Path.toStdString();
}

}  // namespace

class CustomerScreenRows : public DbTest { };

// Each row kind as the customer screen draws it; a font size of 0 and an invalid colour keep
// the list's own.
TEST_F(CustomerScreenRows, EachKindOfRowHasItsLook)
{
    const auto iptal = NewSatisRow(101, true, false);
    const auto ikram = NewSatisRow(102, false, true);
    const auto satis = NewSatisRow(103, false, false);
    // The option takes the voided row as its parent, so its expected style differs from the plain
    // Option case only by strike-out; the option carries its parent's void state.
    TOzellikRow iptalOzellik(iptal.get(), 1, "Acılı", 0, 0, false);
    TOzellikRow ozellik(satis.get(), 2, "Soğansız", 0, 0, false);
    TAraToplamRow araToplam(Currency(20));
    TOdemeRow odeme(1, Currency(20), Currency(), "", "", "", Currency(), Currency());
    TIndirimRow indirim(satis.get(), "Y", false, 10, Currency(1));
    TArttirimRow arttirim(1, false, 10, Currency(1));
    TParaUstuRow paraUstu(Currency(5), "", Currency());
    TToplamRow toplam(Currency(20));
    TKDVToplamRow kdvToplam(Currency(2));
    // Expected styles read in the order Color, Bold, Italic, StrikeOut, PointSize, as compared
    // below; VoidedLine, for example, is red, bold and struck out at size 0. A default style has
    // an invalid colour and size 0. The Note case has no row at all and still yields one Diger
    // line with the default style, and VatTotal shares the Toplam kind and look with Total.
    const struct {
        const char* name;
        TRow* row;
        TMusteriSatirTipi tip;
        TReceiptItemStyle style;
    } cases[] = {
        {"VoidedLine", iptal.get(), TMusteriSatirTipi::Satis, {QColor(255, 0, 0), true, false, true, 0}},
        {"ComplimentaryLine", ikram.get(), TMusteriSatirTipi::Satis, {QColor(255, 128, 0), true, false, false, 0}},
        {"SaleLine", satis.get(), TMusteriSatirTipi::Satis, {}},
        {"OptionOfVoidedLine", &iptalOzellik, TMusteriSatirTipi::Ozellik, {QColor(0, 128, 128), true, true, true, 12}},
        {"Option", &ozellik, TMusteriSatirTipi::Ozellik, {QColor(0, 128, 128), true, true, false, 12}},
        {"Subtotal", &araToplam, TMusteriSatirTipi::AraToplam, {QColor(0, 0, 255), true, false, false, 0}},
        {"Payment", &odeme, TMusteriSatirTipi::Odeme, {QColor(0, 128, 0), true, false, false, 0}},
        {"Discount", &indirim, TMusteriSatirTipi::Indirim, {QColor(128, 0, 128), true, true, false, 0}},
        {"Surcharge", &arttirim, TMusteriSatirTipi::Arttirim, {QColor(128, 128, 0), true, true, false, 0}},
        {"Change", &paraUstu, TMusteriSatirTipi::ParaUstu, {QColor(128, 128, 128), true, false, false, 0}},
        {"Total", &toplam, TMusteriSatirTipi::Toplam, {QColor(128, 0, 0), true, false, false, 0}},
        {"VatTotal", &kdvToplam, TMusteriSatirTipi::Toplam, {QColor(128, 0, 0), true, false, false, 0}},
        {"Note", nullptr, TMusteriSatirTipi::Diger, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is given alone with the caption "caption" and an empty second field, so exactly
        // one line must come out; the empty second field does not cause an item to be dropped,
        // only an empty caption does.
        const QList<TMusteriEkraniSatiri> satirlar = MusteriEkraniSatirlari({{"caption", "", c.row}});
        ASSERT_EQ(satirlar.size(), 1);
        EXPECT_EQ(satirlar[0].Caption, "caption");
        EXPECT_EQ(satirlar[0].Tip, c.tip);
        const TReceiptItemStyle style = MusteriEkraniStyle(satirlar[0]);
        EXPECT_EQ(style.Color, c.style.Color);
        EXPECT_EQ(style.Bold, c.style.Bold);
        EXPECT_EQ(style.Italic, c.style.Italic);
        EXPECT_EQ(style.StrikeOut, c.style.StrikeOut);
        EXPECT_EQ(style.PointSize, c.style.PointSize);
    }
}

// The copy keeps what the screen needs once the rows are gone: items without a caption are left
// out, a sale line keeps its PLU number and barcode.
TEST_F(CustomerScreenRows, TheCopyOutlivesTheRows)
{
    auto satis = NewSatisRow(105, false, false);
    // The first item has an empty caption and is dropped; the second keeps its caption and points
    // at the same sale row.
    const QList<TReceiptListItem> items = {{"", "", satis.get()}, {"1 X AYRAN", "SATIŞ", satis.get()}};
    const QList<TMusteriEkraniSatiri> satirlar = MusteriEkraniSatirlari(items);
    // Freeing the row before the checks shows that the line holds its own PLU number and barcode
    // rather than reading them through the row. PLU 105 gives the barcode "86911105", built by
    // NewSatisRow.
    satis.reset();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].Caption, "1 X AYRAN");
    EXPECT_EQ(satirlar[0].PluNo, 105);
    EXPECT_EQ(satirlar[0].Barkod, "86911105");
}

// UrunResmi looks in the picture folder for the barcode as .png, then .jpg, then .bmp. If none of
// these exists it falls back to MusteriEkrani.Png beside the program, and with neither it returns
// a null QString. A picture for another barcode does not count.
TEST(CustomerScreenPicture, ProductPictureThenDefaultThenNone)
{
    TestAppFolder app;
    ASSERT_TRUE(QDir(app.path()).mkpath("Resim"));
    const QString resim = app.file("Resim");
    const struct {
        const char* name;
        QStringList files;  // in the picture folder, "MusteriEkrani.Png" beside the program
        const char* shown;  // "" for none
    } cases[] = {
        {"PngFirst", {"Resim/8691111.png", "Resim/8691111.jpg", "Resim/8691111.bmp"}, "Resim/8691111.png"},
        {"JpgBeforeBmp", {"Resim/8691111.jpg", "Resim/8691111.bmp"}, "Resim/8691111.jpg"},
        {"OnlyBmp", {"Resim/8691111.bmp", "MusteriEkrani.Png"}, "Resim/8691111.bmp"},
        {"OtherProductsOnly", {"Resim/8692222.png", "MusteriEkrani.Png"}, "MusteriEkrani.Png"},
        {"NothingAtAll", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The files hold only the text "picture", so the choice depends on which files exist, not
        // on whether they decode. Each case removes its files afterwards so the next case starts
        // from an empty folder.
        for (const QString& file : c.files)
            app.writeFile(file, "picture");
        const QString shown = QString::fromUtf8(c.shown);
        // An empty "shown" expects a null QString rather than the path of an empty name.
        EXPECT_EQ(UrunResmi(resim, "8691111"), shown.isEmpty() ? QString() : app.file(shown));
        for (const QString& file : c.files)
            QFile::remove(app.file(file));
    }
}

// The screen over the sales form, the devices wired as the program wires them.
class CustomerScreen : public WholeTillTest {
protected:
    // The till is opened after the base setup, so each test here starts with a sales form ready to
    // sell.
    void SetUp() override
    {
        WholeTillTest::SetUp();
        openTill();
    }
    // The form's CustomerScreen service is the same TillDevices object the tests call, so the
    // screen is made the way the program makes it.
    TSalesFormServices tillServices() override
    {
        TSalesFormServices services = devicesParts.Services();
        services.CustomerScreen = &devices;
        return services;
    }
    // The customer screen as the devices make it, on a monitor right of the sales form's.
    TfrmMusteriEkrani& showScreen()
    {
        // EXPECT_NE is used because ASSERT cannot return from a function that returns a reference;
        // if the screen is missing, the failure is logged before the dereference.
        devices.ShowCustomerScreen(form->Session(), Area);
        auto* screen = form->findChild<TfrmMusteriEkrani*>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void sell(const char* Plu)
    {
        // A sale is made as a cashier makes one: the PLU is typed on the keypad and Enter is
        // pressed.
        TypeOnKeypad(*form, Plu);
        key("btnEnter")->click();
    }

    // Area is both the rectangle handed to ShowCustomerScreen and the geometry and x position the
    // tests expect back.
    static constexpr QRect Area {1024, 0, 800, 600};
    TillDevices devices;
    TillParts devicesParts {nullptr, &devices, &devices};
};

TEST_F(CustomerScreen, IsMadeOnceAsAWindowOfTheSalesForm)
{
    TfrmMusteriEkrani& screen = showScreen();
    // A second call with another rectangle must neither make a second screen nor move the first:
    // the geometry stays Area.
    devices.ShowCustomerScreen(form->Session(), QRect(0, 0, 640, 480));
    EXPECT_EQ(form->findChildren<TfrmMusteriEkrani*>().size(), 1);
    EXPECT_TRUE(screen.isWindow());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.geometry(), Area);
    EXPECT_TRUE(screen.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(screen.windowTitle(), "Müşteri Ekranı");
    // The one-second timer is what refreshes the screen's copy; the tests call tmrDataTimer
    // directly instead of waiting for it.
    EXPECT_TRUE(screen.tmrData->isActive());
    EXPECT_EQ(screen.tmrData->interval(), 1000);
}

// The player is there, not running and has two pictures: this screen starts it, and moves off
// its monitor while the receipt is empty. Without the player the screen stays where it is.
TEST_F(CustomerScreen, StatusTellsThePlayerWhetherASaleIsInProgress)
{
    const struct {
        const char* name;
        bool player;
    } cases[] = {{"PlayerStartedHere", true}, {"NoPlayer", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded shell calls and the player file are cleared first so the earlier case's start
        // or file does not carry over. When it is wanted, the player is an owner-executable
        // script.
        shell->calls.clear();
        QFile::remove(app->file("TolvexReklam.Exe"));
        if (c.player) {
            app->writeFile("TolvexReklam.Exe", "#!/bin/sh\n");
            QFile(app->file("TolvexReklam.Exe")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        // Two FILES entries are needed for the player to be started; with only one it is left
        // alone, as the next test shows.
        WriteReklamIniValue("FILES", "0", "a.png");
        WriteReklamIniValue("FILES", "1", "b.png");
        TfrmMusteriEkrani screen(form->Session(), Area);
        EXPECT_EQ(screen.ReklamBaslatildi(), c.player);
        const auto started = shell->ofKind(ShellCall::Kind::ShellExecute);
        ASSERT_EQ(started.size(), c.player ? 1u : 0u);
        if (c.player) {
            EXPECT_EQ(started[0].program, app->file("TolvexReklam.Exe"));
            EXPECT_EQ(started[0].mode, TShowMode::Minimized);
        }

        // With an empty receipt the timer writes STATUS "0". If the player was started here, the
        // screen also moves to Area.left() + 2 × width, e.g. 1024 + 2 × 800 = 2624, off its
        // monitor; without the player it stays at 1024.
        screen.tmrDataTimer();
        EXPECT_EQ(ReadReklamIniValue("SETTINGS", "STATUS"), "0");
        EXPECT_EQ(screen.x(), c.player ? Area.left() + 2 * screen.width() : Area.left());
        EXPECT_TRUE(screen.tmrData->isActive());

        // After one sale the next tick writes STATUS "1" and brings the screen back to
        // Area.left(). Clearing the form then empties the receipt for the next case.
        sell("101");
        screen.tmrDataTimer();
        EXPECT_EQ(ReadReklamIniValue("SETTINGS", "STATUS"), "1");
        EXPECT_EQ(screen.x(), Area.left());
        form->Clear();
    }
}

TEST_F(CustomerScreen, APlayerAlreadyRunningOrWithOnePictureIsLeftAlone)
{
    app->writeFile("TolvexReklam.Exe", "#!/bin/sh\n");
    QFile(app->file("TolvexReklam.Exe")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    WriteReklamIniValue("FILES", "0", "a.png");
    {
        // The first screen lives in its own block, so it is destroyed before the second entry is
        // written and the second screen is built.
        TfrmMusteriEkrani screen(form->Session(), Area);
        EXPECT_FALSE(screen.ReklamBaslatildi()) << "one picture";
    }
    WriteReklamIniValue("FILES", "1", "b.png");
    // The shell reports the program as running, so even with two pictures nothing is started.
    shell->running << "TolvexReklam.Exe";
    TfrmMusteriEkrani screen(form->Session(), Area);
    EXPECT_FALSE(screen.ReklamBaslatildi()) << "already running";
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::ShellExecute).empty());
}

// The list with the rows' looks, the message lines and the amount due, as the sales form shows
// them; a receipt cleared between two looks leaves the copy drawable.
TEST_F(CustomerScreen, MirrorsTheSalesList)
{
    TfrmMusteriEkrani& screen = showScreen();
    sell("101");
    sell("101");
    sell("101");
    QList<TSatisRow*> lines = ScreenFis()->SatisRows();
    ASSERT_EQ(lines.size(), 3);
    lines[0]->SetIsIptal(true);
    lines[0]->AddOzellik(new TOzellikRow(lines[0], 1, "Acılı", 0, 0, false));
    lines[1]->SetIsIkram(true);
    // The form's own list is refreshed first, because the screen copies what the form shows.
    form->RefreshList();
    screen.tmrDataTimer();

    QListWidget* list = screen.ui->lstSatis;
    const TShownSale shown = form->Shown();
    ASSERT_EQ(list->count(), 4);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), shown.Items[i].Caption);
    const QListWidgetItem* iptal = list->item(0);
    EXPECT_EQ(iptal->foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(iptal->font().strikeOut());
    const QListWidgetItem* ozellik = list->item(1);
    EXPECT_EQ(ozellik->foreground().color(), QColor(0, 128, 128));
    EXPECT_EQ(ozellik->font().pointSize(), 12);
    EXPECT_TRUE(ozellik->font().bold() && ozellik->font().italic() && ozellik->font().strikeOut());
    const QListWidgetItem* ikram = list->item(2);
    EXPECT_EQ(ikram->foreground().color(), QColor(255, 128, 0));
    EXPECT_TRUE(ikram->font().bold());
    EXPECT_FALSE(ikram->font().strikeOut());
    // The plain sale line at index 3 must be at least its font height plus 10 pixels tall.
    EXPECT_GE(list->item(3)->sizeHint().height(), QFontMetrics(list->item(3)->font()).height() + 10);
    EXPECT_EQ(screen.ui->lblMesaj1->text(), ScreenText(*form, "lblMesaj1"));
    EXPECT_EQ(screen.ui->lblMesaj2->text(), ScreenText(*form, "lblMesaj2"));
    EXPECT_EQ(screen.ui->edtToplamTutar->text(), ToplamTutar(*form));
    EXPECT_FALSE(screen.ui->edtToplamTutar->text().isEmpty());

    // Clearing frees the receipt's rows while the screen still holds its last copy, so grab() must
    // draw without touching them; the next tick then empties the list.
    form->Clear();
    EXPECT_FALSE(screen.grab().isNull()) << "drawn from the copy, not from the freed rows";
    screen.tmrDataTimer();
    EXPECT_EQ(list->count(), 0);
}

// The last line's product picture: only a ".bmp" of its barcode there, it shows; none there,
// "MusteriEkrani.Png"; nothing at all, the logo.
TEST_F(CustomerScreen, ShowsTheLastProductsPicture)
{
    ASSERT_TRUE(QDir(app->path()).mkpath("Resim"));
    // PATHRESIM points the screen at the picture folder, and the sold line's barcode names the
    // product file. Only a .bmp is written, so the last format in the lookup order is the one the
    // real screen must find.
    WriteIniValue("SETTINGS", "PATHRESIM", app->file("Resim"));
    sell("101");
    const QString barkod = ScreenFis()->SatisRows().value(0)->Barkod();
    ASSERT_FALSE(barkod.isEmpty());
    const struct {
        const char* name;
        bool urunResmi;
        bool varsayilan;
        QColor shown;  // invalid: the logo
    } cases[] = {
        {"ProductBmp", true, true, Qt::red},
        {"DefaultPicture", false, true, Qt::blue},
        {"Logo", false, false, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both pictures are removed before each case, and a new shown screen is built so isVisible
        // reflects this case alone.
        QFile::remove(app->file("Resim/" + barkod + ".bmp"));
        QFile::remove(app->file("MusteriEkrani.Png"));
        if (c.urunResmi)
            SavePicture(app->file("Resim/" + barkod + ".bmp"), Qt::red);
        if (c.varsayilan)
            SavePicture(app->file("MusteriEkrani.Png"), Qt::blue);
        TfrmMusteriEkrani screen(form->Session(), Area);
        screen.show();
        screen.tmrDataTimer();
        EXPECT_EQ(screen.ui->ImgKelvoraResim->isVisible(), !c.shown.isValid());
        EXPECT_EQ(screen.ui->ImgUrun->isVisible(), c.shown.isValid());
        if (c.shown.isValid()) {
            const QImage picture = screen.ui->ImgUrun->pixmap().toImage();
            ASSERT_FALSE(picture.isNull());
            // The one-colour picture's centre pixel tells which file was loaded: red for the
            // product, blue for MusteriEkrani.Png. With neither, the logo widget shows and ImgUrun
            // is hidden.
            EXPECT_EQ(picture.pixelColor(picture.rect().center()), c.shown);
        }
    }
}

TEST_F(CustomerScreen, WelcomeLinesAndRates)
{
    // Without MUSTERIEKRANI settings the two lines keep their built-in texts. An empty currency
    // list hides the rates panel, and without MusteriEkraniAlt.Png the bottom picture is hidden.
    form->Session().DovizList.Clear();
    {
        TfrmMusteriEkrani screen(form->Session(), Area);
        screen.show();
        EXPECT_EQ(screen.ui->lblMusteriEkrani1->text(), "KELVORA BARKOD ÇÖZÜMLERİ");
        EXPECT_EQ(screen.ui->lblMusteriEkrani2->text(), "HOŞGELDİNİZ");
        EXPECT_FALSE(screen.ui->pnlDoviz->isVisible()) << "no currencies, no rates";
        EXPECT_FALSE(screen.ui->Image2->isVisible()) << "no bottom picture";
    }
    WriteIniValue("MUSTERIEKRANI", "MESAJ1", "ÇARŞI MARKET");
    WriteIniValue("MUSTERIEKRANI", "MESAJ2", "İYİ GÜNLER");
    // One currency at rate 1234.5 is listed as "1.234,50", with a dot grouping thousands, a comma
    // before the decimals and two decimals.
    form->Session().DovizList.Add(std::make_unique<TDoviz>(1, "USD", "Dolar", "", Currency::fromString("1234.5")));
    SavePicture(app->file("MusteriEkraniAlt.Png"), Qt::green);
    TfrmMusteriEkrani screen(form->Session(), Area);
    screen.show();
    EXPECT_EQ(screen.ui->lblMusteriEkrani1->text(), "ÇARŞI MARKET");
    EXPECT_EQ(screen.ui->lblMusteriEkrani2->text(), "İYİ GÜNLER");
    ASSERT_TRUE(screen.ui->pnlDoviz->isVisible());
    ASSERT_EQ(screen.ui->lstDoviz->topLevelItemCount(), 1);
    EXPECT_EQ(screen.ui->lstDoviz->topLevelItem(0)->text(0), "USD");
    EXPECT_EQ(screen.ui->lstDoviz->topLevelItem(0)->text(1), "1.234,50");
    EXPECT_TRUE(screen.ui->Image2->isVisible());
}
