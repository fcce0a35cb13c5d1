// The loyalty card wired into the till as the program wires it: the loyalty shortcut, the member
// purchase closed by the payment, the voucher form and the voucher debited once, against the
// service's stand-in on 127.0.0.1.
#include "HuginStandIn.h"
#include "PuvenixSoapService.h"

#include "payments/forms/TillDevices.h"
#include "payments/forms/untPuvenixMain.h"
#include "payments/forms/untPuvenixTicket.h"

#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/payment/KrediTipi.h"

#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "fixtures/CaseNames.h"

#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

constexpr char Member[] = "5321112233";

class TillLoyaltyTest : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        // The service on this machine answers well inside a twentieth of the time-out.
        TimeService::SetTimeScale(0.05);
        service.WriteTillSettings();
        // Meal tickets are refused for the walk-in customer; this sale has none.
        WriteIniValue("SETTINGS", "VARSAYILANCARIKODU", "120.01.999");
        WriteProgramIniValue("KREDI", "ADI1", "YEMEK ÇEKİ");
        WriteProgramIniValue("KREDI", "ISTICKET1", "1");
        WriteProgramIniValue("KREDI", "ISPUVENIX1", "1");
        dataModule->connDB.execute("INSERT INTO TBL_ADISYON_MENU_DETAY (ID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP) "
                                   "VALUES (950, 1, 34, 'PUVENIX', 'PUVENIX', 'T')");
        service.members[Member] = {"Elif", "Kaya", 120};
    }
    void TearDown() override
    {
        ExpectNoSecrets();
        WholeTillTest::TearDown();
    }
    TSalesFormServices tillServices() override { return loyaltyParts.Services(); }

    // Rings tea until the receipt is worth more than Above.
    void RingAbove(Currency Above)
    {
        for (int i = 0; i < 40 && form->Session().Fis->ToplamTutar() <= Above; ++i) {
            TypeOnKeypad(*form, "101");
            key("btnEnter")->click();
        }
        ASSERT_GT(form->Session().Fis->ToplamTutar(), Above);
    }
    // A receipt above 40 with 30 of it paid by a voucher of the member's 100.
    void PayThirtyByVoucher()
    {
        service.vouchers[Member] = 100;
        openTill();
        RingAbove(Currency(40));
        ModalScript modals({Voucher()});
        TypeOnKeypad(*form, "30");
        key("btnKredi1")->click();
    }
    ShortCutButton* loyaltyButton() const { return form->findChild<ShortCutButton*>("btnSc034"); }

    // The member form's steps: the number, then points to use with the purchase password.
    static ModalScript::Step Identify(const QString& Phone, const QString& Puan = QString())
    {
        return [Phone, Puan](QWidget* modal) {
            auto* member = As<TfrmPuvenixMain>(modal);
            ASSERT_NE(member, nullptr);
            QTest::keyClicks(member->edtPhone, Phone);
            member->ColorButton1->click();
            QTest::keyClicks(member->edtKullanilacakPuan, Puan);
            member->ColorButton1->click();
            if (member->pnlSmsSifre->isVisible()) {
                member->btnSifreGonder->click();
                QTest::keyClicks(member->edtSmsSifre, "5566");
                member->btnSifreDevam->click();
            }
        };
    }
    // The voucher form's steps: the number, the password sent, the balance accepted.
    ModalScript::Step Voucher()
    {
        return [this](QWidget* modal) {
            auto* ticket = As<TfrmPuvenixTicket>(modal);
            ASSERT_NE(ticket, nullptr);
            if (ticket->edtPhone->text().isEmpty())
                QTest::keyClicks(ticket->edtPhone, Member);
            ticket->btnSifreGonder->click();
            QTest::keyClicks(ticket->edtSmsSifre, "4711");
            ticket->btnSifreDevam->click();
            seenTexts << ticket->lblHeader->text() << ticket->lblHesapBakiyesi->text();
            ticket->ColorButton1->click();
        };
    }
    ModalScript::Step ErrorShown(QString& Text)
    {
        return [this, &Text](QWidget* modal) {
            auto* error = As<TfrmError>(modal);
            ASSERT_NE(error, nullptr);
            Text = error->Label1->text();
            seenTexts << Text;
            modal->close();
        };
    }
    QStringList Payments() { return rows("SELECT KREDINO, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID > " + lastFisID); }

    // Neither the account's password, a purchase password nor an SMS code is in a file the till
    // wrote (its settings file, which holds the account, and the database aside), on the message
    // lines or in a dialog the test saw. The database's log is the database too: it holds the
    // receipts' document codes, made of the time (a receipt stored at 09:47:11 has "4711").
    // A secret counts only where it stands on its own, not inside a longer run of digits: a
    // printed report's PDF carries its creation time ("D:20261214194711Z"). The hold slot's
    // receipt identity is a random UUID, left out: one in a few thousand has a group "4711".
    void ExpectNoSecrets()
    {
        if (form)
            seenTexts << form->findChild<QLabel*>("lblMesaj1")->text() << form->findChild<QLabel*>("lblMesaj2")->text();
        QDirIterator files(app->path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const bool database = path.endsWith(".db") || path.endsWith(".db-wal") || path.endsWith(".db-shm");
            if (!path.endsWith("/Zentoria.ini") && !database)
                seenTexts << QString::fromUtf8(app->readFile(QDir(app->path()).relativeFilePath(path)));
        }
        static const QRegularExpression identity(QStringLiteral("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const QString seen = seenTexts.join('\n').remove(identity);
        for (const char* secret : {"gizli99", "5566", "4711", "9182"})
            EXPECT_FALSE(seen.contains(QRegularExpression(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(secret))))
                << secret;
    }

    PuvenixSoapService service;
    TillDevices devices;
    TillParts loyaltyParts {nullptr, &devices, &devices, nullptr, nullptr, &devices.LoyaltyCard()};
    QStringList seenTexts;
};

}  // namespace

TEST_F(TillLoyaltyTest, AMemberPaysWithPointsAndThePurchaseIsClosedOnce)
{
    openTill();
    RingAbove(Currency(50));
    const Currency toplam = form->Session().Fis->ToplamTutar();
    {
        ModalScript modals({Identify(Member, "40")});
        loyaltyButton()->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    EXPECT_EQ(loyaltyButton()->text(), Member);
    ASSERT_EQ(service.calls("AlisverisSon").size(), 1);
    const PuvenixSoapService::Call son = service.calls("AlisverisSon").first();
    EXPECT_EQ(son["gsm"], Member);
    EXPECT_EQ(son["puan"], "40");
    EXPECT_EQ(son["kod"], "5566");
    EXPECT_EQ(son["kayitYeri"], "5");
    EXPECT_EQ(son["tutar"], QString::number(toplam.toDouble()));
    EXPECT_EQ(devices.LoyaltyCard().PuvenixPhone(), "") << "the member purchase is closed";
    EXPECT_DOUBLE_EQ(service.members[Member].Puan, 80);

    ModalScript modals({});
    key("btnNakit")->click();
    EXPECT_EQ(service.calls("AlisverisSon").size(), 1);
    EXPECT_EQ(Payments(), QStringList({"98/-40", "0/-" + (toplam - Currency(40)).toString()}));
    EXPECT_EQ(loyaltyButton()->text(), "") << "a new receipt forgets the member";
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// The service has one member purchase per receipt: once a payment closed it, the loyalty key
// says so instead of opening a second one, which would book the receipt's total for the member
// again. The next receipt opens the member form as before.
TEST_F(TillLoyaltyTest, AReceiptsMemberPurchaseIsClosedOnlyOnce)
{
    openTill();
    RingAbove(Currency(50));
    const Currency toplam = form->Session().Fis->ToplamTutar();
    {
        ModalScript modals({Identify(Member)});
        loyaltyButton()->click();
    }
    {
        ModalScript modals({});
        TypeOnKeypad(*form, "10");
        key("btnNakit")->click();
    }
    ASSERT_EQ(service.calls("AlisverisSon").size(), 1);
    QString shown;
    {
        // A member form opened here is answered as the cashier would, so that the case shows
        // what follows rather than waits.
        ModalScript modals({[this, &shown](QWidget* modal) {
            if (qobject_cast<TfrmPuvenixMain*>(modal)) {
                shown = QStringLiteral("the member form");
                Identify(Member)(modal);
                return;
            }
            ErrorShown(shown)(modal);
        }});
        loyaltyButton()->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    EXPECT_EQ(shown, "BU BELGENİN PUVENIX ALIŞVERİŞİ KAPANDI.!");
    {
        ModalScript modals({});
        key("btnNakit")->click();
    }
    EXPECT_EQ(service.calls("AlisverisSon").size(), 1);
    EXPECT_EQ(Payments(), QStringList({"0/-10", "0/-" + (toplam - Currency(10)).toString()}));

    RingAbove(Currency());
    ModalScript modals({Identify(Member)});
    loyaltyButton()->click();
    EXPECT_EQ(modals.answered(), 1);
    EXPECT_EQ(loyaltyButton()->text(), Member);
}

// The points the service took pay the receipt however often its store is tried: a store that
// fails takes off the payments the till can take again, not the points, which no later payment
// would spend on the receipt again (the member purchase is closed).
TEST_F(TillLoyaltyTest, PointsTheServiceTookStayOnTheReceiptWhenItsStoreFails)
{
    openTill();
    RingAbove(Currency(50));
    const Currency toplam = form->Session().Fis->ToplamTutar();
    {
        ModalScript modals({Identify(Member, "40")});
        loyaltyButton()->click();
    }
    ASSERT_EQ(form->Session().Fis->OdemeRows().size(), 1);
    dataModule->connDB.execute("CREATE TRIGGER TR_TEST_NO_FIS BEFORE INSERT ON TBL_POS_FIS_MAIN "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    {
        ModalScript modals({});
        key("btnNakit")->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    EXPECT_EQ(Payments(), QStringList());
    ASSERT_EQ(form->Session().Fis->OdemeRows().size(), 1);
    EXPECT_EQ(form->Session().Fis->OdemeRows().first()->KrediNo(), PuvenixPuanKrediNo);

    dataModule->connDB.execute("DROP TRIGGER TR_TEST_NO_FIS");
    ModalScript modals({});
    key("btnNakit")->click();
    EXPECT_EQ(service.calls("AlisverisSon").size(), 1);
    EXPECT_DOUBLE_EQ(service.members[Member].Puan, 80);
    EXPECT_EQ(Payments(), QStringList({"98/-40", "0/-" + (toplam - Currency(40)).toString()}));
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(TillLoyaltyTest, AnIdentifiedMemberShowsOnTheButtonUntilTheFormIsCancelled)
{
    openTill();
    key("btnEnter")->click();
    {
        ModalScript nothing({});
        loyaltyButton()->click();
        EXPECT_TRUE(nothing.unexpected().isEmpty()) << "no member form for an empty receipt";
    }
    RingAbove(Currency());
    {
        ModalScript modals({Identify(Member)});
        loyaltyButton()->click();
    }
    EXPECT_EQ(loyaltyButton()->text(), Member);
    EXPECT_EQ(devices.LoyaltyCard().Puvenix().MusteriAdi(), "Elif Kaya");
    EXPECT_TRUE(service.calls("AlisverisSon").isEmpty()) << "no points: nothing paid yet";

    ModalScript modals({[](QWidget* modal) { As<TfrmPuvenixMain>(modal)->ColorButton2->click(); }});
    loyaltyButton()->click();
    EXPECT_EQ(loyaltyButton()->text(), "");
    EXPECT_EQ(devices.LoyaltyCard().PuvenixPhone(), "");
    EXPECT_TRUE(form->Session().Fis->OdemeRows().isEmpty());
}

namespace {

struct PurchaseFailure {
    const char* name;
    PuvenixSoapService::Fault fault;
    const char* puan;  // the points the member spends; none: the member only collects
    const char* shown;
    bool paid;  // the payment went on
};
using CaseNames::PrintTo;

class TillLoyaltyPurchase : public TillLoyaltyTest, public ::testing::WithParamInterface<PurchaseFailure> { };

}  // namespace

// Points pay only what the service said it took: a points payment whose call failed is refused
// like one the service refused. A member who only collects points pays on, and the purchase
// stays open for the next payment.
TEST_P(TillLoyaltyPurchase, AFailedPurchaseIsShown)
{
    openTill();
    RingAbove(Currency(50));
    service.failNext("AlisverisSon", GetParam().fault, "Puan yetersiz");
    QString shown;
    const QString puan = QString::fromUtf8(GetParam().puan);
    if (puan.isEmpty()) {
        {
            ModalScript member({Identify(Member)});
            loyaltyButton()->click();
        }
        ModalScript modals({ErrorShown(shown)});
        TypeOnKeypad(*form, "10");
        key("btnNakit")->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    } else {
        ModalScript modals({Identify(Member, puan), ErrorShown(shown)});
        loyaltyButton()->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    // A call that times out says after how long, as the time-out is scaled.
    if (GetParam().fault == PuvenixSoapService::Fault::Silent)
        EXPECT_TRUE(shown.startsWith(GetParam().shown)) << shown.toStdString();
    else
        EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(form->Session().Fis->OdemeRows().size(), GetParam().paid ? 1 : 0);
    EXPECT_EQ(devices.LoyaltyCard().PuvenixPhone(), Member) << "the purchase is not closed";
    EXPECT_EQ(Payments(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Puvenix, TillLoyaltyPurchase,
    ::testing::Values(PurchaseFailure {"RefusedByTheService", PuvenixSoapService::Fault::Hata, "40",
                                       "PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:Puan yetersiz", false},
                      PurchaseFailure {"ServiceUnreachable", PuvenixSoapService::Fault::Http500, "40",
                                       "PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:HTTP 500 Internal Server Error",
                                       false},
                      PurchaseFailure {"NoAnswer", PuvenixSoapService::Fault::Silent, "40",
                                       "PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:Sunucu ", false},
                      PurchaseFailure {"ServiceUnreachableWithoutPoints", PuvenixSoapService::Fault::Http500, "",
                                       "PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:HTTP 500 Internal Server Error",
                                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// Meal-ticket receipts go to no fiscal device; a voucher type kept apart from the meal tickets
// (a card type by its bank code) is registered on the device like any card.
TEST_F(TillLoyaltyTest, AVoucherIsDebitedOnceWhenTheDeviceRefusesAndThenTakesTheReceipt)
{
    WriteProgramIniValue("KREDI", "ISTICKET1", "0");
    WriteProgramIniValue("KREDI", "BKM1", "0");
    const QString folder = MakeExchangeFolder(app->path());
    ASSERT_FALSE(folder.isEmpty());
    WriteIniValue("SETTINGS", "KASATIP", "2");
    service.vouchers[Member] = 100;
    openTill();
    RingAbove(Currency(40));
    const Currency toplam = form->Session().Fis->ToplamTutar();
    {
        ModalScript modals({Voucher()});
        TypeOnKeypad(*form, "30");
        key("btnKredi1")->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    ASSERT_EQ(form->Session().Fis->OdemeRows().size(), 1);
    {
        HuginStandIn device(folder, "VX675Red.Txt", "KAGIT BITTI");
        QString shown;
        ModalScript modals({ErrorShown(shown)});
        key("btnNakit")->click();
        EXPECT_EQ(shown, "KAGIT BITTI");
    }
    EXPECT_EQ(service.calls("PuvenixYAlisverisIsle").size(), 1);
    ASSERT_EQ(form->Session().Fis->OdemeRows().size(), 1) << "the debited voucher stays on the receipt";
    EXPECT_EQ(Payments(), QStringList());
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::remove(QDir(folder).filePath(name));

    HuginStandIn device(folder, "VX675Onay.Txt", "000518\r\n");
    ModalScript modals({[](QWidget* modal) { As<TfrmQuestion>(modal)->btnOk->click(); }});
    key("btnNakit")->click();
    EXPECT_TRUE(device.SawMesaj());
    EXPECT_EQ(service.calls("PuvenixYAlisverisIsle").size(), 1);
    EXPECT_DOUBLE_EQ(service.vouchers[Member], 70);
    EXPECT_EQ(Payments(), QStringList({"1/-30", "0/-" + (toplam - Currency(30)).toString()}));
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(TillLoyaltyTest, AVoucherTheServiceRefusesKeepsThePaymentsAndStoresNothing)
{
    PayThirtyByVoucher();
    service.failNext("PuvenixYAlisverisIsle", PuvenixSoapService::Fault::Hata, "Çek kullanılamaz");
    QString shown;
    ModalScript modals({ErrorShown(shown)});
    key("btnNakit")->click();
    EXPECT_EQ(shown, "Çek kullanılamaz\r\n\r\nBAKİYE : 0,00");
    EXPECT_EQ(form->Session().Fis->OdemeRows().size(), 2);
    EXPECT_EQ(Payments(), QStringList());
    EXPECT_DOUBLE_EQ(service.vouchers[Member], 100);
}

namespace {

// A balance that is no amount: what a .NET service writes for one it cannot compute, and worse.
struct UnreadableBalance {
    const char* name;
    const char* bakiye;
};
using CaseNames::PrintTo;

class TillLoyaltyBalance : public TillLoyaltyTest, public ::testing::WithParamInterface<UnreadableBalance> { };

const UnreadableBalance UnreadableBalances[] = {
    {"NotANumber", "NaN"}, {"MinusInfinite", "-INF"}, {"TooLargeForMoney", "1e300"}, {"Text", "on iki lira"},
    {"Empty", ""},
};

}  // namespace

// The voucher is debited once: the service booked the spend (no error text), so the payment is
// spent and the receipt stored whatever balance came with it; a second NAKİT finds nothing to
// debit.
TEST_P(TillLoyaltyBalance, ABookedSpendIsSpentWhateverTheBalanceSays)
{
    service.vouchers[Member] = 100;
    openTill();
    RingAbove(Currency(40));
    const Currency toplam = form->Session().Fis->ToplamTutar();
    {
        ModalScript modals({Voucher()});
        TypeOnKeypad(*form, "30");
        key("btnKredi1")->click();
    }
    service.answeredBalance = QString::fromUtf8(GetParam().bakiye);
    ModalScript modals({});
    key("btnNakit")->click();
    key("btnNakit")->click();
    EXPECT_EQ(service.calls("PuvenixYAlisverisIsle").size(), 1);
    EXPECT_DOUBLE_EQ(service.vouchers[Member], 70);
    EXPECT_EQ(Payments(), QStringList({"1/-30", "0/-" + (toplam - Currency(30)).toString()}));
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// A refused spend with a balance that is no amount is the service's refusal, shown in Turkish.
TEST_P(TillLoyaltyBalance, ARefusedSpendShowsTheRefusal)
{
    PayThirtyByVoucher();
    service.answeredBalance = QString::fromUtf8(GetParam().bakiye);
    service.failNext("PuvenixYAlisverisIsle", PuvenixSoapService::Fault::Hata, "Çek kullanılamaz");
    QString shown;
    ModalScript modals({ErrorShown(shown)});
    key("btnNakit")->click();
    EXPECT_EQ(shown, "Çek kullanılamaz\r\n\r\nBAKİYE : 0,00");
    EXPECT_EQ(Payments(), QStringList());
    EXPECT_DOUBLE_EQ(service.vouchers[Member], 100);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// "Devam" of the voucher form with such a balance says so and keeps the form open: the cashier
// can cancel; no payment is added.
TEST_P(TillLoyaltyBalance, TheVoucherFormRefusesTheBalance)
{
    service.vouchers[Member] = 100;
    service.answeredBalance = QString::fromUtf8(GetParam().bakiye);
    openTill();
    RingAbove(Currency(40));
    QString shown;
    bool openAfter = false;
    ModalScript modals({[&](QWidget* modal) {
        auto* ticket = As<TfrmPuvenixTicket>(modal);
        ASSERT_NE(ticket, nullptr);
        QTest::keyClicks(ticket->edtPhone, Member);
        QTest::keyClicks(ticket->edtSmsSifre, "4711");
        // The script's own timer waits for this step: the message box "Devam" opens is closed
        // by a timer of its own.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (auto* message = qobject_cast<TfrmMessage*>(QApplication::activeModalWidget())) {
                shown = message->lblMessage->text();
                message->close();
            }
        });
        closer.start(10);
        ticket->btnSifreDevam->click();
        openAfter = ticket->isVisible() && !ticket->pnlTutar->isVisible();
        ticket->btnSifreIptal->click();
    }});
    TypeOnKeypad(*form, "30");
    key("btnKredi1")->click();
    EXPECT_EQ(shown, "PUVENIX BAKİYESİ OKUNAMADI.!");
    EXPECT_TRUE(openAfter);
    EXPECT_TRUE(form->Session().Fis->OdemeRows().isEmpty());
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Puvenix, TillLoyaltyBalance, ::testing::ValuesIn(UnreadableBalances),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal longer than a dialog can show is cut there; the whole text is in the program's log.
TEST_F(TillLoyaltyTest, ALongRefusalIsCutInTheDialogAndLoggedWhole)
{
    PayThirtyByVoucher();
    const QString hata = "Çek kullanılamaz " + QString("ayrıntı ").repeated(1500) + "son";
    service.failNext("PuvenixYAlisverisIsle", PuvenixSoapService::Fault::Hata, hata);
    QString shown;
    ModalScript modals({ErrorShown(shown)});
    key("btnNakit")->click();
    EXPECT_TRUE(shown.startsWith("Çek kullanılamaz ayrıntı")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_LE(shown.size(), ShownMessageChars + 1);
    EXPECT_TRUE(QString::fromUtf8(app->readFile("Zentoria_log.txt")).contains(hata));
    EXPECT_EQ(Payments(), QStringList());
}

namespace {

// A points payment the till refuses before the service hears of it.
struct RefusedPoints {
    const char* name;
    const char* puan;
    bool odemeOnay;  // the payment key asks first, and the cashier declines the points
};
using CaseNames::PrintTo;

class TillLoyaltyRefusedPoints : public TillLoyaltyTest, public ::testing::WithParamInterface<RefusedPoints> { };

ModalScript::Step Answer(bool Ok)
{
    return [Ok](QWidget* modal) {
        auto* question = As<MessageDialog>(modal);
        ASSERT_NE(question, nullptr);
        (Ok ? question->okButton() : question->cancelButton())->click();
    };
}

}  // namespace

// The member's points are spent by the points payment alone: when the till refuses that
// payment and the receipt is paid in cash, the member purchase closes without the points.
TEST_P(TillLoyaltyRefusedPoints, ThePaymentThatFollowsSpendsNoPoints)
{
    WriteIniValue("SETTINGS", "ODEMEONAY", GetParam().odemeOnay ? "1" : "0");
    openTill();
    RingAbove(Currency(50));
    const Currency toplam = form->Session().Fis->ToplamTutar();
    {
        std::deque<ModalScript::Step> steps {Identify(Member, GetParam().puan)};
        if (GetParam().odemeOnay)
            steps.push_back(Answer(false));
        ModalScript modals(steps);
        loyaltyButton()->click();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    EXPECT_TRUE(form->Session().Fis->OdemeRows().isEmpty());
    EXPECT_TRUE(service.calls("AlisverisSon").isEmpty());

    // The cashier rubs out what the points left on the keypad and pays the whole receipt in cash.
    for (int i = 0; i < 5 && !form->Session().Barkod.isEmpty(); ++i)
        key("btnBack")->click();
    ASSERT_TRUE(form->Session().Barkod.isEmpty());
    std::deque<ModalScript::Step> steps;
    if (GetParam().odemeOnay)
        steps.push_back(Answer(true));
    ModalScript modals(steps);
    key("btnNakit")->click();
    ASSERT_EQ(service.calls("AlisverisSon").size(), 1);
    EXPECT_EQ(service.calls("AlisverisSon").first()["puan"], QString("0"));
    EXPECT_DOUBLE_EQ(service.members[Member].Puan, 120);
    EXPECT_EQ(Payments(), QStringList({"0/-" + toplam.toString()}));
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Puvenix, TillLoyaltyRefusedPoints,
                         ::testing::Values(RefusedPoints {"MoreThanTheReceipt", "100", false},
                                           RefusedPoints {"DeclinedAtTheQuestion", "40", true}),
                         [](const auto& info) { return std::string(info.param.name); });
