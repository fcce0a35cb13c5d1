// The customer key of the sales screen on the demo branch, with the till's own parts: the steps
// of the MÜŞTERİ key, the customer ENTER of each step (tax number, code or phone, name,
// removal, confirmation, the name of a new tax number), the e-mail, tax-office and mailbox
// entries of an e-document customer, the arrows, the touch customer list and every refusal.
#include "ModalScript.h"
#include "SalesFormSupport.h"

#include "sales/forms/TillParts.h"
#include "sales/forms/keypad/FormKeys.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/lists/untlstMain.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"
#include "platform/db/DbCall.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using KeyMode = TKeypadMode;

// Three customers beside the demo ones. Two have names holding "Deniz", for the name search and
// its arrows. One has its phone stored without the leading zero. One has an address with an empty
// phone, for the lone-zero case.
const char* const EntryTestCustomers = R"SQL(
INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI, AKTIF, SATISFIYATID, VERGINO) VALUES
    (901, 'T0901', 'Deniz Kaya', 1, 2, NULL),
    (902, 'T0902', 'Deniz Ak', 1, 2, NULL),
    (903, 'T0903', 'Kemal Sezer', 1, 2, NULL);
INSERT INTO TBL_CARI_ADRES (ID, CARIID, ADRES, TELEFON, ISMERKEZ) VALUES
    (901, 901, 'Moda Cad. No:1', '5321234567', 1),
    (903, 903, 'Bahariye Cad. No:9', '', 1);
)SQL";

// The second message line of most refusals, compared with what the pole display was given.
const QString Hatali = QStringLiteral("!  HATALI  GİRİLDİ !");

// What the form hands the e-invoice register and the pole display (the pole display sees every
// pair of message lines, also a refusal's that the earlier lines replace at once).
class Recording : public RecordingServices {
public:
    // Logs the tax number asked of the e-invoice register, so a test can see whether a lookup ran
    // and with which number.
    void EFaturaMukellefKontrol(TSaleSession&, const QString& VergiNo) override
    {
        calls << "EFaturaMukellefKontrol " + VergiNo;
    }
};

class CustomerEntry : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        // The error signal's beeps take no time here.
        TimeService::SetTimeScale(0.0);
        dataModule->connDB.executeScript(QString::fromUtf8(EntryTestCustomers));
    }
    void TearDown() override
    {
        // The call listener is cleared and the form destroyed before the time scale and the base
        // fixture are put back, so nothing from one test reaches the next.
        db::SetCallListener({});
        form.reset();
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // With the till's own table bill when OwnTableBill, else a recording one.
    TfrmMain& openTill(bool OwnTableBill = false)
    {
        // The e-invoice register and the pole display are always the recording. The table bill is
        // the recording too unless OwnTableBill is set, for tests that open or take bills
        // themselves.
        TSalesFormServices seams = parts.Services();
        seams.EInvoiceUsers = &recording;
        seams.PoleDisplay = &recording;
        if (!OwnTableBill)
            seams.TableBill = &recording;
        form = std::make_unique<TfrmMain>(seams);
        ShowActive(form.get());
        // Forgets what the opening itself sent, so a test sees only its own calls.
        recording.calls.clear();
        return *form;
    }
    // An empty VKN means the business issues no e-documents, as the invoice cases show. A set one
    // lets a found taxpayer turn a receipt into an e-invoice.
    void setEArsivVKN(const QString& Vkn) { ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "EARCHIVE", "VKN", Vkn)); }
    void musteri(int Times = 1)
    {
        // Each press moves the key one step on, so from the selling state musteri(3) reaches the
        // name step.
        for (int i = 0; i < Times; ++i)
            PressFormKey(*form, "btnMusteri", true);
    }
    void enter() { PressEnter(*form); }
    // Digits on the keypad; anything else is put in the buffer as the letter keys type it.
    void typeIn(const QString& Text)
    {
        // An empty text counts as not digits. "05321234567" goes through the keypad, while "C0003"
        // or "Yeni Cari" goes straight into the buffer.
        bool digits = !Text.isEmpty();
        for (const QChar c : Text)
            digits = digits && c.isDigit();
        if (digits)
            TypeOnKeypad(*form, Text);
        else
            form->Session().Barkod += Text;
    }
    // The key keeps its step in its Tag property: 0 selling, 1 tax number, 2 code or phone, 3
    // name, 4 removal, 5 confirmation, 6 the name of a new tax number.
    int step() const { return form->findChild<QWidget*>("btnMusteri")->property("Tag").toInt(); }
    int mode(KeyMode Mode) const { return form->Services().ItemEntry->Mode(Mode); }
    void setMode(KeyMode Mode, int Value) { form->Services().ItemEntry->SetMode(form->Session(), Mode, Value); }
    QString line1() const { return MessageLines(*form)[0]; }
    QString line2() const { return MessageLines(*form)[1]; }
    // Whether the pole display was given this pair since the last look.
    bool shown(const QString& Mesaj1, const QString& Mesaj2)
    {
        // Clearing after each look means the next check sees only the pairs shown after this one.
        const bool found = recording.calls.contains("GostergeYaz " + Mesaj1 + "|" + Mesaj2);
        recording.calls.clear();
        return found;
    }
    // The receipt's customer and document type, field by field.
    static QStringList receiptCustomer()
    {
        // Nine fields in a fixed order, the last two as numbers, so one comparison covers the
        // whole customer part of the receipt.
        return {ScreenFis()->MusteriKodu(),
                ScreenFis()->MusteriAdi(),
                ScreenFis()->VKN(),
                ScreenFis()->EPostaAdresi(),
                ScreenFis()->VergiDairesi(),
                ScreenFis()->EfaturaAlias(),
                ScreenFis()->EFaturaType(),
                QString::number(ScreenFis()->IsEFatura()),
                QString::number(ScreenFis()->BelgeTipi())};
    }
    // Finds a customer by the key's step (1 tax number, 2 code or phone, 3 name) and confirms it.
    void chooseCustomer(int Step, const QString& Typed)
    {
        musteri(Step);
        typeIn(Typed);
        enter();
        // A code or phone confirms at once and leaves step 0. A tax number or a name stops at step
        // 5 and needs a second ENTER.
        if (step() == 5)
            enter();
    }

    Recording recording;
    TillParts parts {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &recording};
};

TEST_F(CustomerEntry, TheGenericNumberGoesToConfirmationWithoutAnyLookUp)
{
    setEArsivVKN("9876543210");
    openTill();
    musteri();
    ASSERT_EQ(step(), 1);
    EXPECT_EQ(line1().trimmed(), "VERGİ / TC KİMLİK NO");
    // Every stored procedure the form calls while ENTER runs is collected, and none may run for
    // the generic number.
    QStringList procedures;
    db::SetCallListener([&](const QString& Name, const db::TParameters&) { procedures << Name; });
    // With an empty buffer at the tax number step, ENTER puts the generic 11111111111 in the
    // buffer and goes straight to confirmation.
    enter();
    db::SetCallListener({});
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(form->Session().Barkod, "11111111111");
    EXPECT_TRUE(procedures.isEmpty()) << procedures.join(", ").toStdString();
    EXPECT_TRUE(recording.callsOf("EFaturaMukellefKontrol").isEmpty());
}

TEST_F(CustomerEntry, TheGenericNumberLeavesNothingOfTheEarlierCustomerOnTheDocument)
{
    openTill();
    chooseCustomer(1, "4560123457");
    ASSERT_EQ(ScreenFis()->MusteriKodu(), "C0005");
    ASSERT_EQ(ScreenFis()->VKN(), "4560123457");
    ASSERT_FALSE(ScreenFis()->EPostaAdresi().isEmpty());

    // An empty entry at step 1 gives the generic number. Confirming it replaces every field,
    // including C0005's e-mail and tax number, and turns the type back to 0.
    chooseCustomer(1, QString());
    EXPECT_EQ(receiptCustomer(), (QStringList {"11111111111", "", "", "", "", "", "", "0", "0"}));
    EXPECT_TRUE(BesideList(*form).CariAdi.isEmpty());
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);
}

TEST_F(CustomerEntry, ACodeOrPhoneFindsTheCustomerAndConfirmsItAtOnce)
{
    struct Case {
        const char* typed;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"05321234567", "T0901", "Deniz Kaya"},  // stored as "5321234567"
        {"5321234567", "T0901", "Deniz Kaya"},
        {"05321112233", "C0002", "Ahmet Yılmaz"},  // stored as "0532 111 22 33"
        {"C0003", "C0003", "Ayşe Öztürk"},
    };
    openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        musteri(2);
        ASSERT_EQ(step(), 2);
        EXPECT_EQ(line1().trimmed(), "MÜŞTERİ KODU/TELEFON");
        typeIn(QString::fromUtf8(c.typed));
        // One ENTER both finds and confirms, so the key is back at step 0 with an empty buffer and
        // the sales line shown.
        enter();
        EXPECT_EQ(ScreenFis()->MusteriKodu(), c.code);
        EXPECT_EQ(ScreenFis()->MusteriAdi(), QString::fromUtf8(c.name));
        EXPECT_TRUE(BesideList(*form).CariAdiShown);
        EXPECT_TRUE(BesideList(*form).MusteriPicture);
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);
        EXPECT_TRUE(form->Session().Barkod.isEmpty());
        EXPECT_EQ(line1().trimmed(), "*** SATIŞ İŞLEMİ ***");
    }
}

TEST_F(CustomerEntry, ACodeOrNameThatFindsNobodyEndsTheEntry)
{
    struct Case {
        int step;
        const char* typed;
        const char* mesaj1;
    };
    const Case cases[] = {
        {2, "999", "MÜŞTERİ KODU/TELEFON"},
        // A phone that is only its leading zero, beside a customer saved without a phone.
        {2, "0", "MÜŞTERİ KODU/TELEFON"},
        {3, "Yok Böyle Biri", "    MÜŞTERİ  ADI    "},
    };
    openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        musteri(c.step);
        typeIn(QString::fromUtf8(c.typed));
        recording.calls.clear();
        // A miss shows the step's own first line over BULUNAMADI on the pole display, and it ends
        // the entry instead of waiting for a new try.
        enter();
        EXPECT_TRUE(shown(QString::fromUtf8(c.mesaj1), "!    BULUNAMADI    !"));
        EXPECT_TRUE(ScreenFis()->MusteriKodu().isEmpty());
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);
        EXPECT_TRUE(form->Session().Barkod.isEmpty());
        EXPECT_EQ(line1().trimmed(), "*** SATIŞ İŞLEMİ ***");
    }
}

TEST_F(CustomerEntry, EachRefusalShowsItsPairAndLeavesTheReceiptAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> reach;  // brings the till to the step refused
        std::function<void()> act;
        QString mesaj1;
        QString mesaj2;
        int stepAfter;
    };
    // Returns a closure, so the text is fixed when the case is built and typed only when the case
    // runs.
    const auto enterTyped = [this](const char* Typed) {
        return [this, Typed] {
            typeIn(QString::fromUtf8(Typed));
            enter();
        };
    };
    // A ten-digit number missing from the records leads to step 6, where the new customer's name
    // is asked. A failing ASSERT_EQ here only leaves this lambda.
    const auto newTaxNumber = [this] {
        musteri();
        typeIn("1234567890");
        enter();
        ASSERT_EQ(step(), 6);
    };
    const Case cases[] = {
        {"nine digits", [this] { musteri(); }, enterTyped("123456789"), QStringLiteral("VERGİ / TC KİMLİK NO"), Hatali,
         1},
        {"twelve digits", [this] { musteri(); }, enterTyped("123456789012"), QStringLiteral("VERGİ / TC KİMLİK NO"),
         Hatali, 1},
        {"short name of a new tax number", newTaxNumber, enterTyped("AB"), QStringLiteral("    MÜŞTERİ  ADI    "),
         Hatali, 6},
        {"new tax number left without a name", newTaxNumber, [this] { musteri(); },
         QStringLiteral("    MÜŞTERİ  ADI    "), Hatali, 6},
        {"short tax office",
         [this] {
             // A real tax number with the tax-office mode on is the state a confirmed taxpayer
             // leaves, so "AB" is then refused as a tax office.
             ScreenFis()->SetVKN("4560123457");
             setMode(KeyMode::IsVergiDairesiGirisi, 1);
         },
         enterTyped("AB"), QStringLiteral("  VERGİ DAİRESİNİ  "), QStringLiteral("   DÜZGÜN GİRİNİZ   "), 0},
        {"delivery bill",
         [this] {
             // A bill on a default TMasa makes the delivery case, where pressing the key is
             // refused and the step stays 0.
             ASSERT_TRUE(form->SetAdisyon(std::make_unique<TAdisyon>(TMasa(), "7", "A7", "", "", "", "", "", "", 0.0, 1,
                                                                     QDateTime(), QDateTime(), 0, false, Currency())));
         },
         [this] { musteri(); }, QStringLiteral("PAKET SERVİS GRERKEN"), QStringLiteral(" MÜŞTERİ  SEÇİLEMEZ "), 0},
    };
    openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared form holding C0002, so an unchanged receipt shows that
        // the refusal took nothing away.
        form->Clear();
        ScreenFis()->SetMusteriKodu("C0002");
        ScreenFis()->SetMusteriAdi("Ahmet Yılmaz");
        c.reach();
        // The snapshots are taken after reach, so only what act does is compared.
        const QStringList before = receiptCustomer();
        const int modeBefore = mode(KeyMode::IsVergiDairesiGirisi);
        recording.calls.clear();
        c.act();
        EXPECT_TRUE(shown(c.mesaj1, c.mesaj2)) << line1().toStdString();
        EXPECT_EQ(receiptCustomer(), before);
        EXPECT_EQ(step(), c.stepAfter);
        EXPECT_EQ(mode(KeyMode::IsVergiDairesiGirisi), modeBefore) << "the mode stays for a new try";
    }
}

// Every line of the hold-slot file carries the customer's code: a code the file cannot hold is
// refused at the confirmation and the receipt keeps no customer. Such codes come from the
// customer records (the keypad takes no more than 20 characters), found here by name.
TEST_F(CustomerEntry, ACodeTheHoldSlotFileCannotHoldIsRefusedAtTheConfirmation)
{
    // Three codes found by name: one of 20 characters, which the file takes, one of 21 characters,
    // and one holding Ő, refused as an invalid character.
    dataModule->connDB.executeScript(QString::fromUtf8(R"SQL(
INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI, AKTIF, SATISFIYATID, VERGINO) VALUES
    (911, 'UZUN-CARI-KODU-12345', 'Zerrin Tamkod', 1, 2, NULL),
    (912, 'UZUN-CARI-KODU-987654', 'Zerrin Uzunkod', 1, 2, NULL),
    (913, 'KODŐ', 'Zerrin Yabancıkod', 1, 2, NULL);
)SQL"));
    const struct {
        const char* name;
        const char* code;
        const char* reason;  // nullptr: taken
    } cases[] = {
        {"Zerrin Tamkod", "UZUN-CARI-KODU-12345", nullptr},
        {"Zerrin Uzunkod", "UZUN-CARI-KODU-987654", "20 KARAKTERDEN UZUN"},
        {"Zerrin Yabancıkod", "KODŐ", "GEÇERSİZ KARAKTER"},
    };
    openTill();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        form->Clear();
        chooseCustomer(3, QString::fromUtf8(c.name));
        // A refused code leaves the receipt with no customer at all, not the one that was found.
        EXPECT_EQ(ScreenFis()->MusteriKodu(), c.reason ? QString() : QString::fromUtf8(c.code));
        if (c.reason) {
            EXPECT_EQ(QStringList({line1(), line2().trimmed()}),
                      QStringList({"MÜŞTERİ KODU ALINMAZ", QString::fromUtf8(c.reason)}));
        }
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);
    }
}

TEST_F(CustomerEntry, AFoundTaxNumberMakesAnInvoiceOfAReceiptOnlyForAnEDocumentBusiness)
{
    struct Case {
        const char* eArsivVkn;
        const char* typed;
        int belgeTipi;
        int after;
    };
    const Case cases[] = {
        {"", "4560123457", 0, 0},
        {"9876543210", "4560123457", 0, 1},
        {"9876543210", "12345678950", 0, 1},  // an identity number of 11 digits
        {"9876543210", "4560123457", 2, 2},  // a return stays a return
    };
    openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.eArsivVkn) + " " + c.typed);
        // An empty VKN leaves a receipt at type 0. A set one makes it 1 as soon as the taxpayer is
        // found, before confirmation, for a ten-digit tax number or an eleven-digit identity
        // number. A return of type 2 keeps its type.
        setEArsivVKN(c.eArsivVkn);
        form->Clear();
        ScreenFis()->SetBelgeTipi(c.belgeTipi);
        musteri();
        typeIn(c.typed);
        enter();
        EXPECT_EQ(step(), 5) << "the found customer waits for its confirmation";
        EXPECT_EQ(ScreenFis()->BelgeTipi(), c.after);
    }
}

TEST_F(CustomerEntry, AConfirmedCustomerWithOneMailboxTakesItAndIsAskedItsTaxOffice)
{
    setEArsivVKN("9876543210");
    openTill();
    chooseCustomer(1, "4560123457");
    // The confirmation asks the e-invoice register about the number. With one mailbox, its alias
    // and type are taken and the customer's name is replaced, both on the receipt and beside the
    // list.
    EXPECT_TRUE(recording.callsOf("EFaturaMukellefKontrol").contains("EFaturaMukellefKontrol 4560123457"));
    EXPECT_EQ(ScreenFis()->MusteriKodu(), "C0005");
    EXPECT_EQ(ScreenFis()->EfaturaAlias(), "urn:mail:defaultpk@gunesyazilim.com.tr");
    EXPECT_EQ(ScreenFis()->EFaturaType(), "Özel");
    EXPECT_EQ(ScreenFis()->MusteriAdi(), "GÜNEŞ YAZILIM LİMİTED ŞİRKETİ");
    EXPECT_EQ(BesideList(*form).CariAdi, "GÜNEŞ YAZILIM LİMİTED ŞİRKETİ");
    EXPECT_TRUE(ScreenFis()->IsEFatura());
    EXPECT_EQ(ScreenFis()->BelgeTipi(), 1);
    ASSERT_EQ(mode(KeyMode::IsVergiDairesiGirisi), 1);
    EXPECT_EQ(line1().trimmed(), "VERGİ  DAİRESİ");

    // The tax office is typed as text; ENTER stores it and ends the mode.
    typeIn("KADIKÖY");
    enter();
    EXPECT_EQ(ScreenFis()->VergiDairesi(), "KADIKÖY");
    EXPECT_EQ(mode(KeyMode::IsVergiDairesiGirisi), 0);
}

TEST_F(CustomerEntry, SeveralMailboxesAreChosenWithTheArrowsOnTheirPanel)
{
    setEArsivVKN("9876543210");
    TfrmMain& f = openTill();
    // A fixed size so that the panel's placement can be measured.
    f.resize(1024, 768);
    chooseCustomer(1, "4810234569");
    ASSERT_EQ(mode(KeyMode::IsAliasSelect), 1);
    EXPECT_EQ(line1().trimmed(), "POSTA KUTUSU SEÇİNİZ");
    EXPECT_TRUE(ScreenFis()->IsEFatura());
    EXPECT_EQ(ScreenFis()->BelgeTipi(), 1);
    auto* panel = f.findChild<QWidget*>("pnlEFatura");
    auto* list = f.findChild<QTreeWidget*>("lstEfatura");
    ASSERT_TRUE(panel && list);
    EXPECT_FALSE(panel->isHidden());
    const QWidget* area = panel->parentWidget();
    // Twice the left edge plus the width equals the free width within one pixel, so both side
    // margins match.
    EXPECT_LE(std::abs(2 * panel->x() + panel->width() - area->width()), 1) << "centred horizontally";
    EXPECT_EQ(panel->y(), (area->height() - panel->height()) / 4) << "its top at a quarter of the free height";
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));

    const struct {
        const char* key;
        int row;
    } moves[] = {{"btnDown", 1}, {"btnDown", 0}, {"btnUp", 1}};
    for (const auto& move : moves) {
        f.findChild<QPushButton*>(move.key)->click();
        EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), move.row) << move.key;
    }
    // ENTER takes the current row's alias and hides the panel, then asks for the tax office
    // because the customer has none.
    enter();
    EXPECT_EQ(ScreenFis()->EfaturaAlias(), "urn:mail:faturapk@istanbullojistik.com.tr");
    EXPECT_EQ(ScreenFis()->VKN(), "4810234569");
    EXPECT_EQ(ScreenFis()->MusteriAdi(), "İSTANBUL LOJİSTİK ANONİM ŞİRKETİ");
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(mode(KeyMode::IsAliasSelect), 0);
    EXPECT_EQ(mode(KeyMode::IsVergiDairesiGirisi), 1) << "the customer has no tax office yet";
}

TEST_F(CustomerEntry, ANewTaxNumberTakesItsNameEMailAndTaxOfficeAndThenTheTillSellsAgain)
{
    openTill();
    // An unknown ten-digit number is kept as the tax number, and the key moves to step 6 for the
    // name.
    musteri();
    typeIn("1234567890");
    enter();
    ASSERT_EQ(step(), 6);
    EXPECT_EQ(line1(), "    MÜŞTERİ  ADI    ");
    EXPECT_EQ(ScreenFis()->VKN(), "1234567890");

    // The name goes to the receipt and to the list, and then the e-mail is asked.
    typeIn("Yeni Cari");
    enter();
    EXPECT_EQ(ScreenFis()->MusteriAdi(), "Yeni Cari");
    EXPECT_EQ(BesideList(*form).CariAdi, "Yeni Cari");
    EXPECT_EQ(mode(KeyMode::IsEMailGirisi), 1);
    EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0) << "the customer mode must not outlive the e-mail";

    typeIn("yeni@cari.com");
    enter();
    EXPECT_EQ(ScreenFis()->EPostaAdresi(), "yeni@cari.com");
    ASSERT_EQ(mode(KeyMode::IsVergiDairesiGirisi), 1);
    // After the tax office the entry is done.
    typeIn("MODA");
    enter();
    EXPECT_EQ(ScreenFis()->VergiDairesi(), "MODA");

    // Typed now, 101 is sold as an item rather than taken as customer data.
    typeIn("101");
    enter();
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1u) << "the keypad sells again";
}

TEST_F(CustomerEntry, AnEMailIsKeptOnlyWithATaxNumberAndOnlyARealOneAsksForTheTaxOffice)
{
    struct Case {
        const char* vkn;
        const char* vergiDairesi;
        bool kept;
        bool asked;
    };
    // An e-mail is dropped when there is no tax number. 11111111111, 22222222222, 11111111114 and
    // a twelve-digit number keep it without asking for the tax office. A ten or eleven digit
    // number asks only when the receipt has no office yet.
    const Case cases[] = {
        {"", "", false, false},
        {"11111111111", "", true, false},
        {"22222222222", "", true, false},
        {"11111111114", "", true, false},
        {"4560123457", "", true, true},
        {"12345678950", "", true, true},
        {"4560123457", "KADIKÖY", true, false},
        {"123456789012", "", true, false},
    };
    openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vkn);
        form->Clear();
        ScreenFis()->SetVKN(c.vkn);
        ScreenFis()->SetVergiDairesi(QString::fromUtf8(c.vergiDairesi));
        setMode(KeyMode::IsEMailGirisi, 1);
        typeIn("a@b.com");
        enter();
        EXPECT_EQ(ScreenFis()->EPostaAdresi(), c.kept ? "a@b.com" : "");
        EXPECT_EQ(mode(KeyMode::IsEMailGirisi), 0);
        EXPECT_EQ(mode(KeyMode::IsVergiDairesiGirisi), c.asked ? 1 : 0);
        // The asked mode is turned off so the next case starts without it.
        if (c.asked)
            setMode(KeyMode::IsVergiDairesiGirisi, 0);
    }
}

TEST_F(CustomerEntry, TheKeyWalksItsStepsAndACollectionSkipsTheRemoval)
{
    struct Press {
        int step;
        const char* line1;
    };
    // Five presses walk steps 1 to 4 and back to 0, with the customer mode on for each of the four
    // steps.
    const Press counter[] = {{1, "VERGİ / TC KİMLİK NO"},
                             {2, "MÜŞTERİ KODU/TELEFON"},
                             {3, "    MÜŞTERİ  ADI    "},
                             {4, "   MÜŞTERİ  İPTAL   "},
                             {0, "*** SATIŞ İŞLEMİ ***"}};
    openTill();
    for (const Press& p : counter) {
        musteri();
        EXPECT_EQ(step(), p.step);
        EXPECT_EQ(line1().trimmed(), QString::fromUtf8(p.line1).trimmed());
        EXPECT_EQ(mode(KeyMode::IsMusteriGor), p.step == 0 ? 0 : 1);
    }

    // A collection whose receipt already has its customer: the key chooses another one.
    ScreenFis()->SetMusteriKodu("C0002");
    setMode(KeyMode::IsTahsilat, 1);
    ASSERT_GT(mode(KeyMode::IsTahsilat), 0);
    // When a collection already has a customer, the removal step is skipped, and after step 3 the
    // key goes back to 1.
    for (const int expected : {1, 2, 3, 1}) {
        musteri();
        EXPECT_EQ(step(), expected);
    }
}

TEST_F(CustomerEntry, TheArrowsBrowseTheCustomersFoundByName)
{
    openTill();
    musteri(3);
    typeIn("Deniz");
    // A name search stopping at confirmation shows the first customer found, here Deniz Ak, with
    // both arrows enabled.
    enter();
    ASSERT_EQ(step(), 5);
    EXPECT_EQ(BesideList(*form).CariAdi, "Deniz Ak");
    EXPECT_TRUE(form->Keypad().Up()->isEnabled());
    EXPECT_TRUE(form->Keypad().Down()->isEnabled());
    const struct {
        QPushButton* key;
        const char* name;
    } moves[] = {{form->Keypad().Down(), "Deniz Kaya"},
                 {form->Keypad().Down(), "Deniz Ak"},
                 {form->Keypad().Up(), "Deniz Kaya"}};
    // The arrows wrap, so Down, Down, Up gives Kaya, Ak, Kaya, each name also shown on the first
    // message line.
    for (const auto& move : moves) {
        move.key->click();
        EXPECT_EQ(BesideList(*form).CariAdi, move.name);
        EXPECT_EQ(line1().trimmed(), move.name);
    }
    // ENTER confirms whichever customer is shown, not the first one found.
    enter();
    EXPECT_EQ(ScreenFis()->MusteriKodu(), "T0901");
    EXPECT_EQ(ScreenFis()->MusteriAdi(), "Deniz Kaya");
}

TEST_F(CustomerEntry, TheRemovalStepClearsTheCustomerAndTurnsTheInvoiceBack)
{
    openTill();
    chooseCustomer(2, "C0003");
    ASSERT_EQ(ScreenFis()->MusteriKodu(), "C0003");
    // The invoice type is set by hand so the test shows that removal also turns the document back
    // to 0.
    ScreenFis()->SetBelgeTipi(1);
    musteri(4);
    ASSERT_EQ(step(), 4);
    recording.calls.clear();
    // ENTER at step 4 removes the customer: the nine fields go empty or 0, the name leaves the
    // list and the customer mode ends.
    enter();
    EXPECT_TRUE(shown("  MÜŞTERİ  BİLGİSİ  ", "    İPTAL EDİLDİ    "));
    EXPECT_EQ(receiptCustomer(), (QStringList {"", "", "", "", "", "", "", "0", "0"}));
    EXPECT_FALSE(BesideList(*form).CariAdiShown);
    EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);
}

TEST_F(CustomerEntry, TheTouchListsChoiceIsEnteredByItsCode)
{
    TfrmMain& f = openTill();
    // With this setting the key opens the touch customer list instead of walking its steps.
    SettingsCheck(f, "chkMusteriListeSec")->setChecked(true);
    const bool ran = WhileModal([&] { musteri(); },
                                [](QWidget* modal) {
                                    auto* list = qobject_cast<TfrmlstMain*>(modal);
                                    ASSERT_NE(list, nullptr);
                                    QLineEdit* code = list->FilterEdit("CARIKODU");
                                    ASSERT_NE(code, nullptr);
                                    // The code goes into the list's CARIKODU filter, followed by
                                    // Return in the filter and OK on the list.
                                    code->setText("C0003");
                                    QTest::keyClick(code, Qt::Key_Return);
                                    list->btnOk->click();
                                });
    ASSERT_TRUE(ran);
    EXPECT_EQ(ScreenFis()->MusteriKodu(), "C0003");
    EXPECT_EQ(ScreenFis()->MusteriAdi(), "Ayşe Öztürk");
    EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);

    form->Clear();
    // Closing the list without OK leaves the receipt without a customer and the key at step 0.
    ASSERT_TRUE(WhileModal([&] { musteri(); }, [](QWidget* modal) { modal->close(); }));
    EXPECT_TRUE(ScreenFis()->MusteriKodu().isEmpty()) << "a closed list chooses nobody";
    EXPECT_EQ(step(), 0);
}

// ---- the customer of a table bill ----------------------------------------------------------

std::unique_ptr<TAdisyon> TableBill(const QString& AdisyonID)
{
    // A bill at table 5, SALON 5. An empty AdisyonID gives a new bill, while 60 and 61 name the
    // bills inserted in the last test.
    TMasa masa;
    masa.SetID(5);
    masa.SetMasaNo(5);
    masa.SetMasaAdi("SALON 5");
    return std::make_unique<TAdisyon>(masa, AdisyonID, "A" + AdisyonID, "", "", "", "", "", "", 0.0, 2, QDateTime(),
                                      QDateTime(QDate(2025, 3, 1), QTime(12, 0)), 0, false, Currency());
}

TEST_F(CustomerEntry, ANewBillInOrderEntryTakesTheCustomerChosenFromTheTouchList)
{
    const struct {
        const char* name;
        const char* setting;
        bool orderEntry;
        const char* chosen;  // nullptr: the list is closed without a choice
        int listsOpened;
        const char* customer;
    } cases[] = {
        {"chosen", "1", true, "C0003", 1, "C0003"},
        {"list closed", "1", true, nullptr, 1, ""},
        {"setting off", "0", true, "C0003", 0, ""},
        {"taking the payment", "1", false, "C0003", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list opens for a new bill only when ADISYONMUSTERILISTESI is 1 and the till is in
        // order entry; taking a payment opens no list.
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", "ADISYONMUSTERILISTESI", c.setting));
        TfrmMain& f = openTill(true);
        SettingsCheck(f, "chkMusteriListeSec")->setChecked(true);
        setMode(KeyMode::IsAdisyon, c.orderEntry ? 1 : 0);
        // One scripted answer for the list, either choosing the code or closing it, which answered
        // and unexpected are checked against below.
        ModalScript script({c.chosen ? ChooseCustomer(c.chosen) : ModalScript::Step([](QWidget* m) { m->close(); })});

        ASSERT_TRUE(f.SetAdisyon(TableBill(QString())));

        EXPECT_EQ(script.answered(), c.listsOpened);
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        EXPECT_EQ(ScreenFis()->MusteriKodu(), c.customer);
        EXPECT_EQ(BesideList(f).CariAdiShown, !QString(c.customer).isEmpty());
        if (!QString(c.customer).isEmpty()) {
            EXPECT_EQ(BesideList(f).CariAdi, ScreenFis()->MusteriAdi());
        }
        EXPECT_TRUE(f.Session().Ayarlar.MusteriListeSec) << "the cashier's setting comes back";
        EXPECT_EQ(mode(KeyMode::IsMusteriGor), 0);
        // The form goes first and TBL_ADISYON_ISLEM is emptied after, so no case inherits the
        // previous case's bill.
        form.reset();
        dataModule->connDB.execute("DELETE FROM TBL_ADISYON_ISLEM");
    }
}

TEST_F(CustomerEntry, ABillTakenForPaymentTakesItsCustomersMailboxWithoutAskingTheTaxOffice)
{
    // Bill 60 carries customer C0005. Bill 61 carries only a name and the tax number whose
    // taxpayer has several mailboxes. Both are of type 9.
    dataModule->connDB.execute(
        "INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, MASAID, MASANO, MASAADI, KISISAYISI, CARIKODU, "
        "CARIADI, VERGINO, TUTAR) VALUES "
        "(60, 'A60', 9, 5, 5, 'SALON 5', 2, 'C0005', 'Güneş Yazılım', '4560123457', 0), "
        "(61, 'A61', 9, 5, 5, 'SALON 5', 2, NULL, 'İstanbul Lojistik', '4810234569', 0)");
    const struct {
        const char* name;
        const char* adisyonID;
        const char* eArsivVkn;
        bool orderEntry;
        const char* alias;
        int belgeTipi;
        bool panel;
    } cases[] = {
        {"one mailbox", "60", "9876543210", false, "urn:mail:defaultpk@gunesyazilim.com.tr", 1, false},
        {"several mailboxes", "61", "9876543210", false, "", 1, true},
        {"no e-documents", "60", "", false, "", 0, false},
        {"order entry", "60", "9876543210", true, "", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setEArsivVKN(c.eArsivVkn);
        TfrmMain& f = openTill(true);
        f.resize(1024, 768);
        // Order entry leaves the bill's type 9 and takes no mailbox. Taking the payment with
        // e-documents makes an e-invoice: a single alias is taken, or the panel is shown when
        // there are several.
        setMode(KeyMode::IsAdisyon, c.orderEntry ? 1 : 0);

        ASSERT_TRUE(f.SetAdisyon(TableBill(c.adisyonID)));

        EXPECT_EQ(ScreenFis()->EfaturaAlias(), c.alias);
        EXPECT_EQ(ScreenFis()->BelgeTipi(), c.belgeTipi);
        EXPECT_EQ(ScreenFis()->IsEFatura(), c.belgeTipi == 1);
        EXPECT_EQ(mode(KeyMode::IsVergiDairesiGirisi), 0) << "a bill's customer is not asked its tax office";
        EXPECT_EQ(mode(KeyMode::IsAliasSelect), c.panel ? 1 : 0);
        EXPECT_EQ(f.findChild<QWidget*>("pnlEFatura")->isHidden(), !c.panel);
        // Only a taken alias also replaces the name beside the list.
        if (QString(c.alias).startsWith("urn")) {
            EXPECT_EQ(BesideList(f).CariAdi, "GÜNEŞ YAZILIM LİMİTED ŞİRKETİ");
        }
        form.reset();
        dataModule->connDB.execute("DELETE FROM TBL_ADISYON_ISLEM");
    }
}

}  // namespace
