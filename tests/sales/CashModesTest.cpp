// Cash in and out, collections and payments and the two date-range jobs on the sales screen,
// with the till's own parts: what ENTER accepts or refuses at each step, what the database
// keeps, what the receipt printer prints, and what the fiscal device and the jobs are asked.
#include "ModalScript.h"
#include "SalesFormSupport.h"

#include "fixtures/QueryRows.h"
#include "sales/forms/TillParts.h"
#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/TillCashModes.h"
#include "sales/forms/keypad/TillModeEntry.h"
#include "sales/forms/payment/TillFisStore.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/model/keypad/CashEntry.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untOdemeTipleri.h"
#include "core/lists/untlstFis.h"
#include "core/widgets/ColorButton.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <deque>

namespace {

using KeyMode = TKeypadMode;

// What the cash modes ask of the fiscal device, the movement files and the e-archive rebuild.
class CashDevices : public IPaymentDevices, public IHeadOffice, public IEInvoiceUsers {
public:
    // Records the collection with its card number, serial, BKM code, date as dd.MM.yyyy and
    // amount. Returning inposAccepts lets a case make the device refuse it.
    bool SendInposTahsilat(TSaleSession&, int KrediNo, const QString& SeriNo, const QString& Bkm, QDate Tarih,
                           Currency Tutar) override
    {
        calls << QStringLiteral("Inpos %1 %2 %3 %4 %5")
                     .arg(KrediNo)
                     .arg(SeriNo, Bkm, Tarih.toString(QStringLiteral("dd.MM.yyyy")), Tutar.toString());
        return inposAccepts;
    }
    void CreateHareketDosyasi(TSaleSession&) override { calls << "CreateHareketDosyasi"; }
    // Records the range. Returning jobsRun false plays a till that cannot build the movement
    // files, and the job test then expects the cashier to be told so.
    bool CreateHareketDosyalari(TSaleSession&, QDate IlkTarih, QDate SonTarih) override
    {
        calls << "CreateHareketDosyalari " + range(IlkTarih, SonTarih);
        return jobsRun;
    }
    // Records the e-archive rebuild with its receipt ID and range; it returns nothing, so it
    // cannot fail here.
    void EArsivDosyaOlustur(TSaleSession&, int FisID, QDate IlkTarih, QDate SonTarih) override
    {
        calls << QStringLiteral("EArsivDosyaOlustur %1 ").arg(FisID) + range(IlkTarih, SonTarih);
    }
    // Counts recorded calls by prefix, so count("Inpos") counts every collection sent, whatever
    // its arguments.
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& call : calls)
            n += call.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QStringList calls;
    bool inposAccepts = true;
    bool jobsRun = true;

private:
    // Formats a range as first-last in dd.MM.yyyy, for example 01.03.2025-05.03.2025.
    static QString range(QDate a, QDate b)
    {
        return a.toString(QStringLiteral("dd.MM.yyyy")) + "-" + b.toString(QStringLiteral("dd.MM.yyyy"));
    }
};

// Answers the payment type picker: 0 presses the cash key, and n presses btnMenuKredi[n-1], so 1
// gives the first card key. Any other modal is closed so the script does not stall on it.
ModalScript::Step PickPaymentType(int KrediNo)
{
    return [KrediNo](QWidget* modal) {
        auto* picker = As<TfrmOdemeTipleri>(modal);
        if (!picker) {
            modal->close();
            return;
        }
        (KrediNo == 0 ? picker->btnNakit : picker->btnMenuKredi[size_t(KrediNo - 1)])->click();
    };
}

// Answers the picker with its cancel key; any other modal is closed.
ModalScript::Step CancelPaymentType()
{
    return [](QWidget* modal) {
        if (auto* picker = As<TfrmOdemeTipleri>(modal))
            picker->btnMenuKrediIptal1->click();
        else
            modal->close();
    };
}

// Cancels the invoice serial dialog, or fills serial A123456 and date 5 March 2025 and saves.
// These are the serial and date the Inpos call is then expected to carry.
ModalScript::Step AnswerInvoiceSerial(bool Confirm)
{
    return [Confirm](QWidget* modal) {
        auto* seri = As<TfrmFaturaSeri>(modal);
        if (!seri) {
            modal->close();
            return;
        }
        if (!Confirm) {
            seri->btnCancel->click();
            return;
        }
        seri->edtSeriNo->setText("A123456");
        seri->edtTarih->setDate(QDate(2025, 3, 5));
        seri->btnRezervasyonSave->click();
    };
}

// Copies the message text into Text before acknowledging it, so a case can compare what the
// cashier was told. Text stays unchanged when no message opens.
ModalScript::Step AcknowledgeMessage(QString* Text)
{
    return [Text](QWidget* modal) {
        if (auto* message = As<TfrmMessage>(modal)) {
            *Text = message->lblMessage->text();
            message->btnOk->click();
        } else {
            modal->close();
        }
    };
}

class CashModes : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        InstallReceiptPrinter();
        // Card type 1 is named and given its BKM code. The name is what a card collection stores
        // as its description, and the code goes into the Inpos call.
        WriteProgramIniValue("KREDI", "ADI1", "KREDİ KARTI");
        WriteProgramIniValue("KREDI", "BKM1", "0062");
        // The error signal's beeps take no time here.
        TimeService::SetTimeScale(0.0);
    }
    // The form is destroyed first, then the time scale is restored, so nothing of the form is left
    // when the base fixture tears down.
    void TearDown() override
    {
        form.reset();
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // The form over the till's own parts, with the given mode entry, printing on the virtual
    // receipt printer "KASA" chosen on the settings panel.
    TfrmMain& openTill(IModeEntry& Modes, IItemEntry* Entry = nullptr)
    {
        // The given mode entry, and the item entry if one is given, replace the parts' own. Head
        // office and e-invoice calls go to devices, where they are recorded.
        TSalesFormServices seams = parts.Services();
        seams.ModeEntry = &Modes;
        if (Entry)
            seams.ItemEntry = Entry;
        seams.HeadOffice = &devices;
        seams.EInvoiceUsers = &devices;
        seams.PoleDisplay = &services;
        form = std::make_unique<TfrmMain>(seams);
        ShowActive(form.get());
        // kasa is the KASA printer's index in the printer combo; choosing it sends movement slips
        // to the virtual printer that PrintedOnKasa reads.
        kasa = ChooseKasaPrinter();
        choosePrinter(true);
        // stored() lists only documents with an ID above this, so the demo's documents are
        // ignored.
        lastFisID = scalar("SELECT COALESCE(MAX(ID), 0) FROM TBL_POS_FIS_MAIN").toInt();
        return *form;
    }
    TfrmMain& openTill() { return openTill(*parts.Services().ModeEntry); }
    // Index 0 of the printer combo is used for no receipt printer. The assertion checks that the
    // KASA index lies inside the combo.
    void choosePrinter(bool Chosen)
    {
        auto printer = SettingsCombo(*form, "cbxPrinter");
        ASSERT_GT(printer->count(), kasa);
        printer->setCurrentIndex(Chosen ? kasa : 0);
    }
    IItemEntry& entry() const { return *form->Services().ItemEntry; }
    void enter() const { PressEnter(*form); }
    QStringList lines() const { return MessageLines(*form); }
    // Gives the step of each of the four cash modes as text; all four at 0 means no cash mode is
    // active.
    QStringList cashModes() const
    {
        QStringList values;
        for (const KeyMode mode : {KeyMode::IsKasaGiris, KeyMode::IsKasaCikis, KeyMode::IsTahsilat, KeyMode::IsOdeme})
            values << QString::number(entry().Mode(mode));
        return values;
    }
    // The documents stored since the form opened: type/amount/description/payment type/customer.
    QStringList stored()
    {
        // INDYUZDE holds the payment type number here, 1 for the card and 0 for cash or for none.
        // A missing customer reads as empty, so a cash in or out row ends with a slash.
        return QueryRows(dataModule->connDB,
                         QStringLiteral("SELECT TIP, TUTAR, ACIKLAMA, INDYUZDE, IFNULL(CARIKODU, '') "
                                        "FROM TBL_POS_FIS_MAIN WHERE ID > %1 ORDER BY ID")
                             .arg(lastFisID),
                         u'/');
    }
    // The refusal pairs the message lines showed (the pole display gets every pair).
    QStringList shownPairs() const { return services.callsOf("GostergeYaz "); }
    // Idle means every cash mode at step 0, nothing typed, and the two message lines back at the
    // sales title and 20 blanks.
    void expectIdle() const
    {
        EXPECT_EQ(cashModes(), QStringList({"0", "0", "0", "0"}));
        EXPECT_TRUE(form->Session().Barkod.isEmpty());
        EXPECT_EQ(lines(), QStringList({"*** SATIŞ İŞLEMİ ***", QString(20, u' ')}));
    }
    // A collection or payment for a customer already on the receipt: straight to the amount.
    void startFor(KeyMode Mode, const QString& CariKodu)
    {
        // With the customer already on the receipt, entering step 1 skips the customer choice and
        // lands on step 2, the amount.
        ScreenFis()->SetMusteriKodu(CariKodu);
        entry().SetMode(form->Session(), Mode, 1);
        ASSERT_EQ(entry().Mode(Mode), 2);
    }
    // Collections in the tests that choose this fourth entry go through SendInposTahsilat.
    void useInpos() { SettingsCombo(*form, "cbxYazarKasaTip")->setCurrentIndex(4); }

    CashDevices devices;
    TillParts parts {nullptr, &devices, nullptr, &devices, nullptr, nullptr, &devices};
    int kasa = 0;
    int lastFisID = 0;
};

TEST_F(CashModes, EachMovementIsStoredAsItsDocumentTypeAndPrintedOnTheReceiptPrinter)
{
    struct Case {
        const char* name;
        KeyMode mode;
        const char* aciklama;  // typed first by a cash in or out
        const char* cariKodu;  // on the receipt before a collection or payment
        const char* tutar;
        int krediNo;  // the payment type picked for a collection or payment
        const char* row;
    };
    // Document types are 4 for cash in, 5 for cash out, 6 for a collection and 7 for a payment.
    // Amounts are rounded to kuruş half up: 12,3451 stores 12,35 and 0,005 stores 0,01. Blanks
    // around a description are kept.
    const Case cases[] = {
        {"cash in", KeyMode::IsKasaGiris, "BOZUK PARA", nullptr, "150,5", -1, "4/150,5/BOZUK PARA/0/"},
        {"cash out at the largest amount", KeyMode::IsKasaCikis, " TEDARİKÇİ ", nullptr, "9999999", -1,
         "5/9999999/ TEDARİKÇİ /0/"},
        {"collection by card", KeyMode::IsTahsilat, nullptr, "C0002", "200", 1, "6/200/KREDİ KARTI/1/C0002"},
        {"payment in cash", KeyMode::IsOdeme, nullptr, "C0003", "40,25", 0, "7/40,25/NAKİT/0/C0003"},
        // A keyboard or scanner types past the keypad's two decimals; the drawer holds kuruş.
        {"cash in of more decimals than kuruş", KeyMode::IsKasaGiris, "BOZUK PARA", nullptr, "12,3451", -1,
         "4/12,35/BOZUK PARA/0/"},
        {"collection of more decimals than kuruş", KeyMode::IsTahsilat, nullptr, "C0002", "0,005", 1,
         "6/0,01/KREDİ KARTI/1/C0002"},
    };
    TfrmMain& f = openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts from its own last document and printout, and the device calls are
        // cleared, so no case sees another's results.
        lastFisID = scalar("SELECT COALESCE(MAX(ID), 0) FROM TBL_POS_FIS_MAIN").toInt();
        const qsizetype printedBefore = PrintedOnKasa().size();
        devices.calls.clear();
        // A cash in or out asks for its description first: ENTER on step 1 takes it from Barkod,
        // clears Barkod and moves to step 2, the amount.
        if (c.aciklama) {
            entry().SetMode(f.Session(), c.mode, 1);
            f.Session().Barkod = QString::fromUtf8(c.aciklama);
            enter();
            ASSERT_EQ(entry().Mode(c.mode), 2);
            EXPECT_TRUE(f.Session().Barkod.isEmpty());
        } else {
            startFor(c.mode, c.cariKodu);
        }
        TypeOnKeypad(f, c.tutar);
        // The keypad stops at two decimals; the rest comes as a scanner or keyboard hands it over.
        f.Session().Barkod = QString::fromUtf8(c.tutar);
        // Only a collection or payment opens the payment type picker; a cash in or out must open
        // no modal at all.
        ModalScript script(c.krediNo < 0 ? std::deque<ModalScript::Step> {}
                                         : std::deque<ModalScript::Step> {PickPaymentType(c.krediNo)});
        enter();

        EXPECT_EQ(script.answered(), c.krediNo < 0 ? 0 : 1);
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        EXPECT_EQ(stored(), QStringList {QString::fromUtf8(c.row)});
        // One movement prints one KASAGIRISCIKIS.FR3 and asks for one movement file.
        EXPECT_EQ(PrintedOnKasa().mid(printedBefore), QStringList {"KASAGIRISCIKIS.FR3"});
        EXPECT_EQ(devices.calls, QStringList {"CreateHareketDosyasi"});
        expectIdle();
        EXPECT_TRUE(ScreenFis()->MusteriKodu().isEmpty()) << "a new receipt follows the movement";
    }
}

TEST_F(CashModes, WithoutAReceiptPrinterTheMovementIsStoredButNotPrinted)
{
    TfrmMain& f = openTill();
    choosePrinter(false);
    entry().SetMode(f.Session(), KeyMode::IsKasaCikis, 1);
    f.Session().Barkod = "KIRTASİYE";
    enter();
    TypeOnKeypad(f, "12");
    enter();
    // The cash out is still stored in full, though nothing reaches KASA.
    EXPECT_EQ(stored(), QStringList {"5/12/KIRTASİYE/0/"});
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
    expectIdle();
}

TEST_F(CashModes, ARefusalKeepsTheModeAndTheTypedText)
{
    struct Case {
        const char* name;
        KeyMode mode;
        int step;
        const char* typed;
        const char* mesaj1;
        const char* mesaj2;
    };
    // A two-letter description is refused even with a trailing blank. An amount is rounded to
    // kuruş before it is checked: 0,0049 becomes 0 and is refused as not above zero. 9999999,005
    // becomes 10000000 and is refused as too large, 9999999 being accepted. Dates must be real
    // ddMMyyyy days.
    const Case cases[] = {
        {"two letters", KeyMode::IsKasaGiris, 1, "AB", "LÜTFEN BİR  AÇIKLAMA", "      GİRİNİZ !     "},
        {"two letters and a blank", KeyMode::IsKasaCikis, 1, "AB ", "LÜTFEN BİR  AÇIKLAMA", "      GİRİNİZ !     "},
        {"nothing typed", KeyMode::IsKasaGiris, 2, "", "   TUTAR SIFIRDAN   ", "! BÜYÜK  OLMALIDIR !"},
        {"zero", KeyMode::IsKasaCikis, 2, "0,00", "   TUTAR SIFIRDAN   ", "! BÜYÜK  OLMALIDIR !"},
        {"less than half a kuruş", KeyMode::IsKasaGiris, 2, "0,0049", "   TUTAR SIFIRDAN   ", "! BÜYÜK  OLMALIDIR !"},
        {"a negative amount", KeyMode::IsKasaCikis, 2, "-5", "   TUTAR SIFIRDAN   ", "! BÜYÜK  OLMALIDIR !"},
        {"one cent too much in many decimals", KeyMode::IsKasaCikis, 2, "9999999,005", "  TUTAR ÇOK  BÜYÜK  ", ""},
        {"one cent too much", KeyMode::IsKasaGiris, 2, "9999999,01", "  TUTAR ÇOK  BÜYÜK  ", ""},
        {"ten million", KeyMode::IsOdeme, 2, "10000000", "  TUTAR ÇOK  BÜYÜK  ", ""},
        {"31 February", KeyMode::HareketDosyaOlusturma, 1, "31022024", "   TARİH  BİLGİSİ   ", "!DÜZGÜN  GİRİLMEMİŞ!"},
        {"month 13", KeyMode::EArsivDosyaOlusturma, 2, "01132024", "   TARİH  BİLGİSİ   ", "!DÜZGÜN  GİRİLMEMİŞ!"},
        {"a short date", KeyMode::HareketDosyaOlusturma, 2, "0103202", "   TARİH  BİLGİSİ   ", "!DÜZGÜN  GİRİLMEMİŞ!"},
    };
    TfrmMain& f = openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A payment's amount step needs a customer on the receipt, so it is started through
        // startFor; the other cases are put straight on their step.
        if (c.mode == KeyMode::IsOdeme)
            startFor(c.mode, "C0003");
        else
            entry().SetMode(f.Session(), c.mode, c.step);
        f.Session().Barkod = QString::fromUtf8(c.typed);
        const QStringList before = lines();
        // Cleared so that the first pair sent to the pole display is this refusal's.
        services.calls.clear();
        // With no steps, any modal a refusal opened would be reported as unexpected.
        ModalScript script({});

        enter();

        EXPECT_EQ(entry().Mode(c.mode), c.step);
        EXPECT_EQ(f.Session().Barkod, QString::fromUtf8(c.typed));
        EXPECT_EQ(lines(), before) << "the earlier lines come back";
        EXPECT_EQ(shownPairs().value(0),
                  "GostergeYaz " + QString::fromUtf8(c.mesaj1) + "|" + QString::fromUtf8(c.mesaj2));
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_TRUE(devices.calls.isEmpty());
        // Cancel leaves the mode, so the next case starts from idle.
        f.Keypad().Iptal()->click();
    }
}

TEST_F(CashModes, CancellingThePaymentTypeDropsTheMovement)
{
    TfrmMain& f = openTill();
    startFor(KeyMode::IsTahsilat, "C0002");
    TypeOnKeypad(f, "55");
    ModalScript script({CancelPaymentType()});
    enter();
    EXPECT_EQ(script.answered(), 1);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
    expectIdle();
}

TEST_F(CashModes, TheDateRangeJobsRunFromTheFirstToTheLastDate)
{
    struct Case {
        KeyMode mode;
        bool runs;  // the till has the job
        const char* call;
        const char* message;  // told to the cashier when the till cannot do it
    };
    // The e-archive rebuild is called with receipt ID 0 for a range. When the movement job returns
    // false, the cashier gets a message, and the mode ends either way.
    const Case cases[] = {
        {KeyMode::HareketDosyaOlusturma, true, "CreateHareketDosyalari 01.03.2025-05.03.2025", ""},
        {KeyMode::EArsivDosyaOlusturma, true, "EArsivDosyaOlustur 0 01.03.2025-05.03.2025", ""},
        {KeyMode::HareketDosyaOlusturma, false, "CreateHareketDosyalari 01.03.2025-05.03.2025",
         "Hareket dosyası oluşturma bu kasada henüz yapılamıyor."},
    };
    TfrmMain& f = openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        devices.calls.clear();
        devices.jobsRun = c.runs;
        // Step 1 takes the first date. ENTER moves to step 2 with Barkod prefilled with today's
        // eight digits, which the case clears before typing the last date.
        entry().SetMode(f.Session(), c.mode, 1);
        f.Session().Barkod.clear();
        TypeOnKeypad(f, "01032025");
        enter();
        ASSERT_EQ(entry().Mode(c.mode), 2);
        EXPECT_EQ(f.Session().Barkod.size(), 8) << "the last date starts as today";
        f.Session().Barkod.clear();
        TypeOnKeypad(f, "05032025");
        QString shown;
        // Only a till that cannot run the job shows a message, which is read and acknowledged.
        ModalScript script(c.runs ? std::deque<ModalScript::Step> {}
                                  : std::deque<ModalScript::Step> {AcknowledgeMessage(&shown)});
        enter();
        EXPECT_EQ(devices.calls, QStringList {c.call});
        EXPECT_EQ(entry().Mode(c.mode), 0);
        EXPECT_EQ(shown, QString::fromUtf8(c.message));
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        EXPECT_EQ(lines().value(0), "*** SATIŞ İŞLEMİ ***");
    }
}

TEST_F(CashModes, AnInposCollectionThatIsNotSentClearsItsReceiptChoice)
{
    struct Case {
        const char* name;
        bool confirmSerial;
        bool inposAccepts;
        int inposCalls;
    };
    // With the serial dialog cancelled nothing reaches the device, and a refusing device is one
    // call. Either way the customer filter, the ticked receipt IDs and their total are cleared,
    // and nothing is stored.
    const Case cases[] = {
        {"serial dialog cancelled", false, true, 0},
        {"device refuses", true, false, 1},
    };
    TfrmMain& f = openTill();
    useInpos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devices.calls.clear();
        devices.inposAccepts = c.inposAccepts;
        startFor(KeyMode::IsTahsilat, "C0801");
        // A receipt choice left from the collection's start, which a collection that was not sent
        // must not carry over.
        ScreenForm()->Session().FisListeCariKodu = "C0801";
        ScreenForm()->Session().SecilenFisIDs = "80001";
        ScreenForm()->Session().SecilenFisTutari = Currency::fromString("12,5");
        TypeOnKeypad(f, "12,5");
        ModalScript script({PickPaymentType(1), AnswerInvoiceSerial(c.confirmSerial)});
        enter();
        EXPECT_EQ(script.answered(), 2);
        EXPECT_EQ(devices.count("Inpos"), c.inposCalls);
        EXPECT_TRUE(ScreenForm()->Session().FisListeCariKodu.isEmpty());
        EXPECT_TRUE(ScreenForm()->Session().SecilenFisIDs.isEmpty());
        EXPECT_EQ(ScreenForm()->Session().SecilenFisTutari, Currency());
        EXPECT_TRUE(stored().isEmpty());
        expectIdle();
    }
}

TEST_F(CashModes, AnInposCollectionIsSentWithItsInvoiceThenStoredAndSettlesTheReceipts)
{
    TfrmMain& f = openTill();
    useInpos();
    startFor(KeyMode::IsTahsilat, "C0801");
    ScreenForm()->Session().SecilenFisIDs = "80001,80002";
    TypeOnKeypad(f, "20");
    ModalScript script({PickPaymentType(1), AnswerInvoiceSerial(true)});
    enter();
    // Card type 1, the serial and date from the dialog, the BKM code and the amount go to the
    // device, and only then is the movement file asked for.
    EXPECT_EQ(devices.calls, QStringList({"Inpos 1 A123456 0062 05.03.2025 20", "CreateHareketDosyasi"}));
    EXPECT_EQ(stored(), QStringList {"6/20/KREDİ KARTI/1/C0801"});
    // Every receipt ID in SecilenFisIDs is marked paid once the collection is stored.
    EXPECT_EQ(QueryRows(dataModule->connDB, "SELECT ID, ODENDI FROM TBL_POS_FIS_MAIN WHERE ID IN (80001, 80002)"),
              QStringList({"80001|True", "80002|True"}));
    EXPECT_TRUE(ScreenForm()->Session().SecilenFisIDs.isEmpty());
    expectIdle();
}

TEST_F(CashModes, AnInposCollectionWhoseStoreFailsIsStoredLaterWithoutSendingItAgain)
{
    TfrmMain& f = openTill();
    useInpos();
    startFor(KeyMode::IsTahsilat, "C0801");
    ScreenForm()->Session().SecilenFisIDs = "80001";
    // The trigger aborts every document insert, so the store fails after the device has already
    // taken the collection.
    dataModule->connDB.execute("CREATE TRIGGER TR_TEST_NO_FIS BEFORE INSERT ON TBL_POS_FIS_MAIN "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    TypeOnKeypad(f, "12,5");
    {
        ModalScript script({PickPaymentType(1), AnswerInvoiceSerial(true)});
        enter();
        EXPECT_EQ(script.answered(), 2);
    }
    ASSERT_EQ(devices.count("Inpos"), 1);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(entry().Mode(KeyMode::IsTahsilat), 2) << "the collection waits to be stored";
    EXPECT_EQ(f.Session().Barkod, "12,5");
    EXPECT_EQ(ScreenForm()->Session().SecilenFisIDs, "80001");

    // With the trigger dropped, ENTER stores the waiting collection straight away.
    dataModule->connDB.execute("DROP TRIGGER TR_TEST_NO_FIS");
    ModalScript none({});
    enter();

    EXPECT_TRUE(none.unexpected().isEmpty()) << "neither the picker nor the serial dialog again";
    EXPECT_EQ(devices.count("Inpos"), 1) << "the device is not charged twice";
    EXPECT_EQ(stored(), QStringList {"6/12,5/KREDİ KARTI/1/C0801"});
    // The ticked receipt is settled once the late store succeeds.
    EXPECT_EQ(scalar("SELECT ODENDI FROM TBL_POS_FIS_MAIN WHERE ID = 80001").toInt(), 1);
    expectIdle();
}

TEST_F(CashModes, ACollectionLeftWaitingAndCancelledDoesNotHoldOnToTheNextMovements)
{
    TfrmMain& f = openTill();
    useInpos();
    startFor(KeyMode::IsTahsilat, "C0801");
    dataModule->connDB.execute("CREATE TRIGGER TR_TEST_NO_FIS BEFORE INSERT ON TBL_POS_FIS_MAIN "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    TypeOnKeypad(f, "12,5");
    {
        ModalScript script({PickPaymentType(1), AnswerInvoiceSerial(true)});
        enter();
    }
    ASSERT_EQ(entry().Mode(KeyMode::IsTahsilat), 2);
    // Cancel drops the waiting collection from step 2 back to idle.
    f.Keypad().Iptal()->click();
    ASSERT_EQ(entry().Mode(KeyMode::IsTahsilat), 0);

    // A cash out that cannot be stored is dropped as usual.
    entry().SetMode(f.Session(), KeyMode::IsKasaCikis, 1);
    f.Session().Barkod = "KIRTASİYE";
    enter();
    TypeOnKeypad(f, "8");
    // The trigger is still in place, so this cash out cannot be stored. It is dropped and the till
    // goes idle, with no waiting state taken over from the collection.
    enter();
    expectIdle();

    // The next collection is asked for and sent anew.
    dataModule->connDB.execute("DROP TRIGGER TR_TEST_NO_FIS");
    startFor(KeyMode::IsTahsilat, "C0002");
    TypeOnKeypad(f, "30");
    // The device count going from 1 to 2 shows that this collection is sent in its own right, and
    // nothing waiting from before is stored in its place.
    ModalScript script({PickPaymentType(0), AnswerInvoiceSerial(true)});
    enter();
    EXPECT_EQ(script.answered(), 2);
    EXPECT_EQ(devices.count("Inpos"), 2);
    EXPECT_EQ(stored(), QStringList {"6/30/NAKİT/0/C0002"});
    expectIdle();
}

TEST_F(CashModes, APaymentWhoseStoreFailsIsDropped)
{
    TfrmMain& f = openTill();
    startFor(KeyMode::IsOdeme, "C0003");
    dataModule->connDB.execute("CREATE TRIGGER TR_TEST_NO_FIS BEFORE INSERT ON TBL_POS_FIS_MAIN "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    TypeOnKeypad(f, "30");
    ModalScript script({PickPaymentType(0)});
    enter();
    // A payment that cannot be stored is neither printed nor passed to the movement file, and no
    // waiting state remains.
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
    EXPECT_EQ(devices.count("CreateHareketDosyasi"), 0);
    expectIdle();
}

// Stands in for the customer entry (the customer entered by code is on the receipt) and hands
// the cash modes to the till's own part.
class CustomerStandIn : public IModeEntry {
public:
    CustomerStandIn(CashDevices& Devices, IItemEntry& Entry, IFisStore& Store)
        : cash(Devices, *this, Entry, Store, Devices, Devices)
    {
    }
    void btnEnterClick(TSaleSession& Session, KeyMode Mode) override { cash.btnEnterClick(Session, Mode); }
    // Only a collection or payment is started on entering a mode; every other mode does nothing
    // here.
    void ModeEntered(TSaleSession& Session, KeyMode Mode, int) override
    {
        if (Mode == KeyMode::IsTahsilat || Mode == KeyMode::IsOdeme)
            cash.StartTahsilatOdeme(Session, Mode);
    }
    void EnterCariKodu(TSaleSession&, const QString& CariKodu) override
    {
        // Records each code and puts it on the screen's receipt.
        codes << CariKodu;
        ScreenFis()->SetMusteriKodu(CariKodu);
    }

    TillCashModes cash;
    QStringList codes;
};

// Ticks each row whose ID is in Ids and confirms; an empty Ids confirms with nothing ticked.
ModalScript::Step TickReceipts(const QList<int>& Ids)
{
    return [Ids](QWidget* modal) {
        auto* list = As<TfrmlstFis>(modal);
        if (!list) {
            modal->close();
            return;
        }
        for (int row = 0; row < list->srcList->rowCount(); ++row) {
            if (Ids.contains(list->srcList->field(row, "ID").asInteger()))
                list->ToggleRow(row);
        }
        list->btnOk->click();
    };
}

class CollectionStart : public CashModes {
protected:
    // Turns the customer list setting on, so starting a collection or payment opens the customer
    // list.
    TfrmMain& open()
    {
        TfrmMain& f = openTill(standIn, &standInEntry);
        SettingsCheck(f, "chkMusteriListeSec")->setChecked(true);
        return f;
    }
    // The till's own item entry once more, handing its modes to the stand-in.
    TillItemEntry standInEntry {*parts.Services().ParkedReceipts,
                                {&standIn, parts.Services().LineEdits, parts.Services().PaymentKeys,
                                 parts.Services().ShortCuts, &devices, &devices}};
    TillFisStore standInStore {standInEntry, *parts.Services().ParkedReceipts, nullptr};
    CustomerStandIn standIn {devices, standInEntry, standInStore};
};

TEST_F(CollectionStart, TheTickedReceiptsAreReprintedAndTheirTotalIsCollectedAtOnce)
{
    TfrmMain& f = open();
    bool listeSecDuringChoice = true;
    // Notes the customer list setting while the customer list is open, then picks C0801.
    ModalScript script({[&](QWidget* modal) {
                            listeSecDuringChoice = f.Session().Ayarlar.MusteriListeSec;
                            ChooseCustomer("C0801")(modal);
                        },
                        TickReceipts({80001, 80002}), PickPaymentType(0)});
    // Step 1 of a collection runs the whole start: customer list, receipt list and payment type
    // picker.
    entry().SetMode(f.Session(), KeyMode::IsTahsilat, 1);

    EXPECT_EQ(script.answered(), 3);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_FALSE(listeSecDuringChoice) << "the customer key must not open its own list meanwhile";
    EXPECT_TRUE(f.Session().Ayarlar.MusteriListeSec);
    EXPECT_EQ(standIn.codes, QStringList {"C0801"});
    // The two ticked receipts are collected at once as one cash collection of their total, 20.
    EXPECT_EQ(stored(), QStringList {"6/20/NAKİT/0/C0801"});
    EXPECT_EQ(QueryRows(dataModule->connDB, "SELECT ID, ODENDI FROM TBL_POS_FIS_MAIN WHERE ID IN (80001, 80002)"),
              QStringList({"80001|True", "80002|True"}));
    // Each ticked receipt is reprinted before the collection's own slip.
    EXPECT_EQ(PrintedOnKasa(), QStringList({"FIS.FR3", "FIS.FR3", "KASAGIRISCIKIS.FR3"}));
    expectIdle();
}

TEST_F(CollectionStart, WithoutTickedReceiptsTheAmountIsTyped)
{
    TfrmMain& f = open();
    ModalScript script({ChooseCustomer("C0801"), TickReceipts({})});
    entry().SetMode(f.Session(), KeyMode::IsTahsilat, 1);
    EXPECT_EQ(script.answered(), 2);
    // With no receipt ticked, the amount step opens under the collection title and keeps the
    // customer as the receipt list's filter.
    EXPECT_EQ(entry().Mode(KeyMode::IsTahsilat), 2);
    EXPECT_EQ(lines().value(0), "**TAHSİLAT  İŞLEMİ**");
    EXPECT_EQ(ScreenForm()->Session().FisListeCariKodu, "C0801");
    EXPECT_TRUE(ScreenForm()->Session().SecilenFisIDs.isEmpty());
    EXPECT_EQ(ScreenFis()->MusteriKodu(), "C0801");
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(CollectionStart, APaymentChoosesOnlyTheCustomer)
{
    TfrmMain& f = open();
    ScreenForm()->Session().FisListeCariKodu = "C0802";
    ModalScript script({ChooseCustomer("C0003")});
    entry().SetMode(f.Session(), KeyMode::IsOdeme, 1);
    EXPECT_EQ(script.answered(), 1);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(entry().Mode(KeyMode::IsOdeme), 2);
    EXPECT_EQ(lines().value(0), "**  ÖDEME İŞLEMİ  **");
    EXPECT_EQ(ScreenForm()->Session().FisListeCariKodu, "C0802") << "the collection's customer filter is not touched";
    EXPECT_EQ(ScreenFis()->MusteriKodu(), "C0003");
}

TEST_F(CollectionStart, CancellingTheCustomerListLeavesTheModeAndRestoresTheSetting)
{
    TfrmMain& f = open();
    ModalScript script({[](QWidget* modal) {
        if (auto* list = As<TfrmlstCariDokunmatik>(modal))
            list->btnCancel->click();
        else
            modal->close();
    }});
    entry().SetMode(f.Session(), KeyMode::IsTahsilat, 1);
    EXPECT_EQ(script.answered(), 1);
    // Cancelling the customer list ends the mode at 0 with no customer entered, and the list
    // setting is back on.
    EXPECT_EQ(entry().Mode(KeyMode::IsTahsilat), 0);
    EXPECT_TRUE(standIn.codes.isEmpty());
    EXPECT_TRUE(f.Session().Ayarlar.MusteriListeSec);
    EXPECT_TRUE(stored().isEmpty());
}

// Receipts ticked for a collection that was not stored (its payment type cancelled, or its store
// failed) are not settled by the next collection, which may be another customer's: one started
// for the customer on the receipt shows no receipt list and settles none.
TEST_F(CollectionStart, ReceiptsTickedForACollectionNotStoredAreNotSettledByTheNext)
{
    struct Case {
        const char* name;
        bool storeFails;  // else the payment type is cancelled
    };
    const Case cases[] = {{"payment type cancelled", false}, {"store failed", true}};
    TfrmMain& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeFails)
            dataModule->connDB.execute("CREATE TRIGGER TR_TEST_NO_FIS BEFORE INSERT ON TBL_POS_FIS_MAIN "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        {
            ModalScript script({ChooseCustomer("C0801"), TickReceipts({80001, 80002}),
                                c.storeFails ? PickPaymentType(0) : CancelPaymentType()});
            entry().SetMode(f.Session(), KeyMode::IsTahsilat, 1);
            ASSERT_EQ(script.answered(), 3);
        }
        if (c.storeFails)
            dataModule->connDB.execute("DROP TRIGGER TR_TEST_NO_FIS");
        // The collection left nothing stored and the till idle before the next one starts.
        ASSERT_TRUE(stored().isEmpty());
        expectIdle();

        // The next collection is for a customer already on the receipt, so no receipt list opens.
        startFor(KeyMode::IsTahsilat, "C0002");
        TypeOnKeypad(f, "30");
        ModalScript script({PickPaymentType(0)});
        enter();

        EXPECT_EQ(stored(), QStringList {"6/30/NAKİT/0/C0002"});
        EXPECT_EQ(QueryRows(dataModule->connDB, "SELECT ID, ODENDI FROM TBL_POS_FIS_MAIN WHERE ID IN (80001, 80002)"),
                  QStringList({"80001|False", "80002|False"}))
            << "C0801's receipts stay unpaid";
        expectIdle();
        // The next case compares only the documents stored after this point.
        lastFisID = scalar("SELECT COALESCE(MAX(ID), 0) FROM TBL_POS_FIS_MAIN").toInt();
    }
}

TEST_F(CollectionStart, ACustomerAlreadyOnTheReceiptGoesStraightToTheAmount)
{
    TfrmMain& f = open();
    ModalScript script({});
    ScreenFis()->SetMusteriKodu("C0002");
    // A customer already on the receipt skips the list: no modal opens and EnterCariKodu is not
    // called.
    entry().SetMode(f.Session(), KeyMode::IsTahsilat, 1);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(entry().Mode(KeyMode::IsTahsilat), 2);
    EXPECT_TRUE(standIn.codes.isEmpty());
}

TEST(CashEntryRules, DatesAreEightDigitsOfARealDay)
{
    struct Case {
        const char* typed;
        QDate date;
    };
    // KeypadTarihi reads exactly eight digits as ddMMyyyy and gives no date for any other text or
    // for a day that does not exist. 29 February exists in 2024 but not in 2025.
    const Case cases[] = {
        {"29022024", QDate(2024, 2, 29)},
        {"29022025", QDate()},
        {"31042025", QDate()},
        {"00012025", QDate()},
        {"0101202", QDate()},
        {"010120250", QDate()},
        {"01.12025", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // An empty optional is compared as an invalid QDate.
        EXPECT_EQ(KeypadTarihi(QString::fromUtf8(c.typed)).value_or(QDate()), c.date);
    }
}

}  // namespace
