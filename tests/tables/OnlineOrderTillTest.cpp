// An online order rung up on the sales form as the order program left it: the lines at the
// order's amounts with their options, the price change through the subtotal keys, the customer
// by phone, the order's id on the screen; an order that cannot be rung up as sold is refused.

#include "fixtures/CaseNames.h"
#include "fixtures/LocalHttpServer.h"
#include "sales/ModalScript.h"
#include "tables/TablesTillSupport.h"

#include "tables/forms/untMasa.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untError.h"
#include "platform/AppDir.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OnlineOrderTill : public TablesTillTest {
protected:
    void SetUp() override
    {
        TablesTillTest::SetUp();
        Exec("INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, KISAADI, GRUPID, REYONID, BIRIM1, TOPTANKDV, "
             "PERAKENDEKDV, DEPTNO, PLUNO, TARTILI) VALUES (900, 'STK0900', 'Mantı', 'Mantı', 1, 3, 'PORSİYON', 10, "
             "10, 2, 900, 'H')");
        Exec("INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) VALUES (900, '8690100', 'PORSİYON', 1), "
             "(1, '8690200', 'BARDAK', 1)");
        Exec("INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) VALUES (900, 2, 120), (900, 3, 120), (900, 4, "
             "120)");
        Exec("INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT, KATEGORI, COKLUSECIM) VALUES "
             "(907, 900, 1, 'Yoğurtlu', 1, 5, 'Sos', 1), (909, 900, 2, 'Sarımsaksız', 1, 0, 'Sos', 1), (911, 900, 3, "
             "'Acılı', 1, 3, 'Sos', 1)");
        Exec("INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI) VALUES (501, 'HE01', 'Hakan Er')");
        Exec("INSERT INTO TBL_CARI_ADRES (CARIID, ADRES, TELEFON) VALUES (501, 'Moda Cad. 5', '555 123 45 67')");
    }
    // Order 5012 of Hakan's: Mantı 3 for 100,00 with options 907 and 911, a Çay left at 0,
    // and 7,50 off the order.
    void Siparis(const QString& Barkod = "8690100", const QString& PosFisID = "NULL")
    {
        Exec(
            "INSERT INTO TBL_SIPARIS_PLATFORM_MAIN (ID, CUSTOMERPHONE, CUSTOMERNAME, ADDRESS, CHANGEINTOTAL, POSFISID) "
            "VALUES (5012, '+90 555 123 45 67', 'Hakan Er', 'Moda', -750, "
            + PosFisID + ")");
        Exec("INSERT INTO TBL_SIPARIS_PLATFORM_DETAY (SIPARISID, SIRANO, TIP, BARKOD, MIKTAR, TUTAR) VALUES (5012, 1, "
             "'U', '"
             + Barkod
             + "', 3, 100), (5012, 2, 'O', '907', 1, 0), (5012, 3, 'O', '911', 1, 0), (5012, 4, 'U', '8690200', 1, 0), "
               "(5012, 5, 'O', '909', 1, 0)");
    }
    QString ShownError(const std::function<void()>& Action)
    {
        QString shown;
        ModalScript script({[&shown](QWidget* modal) {
            auto* error = As<TfrmError>(modal);
            if (error)
                shown = error->Label1->text();
            modal->close();
        }});
        Action();
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        return shown;
    }
    // The till with the settings panel open, its marketplace page talking to Marketplace; the web
    // exchange needs its time-out to run.
    TfrmMain& openRegistration(const LocalHttpServer& Marketplace)
    {
        WriteIniValue("DERINOVA", "URL", Marketplace.url("/"));
        TimeService::SetTimeScale(0.01);
        TfrmMain& f = openTill();
        OpenSettingsPanel(f);
        return f;
    }
    // A step that notes a message box's text in Shown and presses its Button.
    static ModalScript::Step Press(QStringList& Shown, const char* Button)
    {
        return [&Shown, Button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            Shown << box->text();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QString::fromUtf8(Button))
                    b->click();
            }
        };
    }
};

TEST_F(OnlineOrderTill, TheOrderIsRungUpExactlyAsSold)
{
    Siparis();
    TfrmMain& f = openTill();
    WriteIniValue("SIPARIS", "SIPARISID", "5012");
    f.tmrSiparisTimer();
    const QList<TSatisRow*> satirlar = ScreenFis()->SatisRows();
    ASSERT_EQ(satirlar.size(), 1) << "the product sold at 0 is not rung up";
    const TSatisRow& manti = *satirlar.front();
    EXPECT_EQ(manti.Barkod(), "8690100");
    EXPECT_EQ(manti.Miktar(), Currency(3));
    EXPECT_EQ(manti.Fiyat(), Currency::fromString("33,33"));
    EXPECT_EQ(manti.GetTutar(), Currency(100)) << "the order's amount, not 3 x 33,33";
    QList<int> ozellikler;
    for (const TOzellikRow* o : manti.Ozellikler())
        ozellikler << o->OzellikID();
    EXPECT_EQ(ozellikler, QList<int>({907, 911})) << "909 came under the product that was not rung up";
    EXPECT_EQ(ScreenFis()->IndirimTutar(), Currency::fromString("-7,5"));
    EXPECT_EQ(ScreenFis()->AraToplam(), Currency::fromString("92,5"));
    EXPECT_EQ(f.findChild<QLabel*>("lblMasaAdi")->text(), "5012");
    EXPECT_EQ(f.Session().PlatformSiparisID, "5012");
    EXPECT_EQ(ScreenFis()->MusteriKodu(), "HE01");
    EXPECT_EQ(ReadIniValue("SIPARIS", "SIPARISID"), "") << "the mailbox is emptied";
}

// On a table till the plan is the idle screen: the mailbox is read while it is up, and the
// order closes the plan and is rung up.
TEST_F(OnlineOrderTill, AMailboxOrderIsImportedWhileTheTablePlanIsUp)
{
    Siparis();
    TfrmMain& f = openTill();
    f.tmrMasa->stop();
    f.tmrSiparis->stop();
    SettingsCheck(f, "chkMasa")->setChecked(true);
    bool mailboxRead = false;
    ModalScript script({[&](QWidget* modal) {
        ASSERT_NE(qobject_cast<TfrmMasa*>(modal), nullptr);
        EXPECT_TRUE(f.tmrSiparis->isActive());
        WriteIniValue("SIPARIS", "SIPARISID", "5012");
        mailboxRead = QTest::qWaitFor([] { return ReadIniValue("SIPARIS", "SIPARISID").isEmpty(); }, 5000);
        if (!mailboxRead)
            qobject_cast<TfrmMasa*>(modal)->btnHideCloseClick();
    }});
    f.tmrMasaTimer();
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_TRUE(mailboxRead);
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1);
    EXPECT_EQ(f.Session().PlatformSiparisID, "5012");
    EXPECT_FALSE(f.IsMasaOpen());
}

TEST_F(OnlineOrderTill, AnUnknownProductLeavesTheReceiptEmptyAndIsNamed)
{
    Siparis("8699999999");
    TfrmMain& f = openTill();
    const QString shown = ShownError([&] { tables.LoadPlatformSiparis(f.Session(), "5012"); });
    EXPECT_TRUE(shown.contains("8699999999")) << shown.toStdString();
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(f.Session().PlatformSiparisID, "");
}

TEST_F(OnlineOrderTill, AnOrderAlreadySoldOrAReceiptWithLinesIsRefused)
{
    Siparis("8690100", "80001");
    TfrmMain& f = openTill();
    EXPECT_TRUE(ShownError([&] { tables.LoadPlatformSiparis(f.Session(), "5012"); }).contains("5012"));
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    Exec("UPDATE TBL_SIPARIS_PLATFORM_MAIN SET POSFISID = NULL");
    f.Session().Barkod = "101";
    key("btnEnter")->click();
    EXPECT_EQ(ShownError([&] { tables.LoadPlatformSiparis(f.Session(), "5012"); }),
              "FİŞ AÇIK DURUMDA İKEN SİPARİŞ ALINAMAZ");
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1);
}

TEST_F(OnlineOrderTill, AMailboxThatHoldsNoOrderIdIsIgnored)
{
    Siparis();
    TfrmMain& f = openTill();
    for (const char* kutu : {"5012 OR 1=1", "-5012", "abc", "0"}) {
        SCOPED_TRACE(kutu);
        tables.LoadPlatformSiparis(f.Session(), QString::fromLatin1(kutu));
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    }
}

// A line that is not a sale, or a discount the lines cannot carry, refuses the whole order in
// Turkish with the order's id and the line; nothing is rung up. The values stand as the order
// program may write them, in SQL.
struct BadOrder {
    const char* name;
    const char* changeInTotal;
    const char* miktar;
    const char* tutar;
    const char* shown;
};
using CaseNames::PrintTo;

class OnlineOrderRefused : public OnlineOrderTill, public ::testing::WithParamInterface<BadOrder> { };

TEST_P(OnlineOrderRefused, NothingIsRungUpAndTheLineIsNamed)
{
    const BadOrder& c = GetParam();
    Exec(QStringLiteral("INSERT INTO TBL_SIPARIS_PLATFORM_MAIN (ID, CUSTOMERPHONE, CUSTOMERNAME, CHANGEINTOTAL) "
                        "VALUES (5012, '5551234567', 'Hakan Er', %1)")
             .arg(c.changeInTotal));
    Exec(QStringLiteral("INSERT INTO TBL_SIPARIS_PLATFORM_DETAY (SIPARISID, SIRANO, TIP, BARKOD, MIKTAR, TUTAR) "
                        "VALUES (5012, 1, 'U', '8690200', 1, 20), (5012, 2, 'O', '907', 'bir', -5), "
                        "(5012, 3, 'U', '8690100', %1, %2)")
             .arg(c.miktar, c.tutar));
    TfrmMain& f = openTill();
    // The handler is called here as its timer calls it, which it stops for the while: left running,
    // the timer would read the same order again while its refusal is still on the screen.
    f.tmrSiparis->stop();
    WriteIniValue("SIPARIS", "SIPARISID", "5012");
    EXPECT_EQ(ShownError([&] { f.tmrSiparisTimer(); }), QString::fromUtf8(c.shown));
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(f.Session().PlatformSiparisID, "");
}

INSTANTIATE_TEST_SUITE_P(
    Online, OnlineOrderRefused,
    ::testing::Values(BadOrder {"NegativeQuantity", "0", "-3", "100",
                                "SİPARİŞ SATIRI SATIŞ DEĞİL : 5012\r\n3. SATIR (8690100) MİKTAR GEÇERSİZ : -3"},
                      BadOrder {"NegativeAmount", "0", "1", "-100",
                                "SİPARİŞ SATIRI SATIŞ DEĞİL : 5012\r\n3. SATIR (8690100) TUTAR GEÇERSİZ : -100"},
                      BadOrder {"QuantityAsText", "0", "'üç'", "100",
                                "SİPARİŞ SATIRI SATIŞ DEĞİL : 5012\r\n3. SATIR (8690100) MİKTAR GEÇERSİZ : üç"},
                      BadOrder {"AmountOutOfRange", "0", "1", "1e300",
                                "SİPARİŞ SATIRI SATIŞ DEĞİL : 5012\r\n3. SATIR (8690100) TUTAR GEÇERSİZ : 1e+300"},
                      BadOrder {"DiscountAboveTheTotal", "-15000", "3", "100",
                                "SİPARİŞ İNDİRİMİ TOPLAMDAN BÜYÜK : 5012\r\nİNDİRİM 150,00 / TOPLAM 120,00"},
                      BadOrder {"PriceChangeAsText", "'on beş'", "3", "100",
                                "SİPARİŞ FİYAT FARKI GEÇERSİZ : 5012\r\non beş"},
                      BadOrder {"PriceChangeOutOfRange", "99999999999", "3", "100",
                                "SİPARİŞ FİYAT FARKI GEÇERSİZ : 5012\r\n99999999999"}),
    [](const auto& info) { return std::string(info.param.name); });

// A discount of the whole total is still a sale.
TEST_F(OnlineOrderTill, ADiscountOfTheWholeTotalIsTaken)
{
    Exec("INSERT INTO TBL_SIPARIS_PLATFORM_MAIN (ID, CUSTOMERPHONE, CUSTOMERNAME, ADDRESS, CHANGEINTOTAL) VALUES "
         "(5012, '+90 555 123 45 67', 'Hakan Er', 'Moda', -10000)");
    Exec("INSERT INTO TBL_SIPARIS_PLATFORM_DETAY (SIPARISID, SIRANO, TIP, BARKOD, MIKTAR, TUTAR) VALUES "
         "(5012, 1, 'U', '8690100', 1, 100)");
    TfrmMain& f = openTill();
    EXPECT_EQ(ShownError([&] { tables.LoadPlatformSiparis(f.Session(), "5012"); }), "");
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1);
    EXPECT_EQ(ScreenFis()->AraToplam(), Currency());
    EXPECT_EQ(f.Session().PlatformSiparisID, "5012");
}

TEST_F(OnlineOrderTill, TheDerinovaKeyRegistersAfterBothQuestionsAndKeepsTheFirmOnAFailure)
{
    LocalHttpServer marketplace;
    TfrmMain& f = openRegistration(marketplace);
    auto* kaydet = f.findChild<QPushButton*>("btnDerinovaKaydet");
    ASSERT_NE(kaydet, nullptr);
    f.findChild<QLineEdit*>("edtDerinovaStoreName")->setText(QStringLiteral("Ali \"Usta\" Kebap"));
    f.findChild<QLineEdit*>("edtDerinovaAddress")->setText("Moda Cad. 5");
    f.findChild<QLineEdit*>("edtDerinovaMinOrderPrice")->setText("150,5");
    QStringList shown;
    const auto answer = [&shown](const char* Button) { return Press(shown, Button); };
    marketplace.setAnswer(500, "\"Sunucu hatası\"");
    {
        ModalScript script({answer("Evet"), answer("Evet"), answer("Tamam")});
        kaydet->click();
        EXPECT_EQ(script.answered(), 3);
    }
    ASSERT_EQ(marketplace.requests().size(), 1) << shown.join(" / ").toStdString();
    const QByteArray body = marketplace.requests().front().body;
    EXPECT_TRUE(body.contains(QByteArray("\"StoreName\": \"Ali \\\"Usta\\\" Kebap\""))) << body.toStdString();
    EXPECT_TRUE(body.contains("\"MinOrderPrice\": 15050,"));
    EXPECT_TRUE(body.endsWith("\"Latitude\": \"\", \"Longitude\": \"\"}"));
    EXPECT_EQ(shown,
              QStringList({"Derinova Sisteminde Firmanızı Açmak İstiyor musunuz?",
                           "Derinova Firma Açılışı Yapılacak. Girdiğiniz Bilgilerin Doğruluğundan Emin misiniz?",
                           "Sunucu hatası"}));
    EXPECT_EQ(ReadIniValue("DERINOVA", "FIRMAID"), "") << "an HTTP 500 registers nothing";

    EXPECT_FALSE(f.findChild<QPushButton*>("btnSiparis")->isVisibleTo(&f)) << "no order program at the start";
    // The marketplace's order program is installed beside the till while it runs.
    app->writeFile("KelvoraOnlineSiparis.exe", "");
    shown.clear();
    marketplace.setAnswer(200, "\"F-77\"");
    {
        ModalScript script({answer("Evet"), answer("Hayır")});
        kaydet->click();
    }
    EXPECT_EQ(marketplace.requests().size(), 1) << "the second question was answered no";
    {
        ModalScript script({answer("Evet"), answer("Evet"), answer("Tamam")});
        kaydet->click();
    }
    EXPECT_EQ(shown.last(), "Derinova Firma Kaydı Tamamlandı");
    EXPECT_EQ(ReadIniValue("DERINOVA", "FIRMAID"), "F-77");
    EXPECT_EQ(f.findChild<QLineEdit*>("edtDerinovaFirmaId")->text(), "F-77");
    EXPECT_TRUE(f.findChild<QPushButton*>("btnSiparis")->isVisibleTo(&f)) << "shown without a restart";
    {
        ModalScript script({answer("Tamam")});
        kaydet->click();
    }
    EXPECT_TRUE(shown.last().startsWith("Kayıtlı Bir Firmanız Varken")) << "refused before any question";
}

// The firm is open at the marketplace even when the settings file cannot keep it: the cashier is told
// so, with the firm id, and the page keeps the id, so it is not registered a second time.
TEST_F(OnlineOrderTill, ARegistrationTheSettingsFileCannotKeepIsToldWithTheFirmId)
{
    LocalHttpServer marketplace;
    TfrmMain& f = openRegistration(marketplace);
    // An older till's settings file, in Windows-1254, which has no "Ć".
    QFile ini(AppFile(QString::fromLatin1(ZentoriaIni)));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("; Kad\xfdk\xf6y\r\n");
    ini.close();
    f.findChild<QLineEdit*>("edtDerinovaStoreName")->setText(QStringLiteral("Ćevapçi Ali"));
    f.findChild<QLineEdit*>("edtDerinovaAddress")->setText("Moda Cad. 5");
    marketplace.setAnswer(200, "\"F-77\"");
    QStringList shown;
    {
        ModalScript script({Press(shown, "Evet"), Press(shown, "Evet"), Press(shown, "Tamam")});
        f.findChild<QPushButton*>("btnDerinovaKaydet")->click();
        EXPECT_EQ(script.answered(), 3);
    }
    ASSERT_EQ(marketplace.requests().size(), 1);
    EXPECT_EQ(shown.value(2),
              "Derinova Firma Kaydı Yapıldı, Ancak Bilgiler Ayar Dosyasına Yazılamadı. Firma No : F-77");
    EXPECT_EQ(ReadIniValue("DERINOVA", "FIRMAID"), "");
    EXPECT_EQ(f.findChild<QLineEdit*>("edtDerinovaFirmaId")->text(), "F-77");
}

TEST_F(OnlineOrderTill, TheOnlineOrderKeyStartsTheOrderProgramOrWritesItsMailbox)
{
    TfrmMain& f = openTill();
    WriteIniValue("SIPARIS", "YENISIPARIS", "1");
    tables.btnSiparisClick(f.Session());
    const auto starts = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front().program, AppFile("ZentoriaSiparis.exe"));
    EXPECT_EQ(ReadIniValue("SIPARIS", "YENISIPARIS"), "");
    shell->running << "ZentoriaSiparis.exe";
    tables.btnSiparisClick(f.Session());
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::ShellExecute).size(), 1u) << "a running program is not started again";

    WriteIniValue("SETTINGS", "QARVOSIPARIS", "1");
    QStringList shown;
    {
        ModalScript script({[&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown << box->text();
            modal->close();
        }});
        tables.btnSiparisClick(f.Session());
    }
    EXPECT_EQ(shown, QStringList({"Qarvo Uygulaması Açık Değil"}));
    shell->running << "Qarvo.exe";
    tables.btnSiparisClick(f.Session());
    EXPECT_EQ(ReadIniValue("ORDER", "NEWORDER"), "0");
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::ShellExecute).size(), 1u);
}

}  // namespace
