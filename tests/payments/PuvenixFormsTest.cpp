// The loyalty-card member and voucher forms, driven as a cashier and a member use them, against
// the service's stand-in.
#include "PuvenixSoapService.h"

#include "payments/forms/untPuvenixMain.h"
#include "payments/forms/untPuvenixTicket.h"

#include "sales/ModalScript.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untMessage.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

class PuvenixFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before any form is built, because the member form calls the service in its
        // constructor, as the opening-failure tests show.
        service.WriteTillSettings();
        // The one known number, with 120 points; any other number typed in the tests leads to the
        // registration page.
        service.members["5321112233"] = {"Elif", "Kaya", 120};
    }

    // The member form, shown, with the number typed and "Devam" pressed.
    std::unique_ptr<TfrmPuvenixMain> openWithPhone(const QString& Phone)
    {
        auto form = std::make_unique<TfrmPuvenixMain>();
        // Shown before typing, since keyClicks and the later focus checks need a visible widget.
        ShowActive(form.get());
        QTest::keyClicks(form->edtPhone, Phone);
        // ColorButton1 is the forward button of whichever page is current. Here it checks the
        // number; on the later pages it confirms the points or the registration.
        form->ColorButton1->click();
        return form;
    }

    // Touches the on-screen keyboard's keys, one per letter, into the field that has the focus.
    static void typeOnKeyboard(TfrmPuvenixMain& Form, const QString& Letters)
    {
        for (const QChar letter : Letters) {
            // Key looks a button up by its caption. A missing one fails the assertion naming the
            // letter, and the ASSERT returns from this helper only, so the calling test goes on.
            QPushButton* key = Form.AdvKeboard->Key(QString(letter));
            ASSERT_NE(key, nullptr) << QString(letter).toStdString();
            key->click();
        }
    }

    // Answers the one text box the next step opens and keeps its text.
    ModalScript::Step readMessage(QString& Text)
    {
        // Text is captured by reference, so the caller's string must outlive the script; the tests
        // declare it before the ModalScript. Both QMessageBox and the till's own message form are
        // read, and any other modal is closed unread.
        return [&Text](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                Text = box->text();
            else if (auto* message = As<TfrmMessage>(modal))
                Text = message->lblMessage->text();
            // Closing the modal lets the call that opened it return, so the form's code continues
            // past the message.
            modal->close();
        };
    }

    // The app folder is declared first, so it exists before the service writes settings into it
    // and is destroyed after the service.
    TestAppFolder app;
    PuvenixSoapService service;
};

QStringList Items(const QComboBox* Box)
{
    // Collects every item's text in order, so a combo box's whole contents can be compared in one
    // expectation.
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->itemText(i);
    return items;
}

}  // namespace

TEST_F(PuvenixFormsTest, SectorDiscountsFillBothListsAndTheRegistrationChoiceCounts)
{
    // Rates arrive with a dot and are listed with a comma: 12.5 shows as 12,5.
    service.discounts = {{3, "5"}, {7, "12.5"}};
    TfrmPuvenixMain form;
    EXPECT_EQ(Items(form.cbxIndirimOrani), QStringList({"5", "12,5"}));
    EXPECT_EQ(Items(form.cbxIndirimOraniSave), QStringList({"5", "12,5"}));
    // GetIndirimID gives the chosen rate's id, not its index: index 0 gives id 3.
    EXPECT_EQ(form.GetIndirimID(), 3);

    // Choosing in the registration list moves the purchase list to the same index, and the id
    // follows it to 7.
    form.cbxIndirimOraniSave->setCurrentIndex(1);
    EXPECT_EQ(form.cbxIndirimOrani->currentIndex(), 1);
    EXPECT_EQ(form.GetIndirimID(), 7);
    // The service's refusal list is printed on failure, so a request that broke its contract is
    // named.
    EXPECT_TRUE(service.refused().isEmpty()) << service.refused().join('\n').toStdString();
}

namespace {

// One row per number typed; uye tells which page must follow it.
struct DiscountWithTheNumber {
    const char* name;
    const char* phone;
    bool uye;  // a known member: the purchase page follows, else the registration page
};
using CaseNames::PrintTo;

class PuvenixDiscountChoice : public PuvenixFormsTest, public ::testing::WithParamInterface<DiscountWithTheNumber> { };

}  // namespace

// The discount picked beside the number is the member's: a known member never sees the
// registration page, and a new one finds it chosen there.
TEST_P(PuvenixDiscountChoice, TheDiscountChosenWithTheNumberCounts)
{
    service.discounts = {{3, "5"}, {7, "12.5"}, {9, "20"}};
    auto form = std::make_unique<TfrmPuvenixMain>();
    ShowActive(form.get());
    // The rate is chosen on the purchase list before the number is checked.
    form->cbxIndirimOrani->setCurrentIndex(1);
    QTest::keyClicks(form->edtPhone, GetParam().phone);
    form->ColorButton1->click();
    ASSERT_EQ(form->pgMain->currentWidget(), GetParam().uye ? form->tsAlisverisBilgisi : form->tsUyeKayit);
    // Index 1 of the three rates is id 7, whichever page follows.
    EXPECT_EQ(form->GetIndirimID(), 7);
    if (GetParam().uye)
        return;
    // The registration page starts with the same rate chosen, shown as 12,5.
    EXPECT_EQ(form->cbxIndirimOraniSave->currentText(), "12,5");
    QTest::keyClicks(form->edtAdSave, "ALI");
    QTest::keyClicks(form->edtSoyadSave, "KOC");
    form->ColorButton1->click();
    ASSERT_EQ(service.calls("UyeKayit").size(), 1);
    // The id reaches the registration request as text.
    EXPECT_EQ(service.calls("UyeKayit").first()["sektorID"], "7");
}

INSTANTIATE_TEST_SUITE_P(Puvenix, PuvenixDiscountChoice,
                         ::testing::Values(DiscountWithTheNumber {"KnownMember", "5321112233", true},
                                           DiscountWithTheNumber {"NewMember", "5449998877", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuvenixFormsTest, WithoutDiscountsNoneIsChosen)
{
    TfrmPuvenixMain form;
    // With no rates from the service both lists stay empty and GetIndirimID gives 0.
    EXPECT_EQ(form.cbxIndirimOraniSave->count(), 0);
    EXPECT_EQ(form.GetIndirimID(), 0);
}

TEST_F(PuvenixFormsTest, AnAccountTheServiceRefusesIsShownAndTheFormStillOpens)
{
    // The service's error text is shown with a second line asking for the account again; the form
    // is still built, with no rates, on the number page.
    service.failNext("UyeIsYeriBilgiler", PuvenixSoapService::Fault::Hata, "Geçersiz kullanıcı");
    QString shown;
    // The script is installed before the form is constructed, because the message appears during
    // construction.
    ModalScript modals({readMessage(shown)});
    TfrmPuvenixMain form;
    EXPECT_EQ(shown, "Geçersiz kullanıcı\r\nLütfen Kullanıcı Adı ve Şifrenizi Puvenix'tan Tekrar Alınız.!");
    EXPECT_EQ(form.cbxIndirimOrani->count(), 0);
    EXPECT_EQ(form.pgMain->currentWidget(), form.tsMusteriKontrol);
}

TEST_F(PuvenixFormsTest, AServiceThatCannotBeReachedAtOpeningIsShownAndTheFormStillOpens)
{
    service.failNext("UyeIsYeriBilgiler", PuvenixSoapService::Fault::Http500);
    QString shown;
    ModalScript modals({readMessage(shown)});
    TfrmPuvenixMain form;
    // An HTTP failure is shown as its text alone, without the second line that an error reply
    // gets.
    EXPECT_EQ(shown, "HTTP 500 Internal Server Error");
    EXPECT_EQ(form.cbxIndirimOrani->count(), 0);
}

TEST_F(PuvenixFormsTest, AKnownMemberWithNoPointsToUseClosesAtOnce)
{
    auto form = openWithPhone("5321112233");
    ASSERT_EQ(form->pgMain->currentWidget(), form->tsAlisverisBilgisi);
    EXPECT_EQ(form->lblMusteriAdi->text(), "Elif Kaya");
    EXPECT_EQ(form->edtMevcutPuan->text(), "120");
    // With 0 points to use, no password is asked for: the form closes with mrUye and hands the
    // name and the 120 points to its caller.
    QTest::keyClicks(form->edtKullanilacakPuan, "0");
    form->ColorButton1->click();
    // result() holds the form's outcome; 0 means it is still open.
    EXPECT_EQ(form->result(), TfrmPuvenixMain::mrUye);
    EXPECT_EQ(form->MusteriAdi, "Elif Kaya");
    EXPECT_DOUBLE_EQ(form->Puan, 120);
    EXPECT_TRUE(service.calls("SifreGonder").isEmpty());
}

TEST_F(PuvenixFormsTest, PointsToUseAskForThePurchasePassword)
{
    auto form = openWithPhone("5321112233");
    // Using 40 points opens the SMS password panel instead of closing the form.
    QTest::keyClicks(form->edtKullanilacakPuan, "40");
    form->ColorButton1->click();
    EXPECT_TRUE(form->pnlSmsSifre->isVisible());
    EXPECT_EQ(form->result(), 0);

    // Continuing with an empty password field leaves the form open.
    form->btnSifreDevam->click();
    EXPECT_EQ(form->result(), 0) << "no password typed yet";
    form->btnSifreGonder->click();
    ASSERT_EQ(service.calls("SifreGonder").size(), 1);
    // A purchase password is requested with type 0; the voucher form below uses 3.
    EXPECT_EQ(service.calls("SifreGonder").first()["tip"], "0");
    EXPECT_EQ(service.calls("SifreGonder").first()["gsm"], "5321112233");
    // After sending, focus moves to the password field so the code can be typed at once.
    EXPECT_TRUE(form->edtSmsSifre->hasFocus());
    QTest::keyClicks(form->edtSmsSifre, "5566");
    form->btnSifreDevam->click();
    // A typed code closes the form with mrPuan, and KullanilacakPuan reports the 40 points.
    EXPECT_EQ(form->result(), TfrmPuvenixMain::mrPuan);
    EXPECT_DOUBLE_EQ(form->KullanilacakPuan(), 40);
}

TEST_F(PuvenixFormsTest, CancellingThePasswordPanelLeavesThePointsPage)
{
    auto form = openWithPhone("5321112233");
    QTest::keyClicks(form->edtKullanilacakPuan, "40");
    form->ColorButton1->click();
    // Cancel only hides the panel; the form stays on the points page until ColorButton2 closes it
    // with mrIptal.
    form->btnSifreIptal->click();
    EXPECT_FALSE(form->pnlSmsSifre->isVisible());
    EXPECT_TRUE(form->isVisible());
    form->ColorButton2->click();
    EXPECT_EQ(form->result(), TfrmPuvenixMain::mrIptal);
}

TEST_F(PuvenixFormsTest, AnUnknownNumberRegistersWithTheSmsCode)
{
    // A single rate with id 3, so registration sends sektorID 3 without any choice being made.
    service.discounts = {{3, "5"}};
    auto form = openWithPhone("5449998877");
    ASSERT_EQ(form->pgMain->currentWidget(), form->tsUyeKayit);
    EXPECT_EQ(form->edtPhoneSave->text(), "5449998877");
    // The on-screen keyboard comes up with the registration page and types into whichever field
    // has focus.
    EXPECT_TRUE(form->AdvKeboard->isVisible()) << "the keyboard comes with the name field";
    // Letters such as Ö and Ş are typed through the keys and must reach the request exactly as
    // typed.
    typeOnKeyboard(*form, "ÖMER");
    // Focus is moved by hand, so the next letters go to the surname.
    form->edtSoyadSave->setFocus();
    typeOnKeyboard(*form, "IŞIK");
    // The checkbox travels as the avantaj flag, written as true.
    form->chkAvantaj->setChecked(true);
    form->ColorButton1->click();
    ASSERT_EQ(service.calls("UyeKayit").size(), 1);
    EXPECT_EQ(service.calls("UyeKayit").first()["ad"], "ÖMER");
    EXPECT_EQ(service.calls("UyeKayit").first()["soyad"], "IŞIK");
    EXPECT_EQ(service.calls("UyeKayit").first()["avantaj"], "true");
    EXPECT_EQ(service.calls("UyeKayit").first()["sektorID"], "3");
    // A successful registration swaps the keyboard for the SMS code panel.
    EXPECT_TRUE(form->pnlSms->isVisible());
    EXPECT_FALSE(form->AdvKeboard->isVisible());

    QTest::keyClicks(form->edtSms, "9182");
    // ColorButton4 confirms the SMS code.
    form->ColorButton4->click();
    ASSERT_EQ(service.calls("UyeKayitSmsOnay").size(), 1);
    const PuvenixSoapService::Call onay = service.calls("UyeKayitSmsOnay").first();
    EXPECT_EQ(onay["kod"], "9182");
    // Confirmation sends kayitYeri 5 and tutar 0; the debit call in the service tests sends
    // kayitYeri 0.
    EXPECT_EQ(onay["kayitYeri"], "5");
    EXPECT_EQ(onay["tutar"], "0");
    EXPECT_EQ(form->result(), TfrmPuvenixMain::mrUye);
    // After confirmation the number is copied into the number field, the name is first and last
    // name joined by a space, and the service now holds the number as a member.
    EXPECT_EQ(form->edtPhone->text(), "5449998877");
    EXPECT_EQ(form->MusteriAdi, "ÖMER IŞIK");
    EXPECT_TRUE(service.members.contains("5449998877"));
}

TEST_F(PuvenixFormsTest, AFailedRegistrationIsShownAndTheFormStaysOpen)
{
    auto form = openWithPhone("5449998877");
    QTest::keyClicks(form->edtAdSave, "Ali");
    // Armed after the form has opened, so the failure hits the registration call and not the
    // account call made in the constructor.
    service.failNext("UyeKayit", PuvenixSoapService::Fault::Http500);
    QString shown;
    ModalScript modals({readMessage(shown)});
    form->ColorButton1->click();
    // Registration errors are shown with the "Üye Kaydı Sırasında Hata : " prefix before the
    // failure text.
    EXPECT_EQ(shown, "Üye Kaydı Sırasında Hata : HTTP 500 Internal Server Error");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);
    // The SMS panel stays hidden, so no code can be confirmed for a registration that failed.
    EXPECT_FALSE(form->pnlSms->isVisible());
}

TEST_F(PuvenixFormsTest, AWrongSmsCodeIsShownAndTheCodeCanBeTypedAgain)
{
    auto form = openWithPhone("5449998877");
    QTest::keyClicks(form->edtAdSave, "Ali");
    form->ColorButton1->click();
    QTest::keyClicks(form->edtSms, "1111");
    QString shown;
    {
        // The script lives only for the wrong attempt; the second attempt is expected to show no
        // message at all.
        ModalScript modals({readMessage(shown)});
        form->ColorButton4->click();
    }
    // 1111 is refused and its text gets the registration prefix; 9182, typed after clearing the
    // field, is accepted.
    EXPECT_EQ(shown, "Üye Kaydı Sırasında Hata : Onay kodu hatalı");
    EXPECT_EQ(form->result(), 0);
    form->edtSms->clear();
    QTest::keyClicks(form->edtSms, "9182");
    form->ColorButton4->click();
    EXPECT_EQ(form->result(), TfrmPuvenixMain::mrUye);
}

namespace {

// A voucher row: the balance the service reports, the header and panel state shown for it, and the
// form's result after ColorButton1.
struct VoucherCase {
    const char* name;
    double bakiye;
    const char* header;
    const char* state;
    int result;
};
using CaseNames::PrintTo;

class PuvenixTicketTest : public PuvenixFormsTest, public ::testing::WithParamInterface<VoucherCase> { };

}  // namespace

TEST_P(PuvenixTicketTest, TheBalanceDecidesTheResult)
{
    service.vouchers["5321112233"] = GetParam().bakiye;
    // The amount is parsed from text with a comma decimal and shown as given.
    TfrmPuvenixTicket form("5321112233", Currency::fromString("80,00"));
    ShowActive(&form);
    EXPECT_EQ(form.edtPhone->text(), "5321112233");
    EXPECT_EQ(form.lblTutar->text(), "80,00");
    // The amount panel stays hidden until the balance has been read.
    EXPECT_FALSE(form.pnlTutar->isVisible());
    form.btnSifreGonder->click();
    ASSERT_EQ(service.calls("SifreGonder").size(), 1);
    // Voucher passwords are requested with type 3.
    EXPECT_EQ(service.calls("SifreGonder").first()["tip"], "3");
    QTest::keyClicks(form.edtSmsSifre, "4711");
    form.btnSifreDevam->click();
    ASSERT_EQ(service.calls("PuvenixYBakiye").size(), 1);
    // 80,00 goes to the balance request written as 80.
    EXPECT_EQ(service.calls("PuvenixYBakiye").first()["tutar"], "80");
    EXPECT_TRUE(form.pnlTutar->isVisible());
    EXPECT_EQ(form.lblHeader->text(), GetParam().header);
    EXPECT_EQ(form.pnlHesapBakiyesi->property("state").toString(), GetParam().state);
    // ColorButton1 closes with 1 when the balance covers the amount and with 2 when it does not.
    form.ColorButton1->click();
    EXPECT_EQ(form.result(), GetParam().result);
    EXPECT_TRUE(service.calls("PuvenixYAlisverisIsle").isEmpty()) << "the form only looks at the balance";
}

// The boundary: a balance equal to the amount is enough, while 79.99 against 80.00 is not.
INSTANTIATE_TEST_SUITE_P(Puvenix, PuvenixTicketTest,
                         ::testing::Values(VoucherCase {"BelowTheAmount", 79.99, "HESAP BAKİYESİ YETERSİZ", "yetersiz",
                                                        2},
                                           VoucherCase {"EqualToTheAmount", 80.00, "HESAP BAKİYESİ", "yeterli", 1},
                                           VoucherCase {"AboveTheAmount", 500.00, "HESAP BAKİYESİ", "yeterli", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuvenixFormsTest, AFailedBalanceCallIsShownAndTheVoucherFormStaysOpen)
{
    service.vouchers["5321112233"] = 100;
    TfrmPuvenixTicket form("5321112233", Currency(80));
    ShowActive(&form);
    // The password is typed without pressing send first; the continue button still reaches the
    // balance step.
    QTest::keyClicks(form.edtSmsSifre, "4711");
    // SoapFault makes the service answer with a fault, whose string the form shows as it stands.
    service.failNext("PuvenixYBakiye", PuvenixSoapService::Fault::SoapFault);
    QString shown;
    {
        ModalScript modals({readMessage(shown)});
        form.btnSifreDevam->click();
    }
    EXPECT_EQ(shown, "Sunucu meşgul");
    EXPECT_TRUE(form.isVisible());
    // After the failure the amount panel stays hidden, and cancel then closes with mrIptal.
    EXPECT_FALSE(form.pnlTutar->isVisible());
    form.btnSifreIptal->click();
    EXPECT_EQ(form.result(), TfrmPuvenixTicket::mrIptal);
}
