// Ringing items on the real sales form: keys clicked on the keypad, ENTER, and what the
// cashier sees (the line, the total, the message lines), the back office's live copy and the
// hold-slot file.
#include "ModalScript.h"
#include "SalesFormSupport.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untError.h"
#include "fixtures/PseudoTerminal.h"
#include "fixtures/UiHelpers.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

// Message lines as the form shows them: each padded to 20 characters.
QStringList padded(const QStringList& texts)
{
    QStringList lines;
    for (const QString& text : texts)
        lines << text.leftJustified(20);
    return lines;
}

// A hold-slot file line of product 101 without a customer.
QByteArray askiLine(const char* miktar, const char* tutar)
{
    return "SAT" + QByteArray(20, ' ') + QByteArray("101").leftJustified(20) + QByteArray(miktar).leftJustified(10)
        + QByteArray(tutar).leftJustified(10) + "\r\n";
}

// The live copy with the replay markers and the picker's marker set by the test; the parked
// codes ENTER tried are kept.
class MarkedLiveCopy : public TillLiveCopy {
public:
    bool IsBekletmeYukleniyor() const override { return bekletme; }
    bool IsAskiYukleniyor() const override { return aski; }
    bool BekletmeKoduGirisi() const override { return kodGirisi; }
    bool LoadBekletme(TSaleSession& Session, const QString& Kod) override
    {
        tried << Kod;
        return TillLiveCopy::LoadBekletme(Session, Kod);
    }

    bool bekletme = false;
    bool aski = false;
    bool kodGirisi = false;
    QStringList tried;
};

class ItemEntryTest : public SalesFormTest {
protected:
    // The till's own item entry and live copy; the other seams record.
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &liveCopy}; }
    QStringList lines(TfrmMain& f) const { return MessageLines(f); }
    QByteArray askiFile() const
    {
        QFile file(app->file("ASKI/ASKI.001"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    int liveCopyLines() { return scalar("SELECT COUNT(*) FROM TBL_POS_BEKLETME_DETAY").toInt(); }

    MarkedLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &services, &services, &services, &services, &services}};
};

TEST_F(ItemEntryTest, AProductTypedOnTheKeypadIsSoldWithItsLineTotalAndMessages)
{
    TfrmMain& f = showForm();

    f.Keypad().Key(1)->click();
    f.Keypad().Key(0)->click();
    f.Keypad().Key(1)->click();
    EXPECT_EQ(f.Session().Barkod, "101");
    EXPECT_EQ(ScreenText(f, "lblMesaj1").trimmed(), "101_") << "the typed code shows with a cursor";
    PressEnter(f);

    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
    EXPECT_EQ(ToplamTutar(f), "15,00");
    EXPECT_EQ(lines(f)[0].trimmed(), "Çay");
    EXPECT_TRUE(lines(f)[1].endsWith("15,00")) << lines(f)[1].toStdString();
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
    EXPECT_EQ(f.Session().Miktar, Currency(1));
    EXPECT_EQ(ScreenText(f, "lblTerazi"), "0.000 kg");
    EXPECT_EQ(liveCopyLines(), 1) << "the back office sees the line";
}

TEST_F(ItemEntryTest, TheXKeyTakesTheQuantityAndSilTakesBackACharacter)
{
    TfrmMain& f = showForm();

    TypeOnKeypad(f, "3X1019<");
    EXPECT_EQ(lines(f), padded({"101_", "3 ADET"}));
    PressEnter(f);

    EXPECT_EQ(sold(), QStringList({"101 3 x 15 = 45"}));
    EXPECT_EQ(ToplamTutar(f), "45,00");

    TypeOnKeypad(f, "1000X");
    EXPECT_EQ(f.Session().Miktar, Currency(1)) << "X takes at most 999,99";
    EXPECT_EQ(f.Session().Barkod, "1000");
}

TEST_F(ItemEntryTest, AnUnknownCodeEmptiesTheBufferAndKeepsTheQuantity)
{
    TfrmMain& f = showForm();

    ring("3X999");

    EXPECT_EQ(lines(f), padded({"999", "! ÜRÜN  BULUNAMADI !"}));
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
    EXPECT_EQ(f.Session().Miktar, Currency(3));
    EXPECT_TRUE(sold().isEmpty());
}

// The weight or count a label carries belongs to its product: a label of an unknown product
// keeps the quantity typed before it, as an unknown code does, and gives none of its own to the
// next code rung.
TEST_F(ItemEntryTest, AnUnknownProductsLabelKeepsTheTypedQuantity)
{
    const struct {
        const char* name;
        const char* flag;
        const char* label;
    } cases[] = {
        {"weight label of 0,25", "TARTFLAG", "2799999002505"},
        {"quantity label of 4", "ADETFLAG", "2799999000045"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* flag : {"TARTFLAG", "ADETFLAG"})
            WriteIniValue("SETTINGS", flag, QString());
        WriteIniValue("SETTINGS", c.flag, "2755");
        TfrmMain& f = showForm();

        ring(QStringLiteral("3X") + QString::fromLatin1(c.label));

        EXPECT_EQ(lines(f), padded({"2799999", "! ÜRÜN  BULUNAMADI !"}));
        EXPECT_EQ(f.Session().Miktar, Currency(3));
        ring("101");
        EXPECT_EQ(sold(), QStringList({"101 3 x 15 = 45"}));
    }
}

TEST_F(ItemEntryTest, RefusalsLeaveTheReceiptAsItWas)
{
    struct Case {
        const char* name;
        const char* fisLimiti;
        QString keys;
        QStringList messages;
        QString box;  // the amounts the error box gives; empty: no box
    };
    const Case cases[] = {
        {"receipt limit",
         "20",
         "101",
         {" FİŞ LİMİTİ  AŞILDI ", " BELGE KAYDEDİLEMEZ "},
         "Belge tutarı 30,00, fiş limiti 20,00."},
        {"default limit 900,00",
         "yok",
         "61X101",
         {" FİŞ LİMİTİ  AŞILDI ", " BELGE KAYDEDİLEMEZ "},
         "Belge tutarı 930,00, fiş limiti 900,00."},
        {"quantity 0", "", "0X101", {"   MİKTAR BİLGİSİ   ", "    SIFIR OLAMAZ    "}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniValue("SETTINGS", "FISLIMITI", QString::fromLatin1(c.fisLimiti));
        TfrmMain& f = showForm();
        ring("101");
        ASSERT_EQ(sold().size(), 1);

        // A receipt over the limit is also refused in a box that names the setting.
        QString box;
        std::deque<ModalScript::Step> steps;
        if (!c.box.isEmpty())
            steps.push_back([&box](QWidget* modal) {
                auto* error = qobject_cast<TfrmError*>(modal);
                ASSERT_NE(error, nullptr) << modal->metaObject()->className();
                box = error->Label1->text();
                error->btnClose->click();
            });
        ModalScript modals(std::move(steps));
        ring(c.keys);
        EXPECT_EQ(modals.answered(), c.box.isEmpty() ? 0 : 1);
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
        EXPECT_TRUE(box.contains(c.box)) << box.toStdString();
        if (!c.box.isEmpty()) {
            EXPECT_TRUE(box.contains("\"Fiş Limiti\"")) << box.toStdString();
        }
        EXPECT_EQ(lines(f), c.messages);
        EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
        EXPECT_EQ(ToplamTutar(f), "15,00");
        EXPECT_EQ(liveCopyLines(), 1);
    }
}

TEST_F(ItemEntryTest, ALabelBarcodeSellsTheWeightOnTheLabel)
{
    WriteIniValue("SETTINGS", "TARTFLAG", "2755");
    TfrmMain& f = showForm();

    ring("2700605002505");

    EXPECT_EQ(sold(), QStringList({"2700605 0,25 x 1200 = 300"}));
    EXPECT_EQ(ScreenFis()->SatisRows().value(0)->BarkodType(), TBarkodType::btTarti);
    EXPECT_EQ(ToplamTutar(f), "300,00");
}

// An amount label sells its product at the label's amount, in amount sale for its own line
// only: a label refused on the way leaves no amount sale behind, or the next code rung would be
// taken as an amount and the product after it sold at that price.
TEST_F(ItemEntryTest, AnAmountLabelSellsItsAmountAndARefusedOneLeavesNoAmountSaleBehind)
{
    const struct {
        const char* name;
        const char* fisLimiti;
        const char* label;
        QStringList messages;  // the refusal's; empty: the label sells
        int boxes;  // the error boxes the refusal shows
    } cases[] = {
        {"sold", "", "2700605012505", {}, 0},
        {"unknown product", "", "2799999012505", {"2799999", "! ÜRÜN  BULUNAMADI !"}, 0},
        {"over the receipt limit", "20", "2700605012505", {" FİŞ LİMİTİ  AŞILDI ", " BELGE KAYDEDİLEMEZ "}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniValue("SETTINGS", "TUTARFLAG", "2755");
        WriteIniValue("SETTINGS", "FISLIMITI", QString::fromLatin1(c.fisLimiti));
        TfrmMain& f = showForm();
        ring("101");

        std::deque<ModalScript::Step> steps;
        for (int i = 0; i < c.boxes; ++i)
            steps.push_back([](QWidget* modal) { modal->close(); });
        ModalScript modals(std::move(steps));
        ring(c.label);
        EXPECT_EQ(modals.answered(), c.boxes);
        if (c.messages.isEmpty()) {
            EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15", "2700605 1 x 12,5 = 12,5"}));
        } else {
            EXPECT_EQ(lines(f), padded(c.messages));
            EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
        }
        EXPECT_EQ(entry.Mode(TKeypadMode::IsTutarliSatis), 0);

        WriteIniValue("SETTINGS", "FISLIMITI", QString());
        const QStringList before = sold();
        ring("101");
        EXPECT_EQ(sold(), before + QStringList({"101 1 x 15 = 15"})) << "the next code is a product at its price";
    }
}

TEST_F(ItemEntryTest, AMultiItemBarcodeSellsEachItem)
{
    TfrmMain& f = showForm();
    f.Session().Barkod = "101*2\"101*1,5";

    PressEnter(f);

    EXPECT_EQ(sold(), QStringList({"101 2 x 15 = 30", "101 1,5 x 15 = 22,5"}));
    EXPECT_EQ(ToplamTutar(f), "52,50");
}

// The quantities of a multi-item barcode belong to its items: one whose product is unknown does
// not pass its quantity on to the next code rung.
TEST_F(ItemEntryTest, AMultiItemBarcodeEndingInAnUnknownItemLeavesNoQuantityBehind)
{
    TfrmMain& f = showForm();
    f.Session().Barkod = "101*2\"999*3";

    PressEnter(f);

    EXPECT_EQ(sold(), QStringList({"101 2 x 15 = 30"}));
    EXPECT_EQ(lines(f), padded({"999", "! ÜRÜN  BULUNAMADI !"}));
    EXPECT_EQ(f.Session().Miktar, Currency(1));

    ring("101");
    EXPECT_EQ(sold(), QStringList({"101 2 x 15 = 30", "101 1 x 15 = 15"}));
}

TEST_F(ItemEntryTest, ASeventeenCharacterCodeThatParksNothingKeepsTheOpenReceipt)
{
    TfrmMain& f = showForm();
    ring("101");

    ring("12345678901234567");

    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
    EXPECT_EQ(lines(f), padded({"12345678901234567", "! ÜRÜN  BULUNAMADI !"}))
        << "looked up as a product code with the text as typed";
}

// The parked list's picker hands over a parking code of any length; without it only a
// 17-character code is tried as one.
TEST_F(ItemEntryTest, AParkingCodeFromThePickerIsRecalledWhateverItsLength)
{
    for (const bool picker : {true, false}) {
        liveCopy.kodGirisi = picker;
        liveCopy.tried.clear();
        TfrmMain& f = showForm();

        ring("12345");

        EXPECT_EQ(liveCopy.tried, picker ? QStringList({"12345"}) : QStringList()) << picker;
        EXPECT_EQ(lines(f), padded({"12345", "! ÜRÜN  BULUNAMADI !"})) << "nothing parked under it";
    }
}

// A parked receipt's lines carry product codes: a replayed 13-character code is not read as a
// weight label.
TEST_F(ItemEntryTest, AReplayedParkedLineIsNotReadAsALabel)
{
    WriteIniValue("SETTINGS", "TARTFLAG", "2755");
    liveCopy.bekletme = true;
    TfrmMain& f = showForm();

    ring("2700605002505");

    EXPECT_TRUE(sold().isEmpty());
    EXPECT_EQ(lines(f), padded({"2700605002505", "! ÜRÜN  BULUNAMADI !"}));
}

TEST_F(ItemEntryTest, ALiveCopyThatCannotBeWrittenKeepsTheLineOff)
{
    TfrmMain& f = showForm();
    ring("101");
    const QByteArray before = askiFile();
    dataModule->connDB.execute("DROP TABLE TBL_POS_BEKLETME_MAIN");

    ring("101");

    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
    EXPECT_EQ(ToplamTutar(f), "15,00");
    EXPECT_TRUE(ScreenControl(f, "AdvErrorWindow")->isVisible()) << "the failure is shown";
    EXPECT_EQ(askiFile(), before);
}

TEST_F(ItemEntryTest, TheHoldSlotFileHoldsEveryLineInItsColumns)
{
    showForm();
    ring("101");
    ring("2X101");

    EXPECT_EQ(askiFile(), AskiKimlikLine(ScreenFis()->AskiKimligi()) + askiLine("1", "15") + askiLine("2", "30"));
}

TEST_F(ItemEntryTest, TheHoldSlotFileSurvivesAKillRightAfterEnter)
{
    showForm();
    ring("101");

    EXPECT_EXIT(
        {
            ring("2X101");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(askiFile(), AskiKimlikLine(ScreenFis()->AskiKimligi()) + askiLine("1", "15") + askiLine("2", "30"));
}

// A CAS PD-II scale on the till's scale port (a pseudo terminal stands in for it).
class ScaleOnFormTest : public ItemEntryTest {
protected:
    void SetUp() override
    {
        ItemEntryTest::SetUp();
        ASSERT_TRUE(scale.ok());
        ASSERT_TRUE(QFile::link(scale.device(), app->file("COM2")));
        for (const auto& [key, value] :
             {std::pair {"TERAZITIPI", "CASPD2"}, std::pair {"TERAZIPORTNO", "2"},
              std::pair {"TERAZIPORTSETTINGS", "9600,n,8,1"}, std::pair {"TARTFLAG", "2755"}})
            WriteIniValue("SETTINGS", key, value);
    }
    PseudoTerminal scale;
};

TEST_F(ScaleOnFormTest, TheWeightLabelShowsTheNetWeight)
{
    TfrmMain& f = showForm();

    ASSERT_TRUE(scale.write(" 0.755 \r"));

    EXPECT_TRUE(TimeService::WaitFor([&] { return ScreenText(f, "lblTerazi") == "0,755 kg"; }, 5000))
        << ScreenText(f, "lblTerazi").toStdString();
    EXPECT_EQ(entry.TeraziMiktar(), Currency::fromString("0,755"));
}

TEST_F(ScaleOnFormTest, EnterOfAWeighedProductAsksTheScaleAndHoldsOffTheCashier)
{
    TfrmMain& f = showForm();
    // The scale answers while the till waits; a key the cashier presses meanwhile is held off.
    QTimer::singleShot(0, &f, [&] {
        QTest::mouseClick(f.Keypad().Key(7), Qt::LeftButton);
        scale.write(" 0.500 \r");
    });

    ring("2700605");

    EXPECT_EQ(scale.read(1), "$") << "the weight was asked for";
    EXPECT_EQ(sold(), QStringList({"2700605 0,5 x 1200 = 600"}));
    EXPECT_TRUE(f.Session().Barkod.isEmpty()) << "the key pressed during the wait was not taken";
    EXPECT_EQ(ScreenText(f, "lblTerazi"), "0.000 kg");
    EXPECT_EQ(entry.TeraziMiktar(), Currency()) << "the sold weight is not used again";
}

// A scale asked for the weight that gives none above zero (it stays silent, reads nothing on
// its plate, or below zero) sells nothing: the line of one would be a kilogram. A quantity the
// cashier types is sold without asking.
TEST_F(ScaleOnFormTest, AScaleAskedThatGivesNoWeightSellsNothing)
{
    WriteIniValue("SETTINGS", "FISLIMITI", "5000");
    const struct {
        const char* name;
        QByteArray answer;
    } cases[] = {{"Silent", ""}, {"Zero", " 0.000 \r"}, {"BelowZero", " -0.250 \r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showForm();
        if (!c.answer.isEmpty())
            QTimer::singleShot(0, &f, [&] { scale.write(c.answer); });

        ring("2700605");

        EXPECT_EQ(scale.read(1), "$") << "the weight was asked for";
        EXPECT_EQ(sold(), QStringList());
        EXPECT_EQ(ScreenText(f, "lblMesaj1").trimmed(), "TERAZİDEN TARTI YOK");
        EXPECT_TRUE(f.Session().Barkod.isEmpty());
        ring("2X2700605");
        EXPECT_EQ(sold(), QStringList({"2700605 2 x 1200 = 2400"}));
        EXPECT_EQ(scale.read(1), QByteArray()) << "a typed quantity is not weighed";
        f.Clear();
    }
}

// The scale's adapter pulled out while the till runs and plugged back: the next weighing opens
// the port anew and asks the scale, instead of every weighed product being refused until the
// program starts again. While it is still out the cashier is told, and nothing is sold as a
// kilogram.
TEST_F(ScaleOnFormTest, AScalePluggedBackIsAskedAgainOnTheNextWeighing)
{
    auto unplugged = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(QFile::remove(app->file("COM2")));
    ASSERT_TRUE(QFile::link(unplugged->device(), app->file("COM2")));
    TfrmMain& f = showForm();
    ASSERT_TRUE(f.TeraziPort() && f.TeraziPort()->isOpen());
    unplugged.reset();
    ASSERT_TRUE(QFile::remove(app->file("COM2")));
    ASSERT_TRUE(QFile::link(app->file("yok/ttyUSB0"), app->file("COM2")));
    TimeService::Delay(100);
    {
        ModalAnswerer ok("Tamam");
        ring("2700605");
        EXPECT_EQ(ok.answered(), 1);
        EXPECT_TRUE(ok.seenTexts().value(0).startsWith("Terazi Portu Açılamadı.")) << ok.seenTexts().join('|').toStdString();
    }
    EXPECT_EQ(sold(), QStringList());
    EXPECT_EQ(ScreenText(f, "lblMesaj1").trimmed(), "TERAZİDEN TARTI YOK");

    ASSERT_TRUE(QFile::remove(app->file("COM2")));
    ASSERT_TRUE(QFile::link(scale.device(), app->file("COM2")));
    QTimer::singleShot(0, &f, [&] { scale.write(" 0.500 \r"); });
    ring("2700605");

    EXPECT_EQ(scale.read(1), "$") << "the scale plugged back was asked";
    EXPECT_EQ(sold(), QStringList({"2700605 0,5 x 1200 = 600"}));
}

// A rung line is a row the cashier touches to edit it: finger-high.
TEST_F(ItemEntryTest, ARungLineIsAFingerHighRow)
{
    TfrmMain& f = showForm();
    ring("101");
    QApplication::processEvents();
    ASSERT_GE(ScreenControl<QTableView>(f, "lstSatis")->model()->rowCount(), 1);
    EXPECT_GE(ScreenControl<QTableView>(f, "lstSatis")->rowHeight(0), 40);
}

// A scale that sends its weight without being asked, with the weighing dialog off: the weight
// it last sent is what the line sells.
TEST_F(ScaleOnFormTest, EnterSellsTheWeightOfAScaleThatSendsUnasked)
{
    WriteIniValue("SETTINGS", "TERAZITIPI", "DENSI PC-30");
    showForm();
    ASSERT_TRUE(scale.write(" 0.625 kg\r"));
    ASSERT_TRUE(TimeService::WaitFor([&] { return entry.TeraziMiktar() > Currency(); }, 5000));

    ring("2700605");

    EXPECT_EQ(sold(), QStringList({"2700605 0,625 x 1200 = 750"}));
    EXPECT_EQ(entry.TeraziMiktar(), Currency()) << "the sold weight is not used again";
}

// A replayed line keeps the quantity it was parked or held with: the weight on the scale now
// belongs to another customer.
TEST_F(ScaleOnFormTest, AReplayedLineIsNotWeighedAgain)
{
    WriteIniValue("SETTINGS", "FISLIMITI", "5000");
    for (const bool bekletme : {true, false}) {
        liveCopy.bekletme = bekletme;
        liveCopy.aski = !bekletme;
        TfrmMain& f = showForm();
        ASSERT_TRUE(scale.write(" 0.500 \r"));
        ASSERT_TRUE(TimeService::WaitFor([&] { return entry.TeraziMiktar() > Currency(); }, 5000));

        ring("2700605");

        EXPECT_EQ(sold(), QStringList({"2700605 1 x 1200 = 1200"})) << bekletme;
        f.Clear();
    }
}

// The "DARA" shortcut takes what lies on the scale as the container; a product's own tare comes
// off as well, and both end with the line sold.
TEST_F(ScaleOnFormTest, TheTaresComeOffTheWeightSoldAndEndWithTheLine)
{
    TfrmMain& f = showForm();
    ASSERT_TRUE(scale.write(" 0.300 \r"));
    ASSERT_TRUE(TimeService::WaitFor([&] { return ScreenText(f, "lblTerazi") == "0,300 kg"; }, 5000));

    entry.DaraAl(f.Session());

    EXPECT_EQ(ScreenText(f, "lblTerazi"), "0,000 kg");
    ASSERT_TRUE(scale.write(" 0.800 \r"));
    ASSERT_TRUE(TimeService::WaitFor([&] { return ScreenText(f, "lblTerazi") == "0,500 kg"; }, 5000))
        << ScreenText(f, "lblTerazi").toStdString();
    entry.SetUrunDara(Currency::fromString("0,1"));
    ring("2700605");

    EXPECT_EQ(sold(), QStringList({"2700605 0,4 x 1200 = 480"}));
    EXPECT_EQ(entry.TeraziMiktar(), Currency()) << "no tare is left for the next product";
}

// A shortcut's tare belongs to its own product: when that product is refused, the next product
// is weighed without it.
TEST_F(ScaleOnFormTest, AProductsTareDoesNotOutliveItsRefusedSale)
{
    TfrmMain& f = showForm();
    entry.SetUrunDara(Currency::fromString("0,1"));
    ring("99999");
    ASSERT_TRUE(sold().isEmpty());

    ASSERT_TRUE(scale.write(" 0.500 \r"));
    EXPECT_TRUE(TimeService::WaitFor([&] { return ScreenText(f, "lblTerazi") == "0,500 kg"; }, 5000))
        << ScreenText(f, "lblTerazi").toStdString();
    ring("2700605");

    EXPECT_EQ(sold(), QStringList({"2700605 0,5 x 1200 = 600"}));
}

// A portion shortcut's portion goes to the next line only.
TEST_F(ItemEntryTest, APortionShortcutPortionsTheNextLine)
{
    showForm();

    entry.SetPorsiyon(Currency::fromString("0,5"));
    ring("101");
    ring("101");

    ASSERT_EQ(ScreenFis()->SatisRows().size(), 2);
    EXPECT_EQ(ScreenFis()->SatisRows()[0]->Porsiyon(), Currency::fromString("0,5"));
    EXPECT_EQ(ScreenFis()->SatisRows()[1]->Porsiyon(), Currency(1));
}

// The portion prices the line to whole kuruş, as a portion chosen on the line does: a total
// with half a kuruş in it is one no card can pay.
TEST_F(ItemEntryTest, APortionShortcutPricesTheLineToWholeKurus)
{
    dataModule->connDB.execute("UPDATE TBL_STOK_FIYAT SET FIYAT = 12.35 WHERE STOKID = 1 AND FIYATTIPID = 2");
    TfrmMain& f = showForm();

    entry.SetPorsiyon(Currency::fromString("0,5"));
    ring("101");
    entry.SetPorsiyon(Currency::fromString("0,75"));
    ring("3X101");

    EXPECT_EQ(sold(), QStringList({"101 1 x 12,35 = 6,18", "101 3 x 12,35 = 27,79"}));
    EXPECT_EQ(ScreenFis()->ToplamTutar(), Currency::fromString("33,97"));
    EXPECT_EQ(ToplamTutar(f), "33,97");
}

// Stock left counts what the open receipt still has to store, portions applied: a half portion
// takes half, a line already stored is counted by the database, not again.
TEST_F(ItemEntryTest, StockLeftTakesTheReceiptsUnstoredQuantityWithItsPortions)
{
    showForm();
    dataModule->connDB.execute("INSERT INTO TBL_DEPO_GIRIS (TARIH, STOKID, MIKTAR) VALUES (GETDATE(), 1, 10)");
    ring("2X101");
    ring("101");
    ring("3X101");
    const QList<TSatisRow*> rows = ScreenFis()->SatisRows();
    ASSERT_EQ(rows.size(), 3);
    rows[1]->SetPorsiyon(Currency::fromString("0.5"));
    rows[2]->SetID(7);
    EXPECT_DOUBLE_EQ(entry.GetStokKalan(ScreenFis(), 101), 10 - 2 - 0.5);
}

// A return takes nothing from the stock: with none left today it still takes its line, and what
// an open return holds is counted back, where a receipt's lines are counted off.
TEST_F(ItemEntryTest, AReturnIsNotRefusedForStockAndCountsItsLinesBack)
{
    const struct {
        int belgeTipi;
        QStringList sold;
        double kalan;
    } cases[] = {{0, {}, 0}, {1, {}, 0}, {2, {"101 2 x 15 = 30"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.belgeTipi);
        TfrmMain& f = showForm();
        SettingsCheck(f, "chkDepoGiris")->setChecked(true);
        ScreenFis()->SetBelgeTipi(c.belgeTipi);

        ring("2X101");

        EXPECT_EQ(sold(), c.sold);
        EXPECT_EQ(lines(f)[0] == "ELİNZDE ÜRÜN KALMADI", c.sold.isEmpty()) << lines(f)[0].toStdString();
        EXPECT_DOUBLE_EQ(entry.GetStokKalan(ScreenFis(), 101), c.kalan);
    }
}

}  // namespace
