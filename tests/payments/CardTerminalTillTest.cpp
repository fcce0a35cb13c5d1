// The card terminals wired into the till as the program wires them: the Pavo terminal's
// stand-in service on 127.0.0.1 and the Verifone vendor library's stand-in behind the devices,
// driven through the sales form's keys.
#include "PavoService.h"
#include "ScriptedVerifone.h"

#include "payments/forms/TillDevices.h"
#include "payments/forms/untPavoMediators.h"

#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"
#include "sales/forms/payment/KrediAtamaPanel.h"
#include "sales/model/receipt/untFis.h"

#include "core/dialogs/untError.h"

#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

class CardTerminalTill : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        // The Pavo service is started before its port is written as ARABIRIMPORTNO; KASATIP 5 and
        // POSTIPI 4 send card sales to it.
        service = std::make_unique<PavoService>();
        WriteIniValue("SETTINGS", "KASATIP", "5");
        WriteIniValue("POS", "POSTIPI", "4");
        WriteIniValue("SETTINGS", "ARABIRIMIP", "http://127.0.0.1");
        WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(service->port()));
        WriteIniValue("SETTINGS", "POSSERINO", "PAV0001");
        // The web exchange needs its time-out to run; the fixed waits shrink to a few ms.
        TimeService::SetTimeScale(0.01);
    }
    void TearDown() override
    {
        // The form is dropped before the service it talks to, and both go before the base
        // teardown.
        form.reset();
        service.reset();
        WholeTillTest::TearDown();
    }
    TSalesFormServices tillServices() override
    {
        // Chosen when the form opens, so withLinuxLibrary must be set before openTill.
        return withLinuxLibrary ? linuxParts.Services() : devicesParts.Services();
    }

    QStringList lines() const { return MessageLines(*form); }
    QString storedCount() { return scalar("SELECT COUNT(*) FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID).toString(); }
    // The error dialog's text, closing it; the modal of another kind fails the case.
    static std::function<void(QWidget*)> ReadError(QString& Shown)
    {
        // Shown is captured by reference, so the caller's string must outlive the modal script
        // that runs this step.
        return [&Shown](QWidget* modal) {
            auto* error = As<TfrmError>(modal);
            ASSERT_NE(error, nullptr);
            Shown = error->Label1->text();
            modal->close();
        };
    }
    static void CardType(int n, const char* Adi, const char* Bkm)
    {
        const QString no = QString::number(n);
        // Writes card slot n (name, BKM code and the flag marking it a POS card) to the program's
        // ini file under KREDI.
        WriteProgramIniValue("KREDI", "ADI" + no, QString::fromUtf8(Adi));
        WriteProgramIniValue("KREDI", "BKM" + no, QString::fromLatin1(Bkm));
        WriteProgramIniValue("KREDI", "ISPOS" + no, "1");
    }

    std::unique_ptr<PavoService> service;
    ScriptedVerifone verifone;
    TillDevices devices {verifone};
    TillParts devicesParts {nullptr, &devices, &devices};
    // The devices as the program makes them, with the library a Linux till has.
    bool withLinuxLibrary = false;
    TillDevices linuxDevices;
    // Made without a ScriptedVerifone, so these devices use whatever library the program itself
    // would load.
    TillParts linuxParts {nullptr, &linuxDevices, &linuxDevices};
};

TEST_F(CardTerminalTill, ASaleWhoseAnswerWasLostIsStoredOnceWithTheTerminalsInvoice)
{
    openTill();
    ring("101");
    const Currency due = ScreenFis()->ToplamTutar();
    // The service drops its answer to the next CompleteSale, so the till cannot tell whether the
    // sale went through.
    service->failNext("/CompleteSale", PavoService::Fault::Drop);
    {
        QString shown;
        ModalScript modals({ReadError(shown)});
        key("btnNakit")->click();
        EXPECT_TRUE(shown.startsWith("Hata")) << shown.toStdString();
        EXPECT_EQ(storedCount(), "0");
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }

    ModalScript modals({});
    // The second payment asks GetSaleResult about the same order instead of selling again, then
    // stores the receipt with the invoice number the terminal reports.
    key("btnNakit")->click();

    EXPECT_EQ(service->count("/CompleteSale"), 1) << "the completed sale is not sold again";
    EXPECT_EQ(service->count("/GetSaleResult"), 1);
    EXPECT_EQ(rows("SELECT EFATURAKODU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID),
              QStringList {"GIB2025000000077"});
    EXPECT_EQ(service->ledger().size(), 1);
    // The service's ledger shows one sale, charged the receipt's total.
    EXPECT_EQ(service->charged(), due);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// A Pavo till whose card-terminal kind is not the Pavo terminal refuses the sale, naming the
// setting, sends nothing and stores nothing; set to the Pavo terminal, the same sale registers.
TEST_F(CardTerminalTill, APavoTillWithoutThePavoTerminalRefusesTheSaleNamingTheSetting)
{
    // POSTIPI 0 on a till set to KASATIP 5 makes the payment refuse before any request is sent.
    WriteIniValue("POS", "POSTIPI", "0");
    openTill();
    ring("101");
    {
        QString shown;
        ModalScript modals({ReadError(shown)});
        key("btnNakit")->click();
        EXPECT_TRUE(shown.contains("Kart Pos Tipi")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("[POS] POSTIPI")) << shown.toStdString();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    EXPECT_EQ(service->count("/CompleteSale"), 0);
    EXPECT_EQ(storedCount(), "0");
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty()) << "the payment is taken back";

    // The same open receipt goes through once POSTIPI is 4 again, without reopening the till, so
    // the setting is read at payment time.
    WriteIniValue("POS", "POSTIPI", "4");
    ModalScript modals({});
    key("btnNakit")->click();
    EXPECT_EQ(service->count("/CompleteSale"), 1);
    EXPECT_EQ(storedCount(), "1");
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(CardTerminalTill, ASaleTheTerminalCannotDocumentStaysOpen)
{
    openTill();
    ring("101");
    // The service answers the next sale with this status, which the till shows as an error while
    // keeping the receipt open.
    service->setNextSaleStatus(8);
    QString shown;
    ModalScript modals({ReadError(shown)});
    key("btnNakit")->click();
    EXPECT_EQ(shown, "Hata : Döküman oluştırulamadı");
    EXPECT_EQ(storedCount(), "0");
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty()) << "the payment is taken back";
    EXPECT_EQ(form->Session().Barkod, "");
}

TEST_F(CardTerminalTill, ACompanyCustomerTakesTheBusinesssTaxOfficeAndAddressFromTheSettings)
{
    WriteIniValue("EARCHIVE", "VERGIDAIRESI", "Kadıköy");
    WriteIniValue("EARCHIVE", "IL", "İstanbul");
    WriteIniValue("EARCHIVE", "ILCE", "Moda");
    openTill();
    ring("101");
    // A VKN and a customer name make the customer a company. The business's own tax office, city
    // and district then come from the EARCHIVE settings.
    ScreenFis()->SetVKN("4840847211");
    ScreenFis()->SetMusteriAdi("ACME GIDA");
    ModalScript modals({});
    key("btnNakit")->click();

    ASSERT_EQ(service->bodies("/CompleteSale").size(), 1);
    const QJsonObject party
        = service->bodies("/CompleteSale")[0].value("Sale").toObject().value("CustomerParty").toObject();
    EXPECT_EQ(party.value("CompanyName").toString(), "ACME GIDA");
    EXPECT_EQ(party.value("TaxOfficeName").toString(), "Kadıköy");
    EXPECT_EQ(party.value("City").toString(), "İstanbul");
    EXPECT_EQ(party.value("District").toString(), "Moda");
    EXPECT_EQ(storedCount(), "1");
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(CardTerminalTill, CancellingTheReceiptWithdrawsItsOrderFromTheTerminal)
{
    openTill();
    ring("101");
    service->failNext("/CompleteSale", PavoService::Fault::Drop);
    {
        QString shown;
        ModalScript modals({ReadError(shown)});
        // The dropped answer leaves the order number on the receipt, which the cancel below must
        // send.
        key("btnNakit")->click();
    }
    const QString orderNo = ScreenFis()->OrderNo();
    ASSERT_FALSE(orderNo.isEmpty());

    key("btnBelge")->click();
    auto* list = form->findChild<QListWidget*>("rgpBelgeTipi");
    ASSERT_NE(list, nullptr);
    // Row 3 of the document-type list is the choice that cancels the receipt; the CancelSale
    // request checked below shows it.
    list->setCurrentRow(3);
    ModalScript modals({});
    key("btnBelgeTipiEnter")->click();

    ASSERT_EQ(service->bodies("/CancelSale").size(), 1);
    EXPECT_EQ(service->bodies("/CancelSale")[0].value("Sale").toObject().value("OrderNo").toString(), orderNo);
    EXPECT_TRUE(service->ledger().value(orderNo).Cancelled);
    // Once the order is cancelled in the ledger, the service's charged total falls back to zero.
    EXPECT_EQ(service->charged(), Currency());
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(CardTerminalTill, PairingKeyPairsTheTillAndRestartsTheSequence)
{
    const struct {
        const char* name;
        const char* refusal;
        const char* line2;
        const char* sequence;
    } cases[] = {
        {"Paired", nullptr, "      BAŞARILI      ", "2"},
        {"Refused", "Cihaz meşgul", "     YAPILAMADI     ", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniValue("PAVO", "ISLEMNUMARASI", "41");
        form.reset();  // the till's sale goes to one form at a time
        openTill();
        OpenSettingsPanel(*form);
        if (c.refusal)
            service->refuseNext("/Pairing", QString::fromUtf8(c.refusal));
        // Shell calls are cleared so that only the beeps from this pairing are checked.
        shell->calls.clear();
        QString shown;
        ModalScript modals(c.refusal ? std::deque<ModalScript::Step> {ReadError(shown)}
                                     : std::deque<ModalScript::Step> {});
        key("btnPairing")->click();

        EXPECT_EQ(shown, c.refusal ? QString::fromUtf8(c.refusal) : QString());
        EXPECT_EQ(lines(), QStringList({"     EŞLEŞTİRME     ", QString::fromUtf8(c.line2)}));
        // From 41, a refusal leaves the sequence at 42, one step on, while a successful pairing
        // restarts it and it reads 2.
        EXPECT_EQ(ReadIniValue("PAVO", "ISLEMNUMARASI"), c.sequence);
        EXPECT_FALSE(shell->ofKind(ShellCall::Kind::Beep).empty()) << "a beep or the error signal";
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
}

TEST_F(CardTerminalTill, MediatorChosenFromTheTerminalGoesIntoThePaymentTypeEditor)
{
    openTill();
    auto* editor = form->findChild<KrediAtamaPanel*>();
    ASSERT_NE(editor, nullptr);
    editor->edtPavoOdemeId->setValue(2);
    ModalScript modals({[](QWidget* modal) {
        auto* list = As<TfrmPavoMediators>(modal);
        ASSERT_NE(list, nullptr);
        // Choosing row 1 in the mediator list puts id 5 into the editor in place of the 2 typed
        // before.
        list->grdMain->setCurrentCell(1, 0);
        QTest::mouseClick(list->okButton(), Qt::LeftButton);
    }});
    editor->btnPavoOdemeId->click();
    EXPECT_EQ(editor->edtPavoOdemeId->value(), 5);
    EXPECT_EQ(service->count("/PaymentMediators"), 1);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(CardTerminalTill, EndOfDayKeyAsksThenStoresAndPrintsTheTerminalsEndOfDay)
{
    WriteIniValue("SETTINGS", "DEFAULTPRINTERNAME", "KASA");
    service->setEndOfDayAnswer(
        PavoService::EndOfDayAnswer(R"({"operationName":"İPTAL","transactionCount":"0","totalAmount":"0"})"));
    openTill();
    ModalScript modals({});
    key("btnRaporMenu")->click();
    key("btnPosGunSonu")->click();
    EXPECT_EQ(service->count("/PerformEOD"), 0) << "the key asks first";
    EXPECT_EQ(lines(), QStringList({" POS GUNSONU RAPORU ", "ALMAK İSTİYORMUSUNUZ"}));

    key("btnEnter")->click();

    EXPECT_EQ(service->count("/PerformEOD"), 1);
    // The stored end of day carries the POSSERINO serial and the batch number the service gives.
    EXPECT_EQ(rows("SELECT SERIALNO, BATCHNO FROM TBL_GMU_POS_GUN_SONU_MAIN"), QStringList {"PAV0001/0042"});
    // The report is printed through POSKREDIGUNSONU.FR3 on the printer set as DEFAULTPRINTERNAME.
    EXPECT_TRUE(PrintedOnKasa().contains("POSKREDIGUNSONU.FR3")) << PrintedOnKasa().join(',').toStdString();
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(CardTerminalTill, VerifoneChargeOfAnotherAmountIsRecordedWithAWarning)
{
    const struct {
        const char* name;
        const char* tutar;  // the charged amount the terminal reports, in kuruş; none: nothing said
        const char* recorded;
        bool warned;
    } cases[] = {
        {"ChargedMore", "755", "7,55", true},
        {"ChargedLess", "700", "7,00", true},
        {"NoAmountSaid", nullptr, "7,50", false},
    };
    WriteIniValue("SETTINGS", "KASATIP", "0");
    WriteIniValue("POS", "POSTIPI", "3");
    // KASATIP 0 with POSTIPI 3 sends card payments to Verifone, through card slot 1 with BKM code
    // 62.
    CardType(1, "KART", "62");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();  // the till's sale goes to one form at a time
        openTill();
        ring("101");
        verifone.calls.clear();
        verifone.answers = QStringList {ScriptedVerifone::Charged("62", c.tutar)};
        ModalScript modals({});
        TypeOnKeypad(*form, "7,5");
        key("btnKredi1")->click();

        ASSERT_EQ(verifone.calls.size(), 1);
        EXPECT_EQ(verifone.calls[0].value(0), "Sales");
        // The amount typed as "7,5" goes to the terminal with a decimal point and two decimals.
        EXPECT_EQ(verifone.calls[0].value(4), "7.50");
        ASSERT_EQ(ScreenFis()->OdemeRows().size(), 1);
        // The amount the terminal reports wins: 755 kuruş is recorded as 7,55 and 700 as 7,00.
        // When it reports none, the typed 7,50 stands.
        EXPECT_EQ(ScreenFis()->OdemeRows()[0]->Tutar().abs().display(2), c.recorded);
        // The two warning lines appear only when the charged amount differs from the typed one.
        EXPECT_EQ(lines() == QStringList({"POS CİHAZINDN ÇEKİLN", "TUTARI KONTRL EDİNİZ"}), c.warned);
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
}

// A Linux till has no Verifone library: a card payment and the end of day over Verifone types
// are refused with the reason, and nothing is paid.
TEST_F(CardTerminalTill, WithoutTheVerifoneLibraryCardsAndTheEndOfDayAreRefused)
{
    WriteIniValue("SETTINGS", "KASATIP", "0");
    WriteIniValue("POS", "POSTIPI", "3");
    CardType(1, "KART", "62");
    withLinuxLibrary = true;
    openTill();
    ring("101");
    QString card;
    QString gunSonu;
    // The two error steps are used in order: the card payment's refusal first, then the end of
    // day's.
    ModalScript modals({ReadError(card), ReadError(gunSonu)});
    TypeOnKeypad(*form, "7,5");
    key("btnKredi1")->click();
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
    // The end of day is run as a device command directly, since no key press is needed to reach
    // the refusal.
    linuxDevices.RunDeviceCommand(form->Session(), TDeviceCommand::PosGunSonu);

    for (const QString& refusal : {card, gunSonu}) {
        EXPECT_TRUE(refusal.startsWith("Hata")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(TLinuxVerifoneLibrary::Reason())) << refusal.toStdString();
    }
    // The scripted library is never called, since these devices were made without it.
    EXPECT_TRUE(verifone.calls.isEmpty());
}
