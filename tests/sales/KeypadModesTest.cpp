// The keypad modes on the real sales form: what entering and leaving a mode does to the data
// timer, the keys and the message lines, the presets of the number and date modes, İPTAL and
// the arrows, ENTER's dispatch to the modes' owners, and the sale steps that hang on a mode
// (price and amount sale, stock count).
#include "SalesFormSupport.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/forms/payment/KrediPanel.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using KeyMode = TKeypadMode;

// leftJustified(20) pads each expected text to the 20 columns of a message line and never cuts it,
// so a longer expected text shows up as a failure.
QStringList padded(const QStringList& texts)
{
    QStringList lines;
    for (const QString& text : texts)
        lines << text.leftJustified(20);
    return lines;
}

// The recording seams, and also what the item entry hands to the mode entry, the line edits,
// the payment keys and the head office.
class ModeRecording : public RecordingServices, public IModeEntry {
public:
    // Every override only records its call as a line of text, so a test can see which owner ENTER
    // or a sale step reached, and with what arguments.
    void btnEnterClick(TSaleSession&, TKeypadMode Mode) override
    {
        calls << QStringLiteral("ModeEnter %1").arg(static_cast<int>(Mode));
    }
    void ModeEntered(TSaleSession&, TKeypadMode Mode, int Value) override
    {
        calls << QStringLiteral("ModeEntered %1 %2").arg(static_cast<int>(Mode)).arg(Value);
    }
    void EnterYuvarlamaTutari(TSaleSession& Session) override { calls << "EnterYuvarlamaTutari " + Session.Barkod; }
    void OdemeAl(TSaleSession&, int KrediNo) override { calls << QStringLiteral("OdemeAl %1").arg(KrediNo); }
    void AddSayim(TSaleSession&, const TSayimRow& Row) override
    {
        calls << "AddSayim " + Row.Barkod() + " " + QString::number(Row.Miktar());
    }
    using RecordingServices::btnEnterClick;
    // Keeps only the calls about the shortcut page: ShowLetterKeys and any call ending in
    // ShortCuts. This way the text-entry test ignores everything else the mode change asks for.
    QStringList shortCutCalls() const
    {
        QStringList found;
        for (const QString& call : calls) {
            if (call == "ShowLetterKeys" || call.endsWith("ShortCuts"))
                found << call;
        }
        return found;
    }
};

class KeypadModesOnFormTest : public SalesFormTest {
protected:
    // The test's recording in every seam, the mode entry too, but the till's own item entry and
    // live copy.
    TSalesFormServices ownParts() override
    {
        // Every seam stays the recording except three. The till's own item entry and live copy
        // come in, and the recording also stands as the mode entry.
        return WithOverrides(recording.services(),
                             {.ItemEntry = &entry, .ParkedReceipts = &liveCopy, .ModeEntry = &recording});
    }
    // The form shown, with what its creation asked of the seams forgotten.
    TfrmMain& showFresh()
    {
        TfrmMain& f = showForm();
        // Without this, the calls made while the form was shown would mix into what each test
        // counts.
        recording.calls.clear();
        return f;
    }
    void type(TfrmMain& f, const QString& keys) { TypeOnKeypad(f, keys); }
    QStringList lines(TfrmMain& f) const { return MessageLines(f); }

    ModeRecording recording;
    TillLiveCopy liveCopy;
    // Members are built in declaration order, and entry takes recording and liveCopy by reference,
    // so it must stay declared after both. The recording fills all six of its seam slots.
    TillItemEntry entry {liveCopy, {&recording, &recording, &recording, &recording, &recording, &recording}};
};

// Each case turns its mode on with its value, checks the timer, keys and prompt, then turns it off
// with 0 and checks that everything is back.
TEST_F(KeypadModesOnFormTest, EnteringAModeSetsTheTimerKeysAndPromptAndLeavingUndoesThem)
{
    struct Case {
        KeyMode mode;
        int value;
        bool timerRuns;  // tmrData while the mode is on
        bool cekmeceOn;  // a function key outside the mode's keys (glow-only modes leave it)
        bool nokta;  // the decimal point is enabled (a mode's key, or left alone by a glow-only mode)
        QStringList prompt;
    };
    // IsKasaGiris at value 1 asks for the description and IsKasaCikis at value 2 for the amount,
    // each with its own prompt. IsTutarliSatis has no prompt of its own.
    const Case cases[] = {
        {KeyMode::IsKisi, 1, false, false, false, {"KİŞİ SAYISINI GİRİNZ", ""}},
        {KeyMode::IsXRaporu, 1, true, false, false, {"  X  RAPORU DÜZGÜN  ", "  YAZDIRILDI MI  ?  "}},
        {KeyMode::IsKasaGiris, 1, true, true, true, {" AÇIKLAMAYI GİRİNİZ ", "   < KASA GİRİŞ >   "}},
        {KeyMode::IsKasaCikis, 2, true, true, true, {" KASA  ÇIKIŞ  TUTAR ", ""}},
        {KeyMode::IsPosRaporuSoru, 1, false, true, true, {" POS GUNSONU RAPORU ", "ALMAK İSTİYORMUSUNUZ"}},
        {KeyMode::IsSayimLoadSoru, 1, false, false, false, {"ÖNCKİ SAYIMI YÜKLMEK", "  İSTİYOR MUSUNUZ?  "}},
        {KeyMode::IsTutarliSatis, 1, false, false, true, {}},
    };
    TfrmMain& f = showFresh();
    ASSERT_TRUE(f.tmrData->isActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const QStringList before = lines(f);

        entry.SetMode(f.Session(), c.mode, c.value);

        EXPECT_EQ(entry.Mode(c.mode), c.value);
        EXPECT_EQ(f.tmrData->isActive(), c.timerRuns);
        EXPECT_EQ(f.Komut().Cekmece()->isEnabled(), c.cekmeceOn);
        EXPECT_EQ(ScreenControl(f, "btnSiparis")->isEnabled(), false) << "the online-order key is walked in every mode";
        EXPECT_TRUE(f.Komut().Enter()->isEnabled());
        EXPECT_EQ(f.Keypad().Key(KeypadPanel::NoktaKey)->isEnabled(), c.nokta);
        // An empty prompt means the mode leaves the message lines as they were before it was set.
        EXPECT_EQ(lines(f), c.prompt.isEmpty() ? before : padded(c.prompt));

        entry.SetMode(f.Session(), c.mode, 0);

        EXPECT_EQ(entry.Mode(c.mode), 0);
        EXPECT_TRUE(f.tmrData->isActive());
        EXPECT_TRUE(f.Komut().Cekmece()->isEnabled());
        EXPECT_TRUE(ScreenControl(f, "btnSiparis")->isEnabled());
        EXPECT_TRUE(f.Keypad().Key(KeypadPanel::NoktaKey)->isEnabled());
    }
    EXPECT_EQ(ScreenFis()->BelgeTipi(), 0) << "leaving the cash-out amount gives the receipt back its type";
}

TEST_F(KeypadModesOnFormTest, NumberAndDateModesProposeTheirValue)
{
    struct Case {
        const char* name;
        KeyMode mode;
        int value;
        int belgeTipi;
        const char* faturaSeri;
        const char* iadeSeri;
        QStringList prompt;
    };
    // Fixing the clock makes the e-archive mode propose 07032026. The server's day is read rather
    // than written out, since the case only checks that the movement-file mode proposes that day.
    TimeService::SetFixedNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
    const QString serverDay = GetServerDate().date().toString("ddMMyyyy");
    // Receipt type 1 with FATURASERINO 41 proposes the next number, 000042, as six zero-padded
    // digits. Type 2 takes IADESERINO, and "x" is not a number, so the proposal starts at 000001.
    const Case cases[] = {
        {"invoice number", KeyMode::IsFaturaNo, 1, 1, "41", "7", {"FATURA  NOYU GİRİNİZ", "000042"}},
        {"return number, not a number stored",
         KeyMode::IsFaturaNo,
         1,
         2,
         "41",
         "x",
         {"FATURA  NOYU GİRİNİZ", "000001"}},
        {"movement files: the server's day",
         KeyMode::HareketDosyaOlusturma,
         1,
         0,
         "",
         "",
         {"İLK  TARİHİ  GİRİNİZ", serverDay}},
        {"e-archive: the computer's day",
         KeyMode::EArsivDosyaOlusturma,
         2,
         0,
         "",
         "",
         {"SON  TARİHİ  GİRİNİZ", "07032026"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the form is shown for each case, so every case starts with its own series
        // numbers.
        WriteIniValue("SETTINGS", "FATURASERINO", QString::fromLatin1(c.faturaSeri));
        WriteIniValue("SETTINGS", "IADESERINO", QString::fromLatin1(c.iadeSeri));
        TfrmMain& f = showFresh();
        ScreenFis()->SetBelgeTipi(c.belgeTipi);

        entry.SetMode(f.Session(), c.mode, c.value);

        EXPECT_EQ(lines(f), padded(c.prompt));
        // The proposed value is also put in the buffer, so ENTER takes it unless the cashier edits
        // it.
        EXPECT_EQ(f.Session().Barkod, c.prompt[1]);
    }
    TimeService::ClearFixedNow();
}

TEST_F(KeypadModesOnFormTest, TheKeypadKeepsToTheLengthOfTheModesValue)
{
    struct Case {
        KeyMode mode;
        const char* keys;
        const char* buffer;
    };
    const Case cases[] = {
        {KeyMode::IsFaturaNo, "1234567", "123456"},
        {KeyMode::HareketDosyaOlusturma, "123456789", "12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TfrmMain& f = showFresh();
        entry.SetMode(f.Session(), c.mode, 1);
        // Eight back presses cover the longest proposed value, the eight-digit date, so the buffer
        // is empty before typing.
        for (int i = 0; i < 8; ++i)
            f.Keypad().Key(KeypadPanel::BackKey)->click();
        ASSERT_TRUE(f.Session().Barkod.isEmpty());

        // One key more than the mode's length is typed. Seven for the invoice number keep six, and
        // nine for the date keep eight.
        type(f, QString::fromLatin1(c.keys));

        EXPECT_EQ(f.Session().Barkod, QString::fromLatin1(c.buffer));
    }
}

TEST_F(KeypadModesOnFormTest, LockingAllKeysLocksTheScreenUntilItIsLeft)
{
    TfrmMain& f = showFresh();

    entry.SetMode(f.Session(), KeyMode::IsLockAllKeys, 1);

    for (QWidget* locked : std::initializer_list<QWidget*> {
             f.Komut().Enter(), f.Keypad().Key(1), f.Keypad().Iptal(), ScreenControl<QTableView>(f, "lstSatis"),
             ScreenControl(f, "lblMesaj1"), ScreenControl(f, "lblMesaj2"), ScreenControl(f, "pnlMain")})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_FALSE(f.tmrData->isActive());
    // Clicking a disabled key types nothing, so the buffer stays empty.
    f.Keypad().Key(1)->click();
    EXPECT_TRUE(f.Session().Barkod.isEmpty()) << "a locked key types nothing";

    entry.SetMode(f.Session(), KeyMode::IsLockAllKeys, 0);

    // Only these four are checked after leaving the mode; the İPTAL key and the message labels are
    // not part of this check.
    for (QWidget* open :
         std::initializer_list<QWidget*> {f.Komut().Enter(), f.Keypad().Key(1),
                                          ScreenControl<QTableView>(f, "lstSatis"), ScreenControl(f, "pnlMain")})
        EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();
    EXPECT_TRUE(f.tmrData->isActive());
}

TEST_F(KeypadModesOnFormTest, AStockCountCountsTheItemInsteadOfSellingIt)
{
    TfrmMain& f = showFresh();

    entry.SetMode(f.Session(), KeyMode::IsSayim, 1);
    EXPECT_EQ(lines(f), padded({"*   SAYIM İŞLEMİ   *", ""}));
    EXPECT_FALSE(ScreenControl(f, "edtToplamTutar")->isVisible());
    EXPECT_EQ(ScreenText(f, "lblBelgeTipi"), "SAYIM");
    // 3 then X sets the quantity, then 101 is the code. In count mode the item goes to AddSayim
    // with quantity 3 and is not sold. The list caption fits the unit into 12 columns ("3 BA"),
    // while the second message line shows it whole.
    ring("3X101");

    EXPECT_TRUE(sold().isEmpty());
    EXPECT_EQ(recording.callsOf("AddSayim"), QStringList({"AddSayim 101 3"}));
    ASSERT_EQ(f.lstSatisModel->ItemCount(), 1);
    EXPECT_EQ(f.lstSatisModel->Item(0).Caption, QString("Çay").leftJustified(20) + QString("3 BA").rightJustified(12));
    EXPECT_EQ(lines(f), QStringList({QString("Çay").leftJustified(20), QString("3 BARDAK").rightJustified(20)}));

    entry.SetMode(f.Session(), KeyMode::IsSayim, 0);
    EXPECT_TRUE(ScreenControl(f, "edtToplamTutar")->isVisible());
}

TEST_F(KeypadModesOnFormTest, AWarningStandsOnTheScreenUntilItIsEmptied)
{
    TfrmMain& f = showFresh();

    entry.SetWarningMessage(f.Session(), "E-ARŞİV GÖNDERİLEMEDİ");
    auto* panel = f.findChild<QLabel*>("pnlError");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), "E-ARŞİV GÖNDERİLEMEDİ");

    // An empty message hides the warning panel again.
    entry.SetWarningMessage(f.Session(), QString());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(KeypadModesOnFormTest, EnterInAModeOfAnotherOwnerIsHandedOver)
{
    struct Case {
        KeyMode mode;
        int value;
    };
    const Case cases[] = {
        {KeyMode::IsBelgeTekrar, 1}, {KeyMode::IsSayimLoadSoru, 1}, {KeyMode::IsFaturaNo, 1},
        {KeyMode::IsKasaGiris, 1},   {KeyMode::IsKasaCikis, 2},     {KeyMode::IsShowMenu, 1},
        {KeyMode::IsKrediMenu, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TfrmMain& f = showFresh();
        entry.SetMode(f.Session(), c.mode, c.value);
        // The buffer is set after SetMode, which may propose its own value. 101 is a product code,
        // so an empty sold() proves that ENTER did not fall through to the sale.
        f.Session().Barkod = "101";

        PressEnter(f);

        EXPECT_EQ(recording.callsOf("ModeEnter "), QStringList({QStringLiteral("ModeEnter %1").arg(int(c.mode))}));
        EXPECT_TRUE(sold().isEmpty());
    }
}

TEST_F(KeypadModesOnFormTest, EnterInRoundDownHandsTheTypedTotalToTheLineEdits)
{
    TfrmMain& f = showFresh();
    ring("101");
    entry.SetMode(f.Session(), KeyMode::IsYuvarlama, 1);

    // The typed 14 goes with the buffer to EnterYuvarlamaTutari, and the sold line stays at its
    // price of 15.
    ring("14");

    EXPECT_EQ(recording.callsOf("EnterYuvarlamaTutari"), QStringList({"EnterYuvarlamaTutari 14"}));
    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
}

TEST_F(KeypadModesOnFormTest, PriceAndAmountSaleTakeTheValueThenSellTheNextProduct)
{
    struct Case {
        const char* name;
        KeyMode mode;
        QString value;
        QString product;
        QStringList refusal;  // empty: the value is taken
        QString line;
    };
    const Case cases[] = {
        {"price", KeyMode::IsFiyatliSatis, "12", "101", {}, "101 1 x 12 = 12"},
        {"amount of a piece product", KeyMode::IsTutarliSatis, "10", "101", {}, "101 1 x 10 = 10"},
        {"amount of a weighed product", KeyMode::IsTutarliSatis, "600", "2700605", {}, "2700605 0,5 x 1200 = 600"},
        {"price 0", KeyMode::IsFiyatliSatis, "0", "", {"!  FİYAT SIFIRDAN  !", "! BÜYÜK  OLMALIDIR !"}, ""},
        {"amount 0", KeyMode::IsTutarliSatis, "0", "", {"!  TUTAR SIFIRDAN  !", "! BÜYÜK  OLMALIDIR !"}, ""},
        {"amount too large", KeyMode::IsTutarliSatis, "10000000", "", {"  TUTAR ÇOK  BÜYÜK  ", ""}, ""},
    };
    // Set once before the loop, so the weighed-product case reads 2700605 as weighed. Amount 600
    // on a price of 1200 gives quantity 600 / 1200 = 0,5.
    WriteIniValue("SETTINGS", "TARTFLAG", "2755");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showFresh();
        entry.SetMode(f.Session(), c.mode, 1);

        type(f, c.value);
        // Lines set just before ENTER, so a refusal can be seen to bring them back after its own
        // message.
        f.ShowMyMessage("TUTAR", "GİRİNİZ");
        PressEnter(f);

        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(lines(f), padded({"TUTAR", "GİRİNİZ"})) << "the lines before the refusal come back";
            EXPECT_EQ(f.Session().Barkod, c.value) << "the typed value stays for correction";
            EXPECT_EQ(entry.Mode(c.mode), 1);
            continue;
        }
        // An accepted value shows the sale prompt and enables the X key again. Only the next
        // product rung uses the value.
        EXPECT_EQ(lines(f), padded({"*** SATIŞ İŞLEMİ ***", ""}));
        EXPECT_TRUE(f.Keypad().Key(KeypadPanel::XKey)->isEnabled());
        ring(c.product);
        EXPECT_EQ(sold(), QStringList({c.line}));
        EXPECT_EQ(entry.Mode(c.mode), 0) << "the mode ends with the line";
    }
}

TEST_F(KeypadModesOnFormTest, AWeighedProductWithoutPriceIsRefusedInAmountSale)
{
    WriteIniValue("SETTINGS", "TARTFLAG", "2755");
    dataModule->connDB.execute("UPDATE TBL_STOK_FIYAT SET FIYAT = 0 WHERE FIYATTIPID = 2 AND STOKID = "
                               "50");
    TfrmMain& f = showFresh();
    entry.SetMode(f.Session(), KeyMode::IsTutarliSatis, 1);
    // 50 is the amount typed in amount sale. The weighed product rung after it has price 0, so the
    // amount cannot be turned into a quantity.
    ring("50");

    ring("2700605");

    EXPECT_EQ(lines(f), padded({"!  FİYAT SIFIRDAN  !", "! BÜYÜK  OLMALIDIR !"}));
    EXPECT_TRUE(sold().isEmpty());
}

TEST_F(KeypadModesOnFormTest, AProductWithoutPriceNeedsThePermission)
{
    dataModule->connDB.execute("UPDATE TBL_STOK_FIYAT SET FIYAT = 0 WHERE FIYATTIPID = 2 AND STOKID = "
                               "(SELECT ID FROM TBL_STOK_MAIN WHERE PLUNO = 101)");
    TfrmMain& f = showFresh();
    // Yetki "Z" is refused for the zero-price line and "A" is let through, which then sells the
    // line at 0.
    AktifKasiyer.Yetki = "Z";

    ring("101");

    EXPECT_TRUE(sold().isEmpty());
    EXPECT_EQ(lines(f), padded({"BU İŞLEMİ YAPMK İÇİN", "! YETKİNİZ  YOKTUR !"}));

    AktifKasiyer.Yetki = "A";
    ring("101");
    EXPECT_EQ(sold(), QStringList({"101 1 x 0 = 0"}));
}

TEST_F(KeypadModesOnFormTest, AnAddedLineCarriesItsTimesAndPendingPortionAndAsksForOptions)
{
    showFresh();
    // The pending portion 0,5 times the price of 15 gives the line total 7,5.
    entry.SetBekleyenPorsiyon(Currency::fromString("0,5"));

    ring("101");

    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1);
    const TSatisRow& line = *ScreenFis()->SatisRows().value(0);
    EXPECT_EQ(line.Porsiyon(), Currency::fromString("0,5"));
    EXPECT_EQ(line.GetTutar(), Currency::fromString("7,5"));
    for (const QString& stamp : {line.BARKODILKSAATI(), line.DBILKSAATI(), line.DBSONSAATI(), line.EKRANSAATI()})
        EXPECT_FALSE(stamp.isEmpty());
    // The option panel is asked for once, for the new line.
    EXPECT_EQ(recording.callsOf("ShowOzellik"), QStringList({"ShowOzellik 1 1"}));

    ring("101");
    EXPECT_EQ(ScreenFis()->SatisRows().value(1)->Porsiyon(), Currency(1)) << "the portion was for one line only";
}

TEST_F(KeypadModesOnFormTest, ANewLineEndsTheSubtotalDiscountAndTheReceiptPromotions)
{
    showFresh();
    ring("101");
    TSatisRow* first = ScreenFis()->SatisRows().value(0);
    // A discount row of -1,5 and the matching discount amount make the receipt carry a subtotal
    // discount before the next product.
    ScreenFis()->Rows().Add(new TIndirimRow(nullptr, "06", true, 10, -Currency::fromString("1,5")));
    ScreenFis()->SetIndirimTutar(Currency::fromString("1,5"));
    ScreenFis()->PromosyonList().AddPromosyon("A", Currency(5), Currency(), "ARA TOPLAM", nullptr);
    ScreenFis()->PromosyonList().AddPromosyon("U", Currency(5), Currency(), "ÜRÜN", first);
    ASSERT_TRUE(ScreenFis()->IsAraToplamIndirim());

    ring("102");

    EXPECT_FALSE(ScreenFis()->IsAraToplamIndirim());
    EXPECT_EQ(ScreenFis()->IndirimYuzde(), 0);
    EXPECT_EQ(ScreenFis()->IndirimTutar(), Currency());
    QStringList promosyonlar;
    // A promotion tied to a sales row belongs to that line; one without a row belongs to the
    // receipt.
    for (int i = 0; i < ScreenFis()->PromosyonList().Count(); ++i)
        promosyonlar << (ScreenFis()->PromosyonList()[i]->SatisRow() ? "line" : "receipt");
    EXPECT_FALSE(promosyonlar.contains("receipt")) << "the receipt-level promotion went";
    EXPECT_TRUE(promosyonlar.contains("line")) << "the line's own promotion stays";
    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15", "102 1 x 25 = 25"}));
}

TEST_F(KeypadModesOnFormTest, SilDropsAPendingPortion)
{
    TfrmMain& f = showFresh();
    entry.SetBekleyenPorsiyon(Currency::fromString("0,5"));

    // The back key with an empty buffer drops the pending portion, so the next line gets portion
    // 1.
    f.Keypad().Key(KeypadPanel::BackKey)->click();
    ring("101");

    EXPECT_EQ(ScreenFis()->SatisRows().value(0)->Porsiyon(), Currency(1));
}

TEST_F(KeypadModesOnFormTest, SingleItemSalePaysEachProductInCashAtTheCounter)
{
    WriteIniValue("SETTINGS", "TEKURUNSATISI", "1");
    showFresh();

    ring("101");

    // With TEKURUNSATISI at 1, ringing one product asks for payment at once with KrediNo 0.
    EXPECT_EQ(recording.callsOf("OdemeAl"), QStringList({"OdemeAl 0"}));
}

// The text-entry modes put the letter keys on the shortcut page and give the page its buttons
// back when they are left, by ENTER's next step or by İPTAL.
TEST_F(KeypadModesOnFormTest, TextEntryModesLendTheShortcutPageTheirLetterKeys)
{
    const TKeypadMode modes[]
        = {KeyMode::IsKasaGiris, KeyMode::IsKasaCikis, KeyMode::IsEMailGirisi, KeyMode::IsVergiDairesiGirisi};
    for (const TKeypadMode mode : modes) {
        TfrmMain& f = showFresh();

        entry.SetMode(f.Session(), mode, 1);
        EXPECT_EQ(recording.shortCutCalls(), QStringList({"ShowLetterKeys"})) << int(mode);
        recording.calls.clear();
        entry.SetMode(f.Session(), mode, 0);
        EXPECT_EQ(recording.shortCutCalls(), QStringList({"LoadActiveShortCuts"})) << int(mode);
    }
    TfrmMain& f = showFresh();
    entry.SetMode(f.Session(), KeyMode::IsKasaGiris, 1);
    recording.calls.clear();
    // Going from cash-in's description step (1) to its amount step (2) gives the page its buttons
    // back, though the mode stays on.
    entry.SetMode(f.Session(), KeyMode::IsKasaGiris, 2);
    EXPECT_EQ(recording.shortCutCalls(), QStringList({"LoadActiveShortCuts"})) << "the amount is typed on the buttons";
}

TEST_F(KeypadModesOnFormTest, IptalLeavesTheActiveModeOrEmptiesTheBuffer)
{
    TfrmMain& f = showFresh();
    type(f, "12");
    f.Keypad().Iptal()->click();
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
    EXPECT_EQ(lines(f), padded({"", ""}));

    // Two modes are on at once; a single İPTAL leaves both and brings back the sale prompt with
    // the cash-drawer key enabled.
    entry.SetMode(f.Session(), KeyMode::IsFiyatliSatis, 1);
    entry.SetMode(f.Session(), KeyMode::IsKasaGiris, 2);
    type(f, "5");
    f.Keypad().Iptal()->click();
    EXPECT_EQ(entry.Mode(KeyMode::IsFiyatliSatis), 0);
    EXPECT_EQ(entry.Mode(KeyMode::IsKasaGiris), 0);
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
    EXPECT_EQ(lines(f), padded({"*** SATIŞ İŞLEMİ ***", ""}));
    EXPECT_TRUE(f.Komut().Cekmece()->isEnabled());

    ring("101");
    // İPTAL on the X report question also empties the receipt list of the line rung just before.
    entry.SetMode(f.Session(), KeyMode::IsXRaporu, 1);
    f.Keypad().Iptal()->click();
    EXPECT_EQ(entry.Mode(KeyMode::IsXRaporu), 0);
    EXPECT_EQ(f.lstSatisModel->ItemCount(), 0) << "the X report question empties the list";
}

TEST_F(KeypadModesOnFormTest, IptalOnALoadedOnlineOrderChangesNothing)
{
    TfrmMain& f = showFresh();
    entry.SetMode(f.Session(), KeyMode::IsTahsilat, 2);
    // With an online order loaded, İPTAL still only leaves the collection mode and shows the sale
    // prompt.
    ScreenForm()->Session().PlatformSiparisID = "TY-1";

    f.Keypad().Iptal()->click();

    EXPECT_EQ(lines(f), padded({"*** SATIŞ İŞLEMİ ***", ""}));
    EXPECT_EQ(entry.Mode(KeyMode::IsTahsilat), 0);
    ScreenForm()->Session().PlatformSiparisID.clear();
}

TEST_F(KeypadModesOnFormTest, ThePaymentTypeMenuWalksTheDefinedTypes)
{
    // Only types 1 and 5 are defined, so the arrows step between these two alone. Type 5's
    // 17-character name is cut after "05-" to fit 20 columns.
    WriteProgramIniValue("KREDI", "ADI1", "KREDİ KARTI");
    WriteProgramIniValue("KREDI", "ADI5", "YEMEK ÇEKİ BİLETİ UZUN");
    TfrmMain& f = showFresh();
    entry.SetKrediMenuTutari(Currency::fromString("1234,5"));

    entry.SetMode(f.Session(), KeyMode::IsKrediMenu, 1);
    EXPECT_EQ(lines(f), QStringList({"01-KREDİ KARTI      ", "            1.234,50"}));
    EXPECT_TRUE(f.KrediMenu()->isVisible());

    f.Keypad().Down()->click();
    EXPECT_EQ(lines(f)[0], "05-YEMEK ÇEKİ BİLETİ");
    f.Keypad().Down()->click();
    EXPECT_EQ(lines(f)[0], "01-KREDİ KARTI      ") << "after the last comes the first";
    f.Keypad().Up()->click();
    EXPECT_EQ(lines(f)[0], "05-YEMEK ÇEKİ BİLETİ") << "up from the first goes round from the top";

    f.Keypad().Iptal()->click();
    EXPECT_EQ(entry.Mode(KeyMode::IsKrediMenu), 0);
    EXPECT_FALSE(f.KrediMenu()->isVisible());
}

TEST_F(KeypadModesOnFormTest, TheArrowsMoveThroughTheReceiptList)
{
    TfrmMain& f = showFresh();
    ring("101");
    ring("102");
    ring("103");
    // With no current row, the first Up goes to the last line and the second to the one above it.
    // Down then goes back to the last.
    ScreenControl<QTableView>(f, "lstSatis")->setCurrentIndex(QModelIndex());

    f.Keypad().Up()->click();
    f.Keypad().Up()->click();
    EXPECT_EQ(ScreenControl<QTableView>(f, "lstSatis")->currentIndex().row(), f.lstSatisModel->ItemCount() - 2);
    f.Keypad().Down()->click();
    EXPECT_EQ(ScreenControl<QTableView>(f, "lstSatis")->currentIndex().row(), f.lstSatisModel->ItemCount() - 1);
}

}  // namespace
