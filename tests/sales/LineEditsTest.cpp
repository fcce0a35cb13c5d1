// Line edits on the real sales form: the line pop-up's keys, the reason panel, the discount,
// surcharge, subtotal and round-down keys, the discount-cancel panel and the option panel,
// driven by clicks, then read from the receipt, the list, the total and the message lines.
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"
#include "ScreenPixels.h"
#include "fixtures/QtPrinters.h"

#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/lineedits/TillLineEdits.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untIkramIptalMiktar.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untPorsiyon.h"
#include "core/widgets/ColorButton.h"
#include "core/widgets/untCurrencyEdit.h"
#include "fixtures/CaseNames.h"
#include "platform/IniFile.h"
#include "sales/model/receipt/ReceiptListModel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

// Stands in for the item entry's keypad: digits and the decimal key go to the buffer, the
// modes are kept, and ENTER in round-down mode hands the buffer to the line edits, as the
// ENTER key's dispatch does.
class KeypadStandIn : public IItemEntry {
public:
    void KeypadValue(TSaleSession& Session, int Key) override
    {
        if (Key >= 0 && Key <= 9)
            Session.Barkod += QString::number(Key);
        else if (Key == 10)
            Session.Barkod += u',';
    }
    void btnEnterClick(TSaleSession& Session) override
    {
        if (Mode(TKeypadMode::IsYuvarlama) != 0 && edits)
            edits->EnterYuvarlamaTutari(Session);
    }
    void SetMode(TSaleSession&, TKeypadMode M, int Value) override { modes[M] = Value; }
    int Mode(TKeypadMode M) const override
    {
        const auto found = modes.find(M);
        return found == modes.end() ? 0 : found->second;
    }
    double GetStokKalan(const TFis*, int) override { return stokKalan; }

    std::map<TKeypadMode, int> modes;
    ILineEdits* edits = nullptr;
    double stokKalan = 10;
};

// Runs open() and answers the modal windows that open one after the other meanwhile, one
// handler each. A window still open 5 s after it came is closed so that a failing test does not
// hang. Returns whether every handler ran.
bool AnswerModals(const std::function<void()>& open, const std::vector<std::function<void(QWidget*)>>& answers)
{
    size_t next = 0;
    const QWidget* last = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last || next >= answers.size())
            return;
        last = modal;
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(5000, modal, [guard] {
            if (guard)
                guard->close();
        });
        answers[next++](modal);
    });
    poll.start();
    open();
    return next == answers.size();
}

void ClickButton(QWidget* Window, const QString& Caption)
{
    for (QPushButton* button : Window->findChildren<QPushButton*>()) {
        if (button->text() == Caption) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << Caption.toStdString();
}

std::function<void(QWidget*)> TypeNote(const QString& Text)
{
    return [Text](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmAciklama*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->edtAciklama->setPlainText(Text);
        dialog->btnSave->click();
    };
}

struct Satir {
    const char* name;
    const char* miktar;
    const char* fiyat;
    int id = 0;
};

class LineEditsTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MAXYUVARLAMATUTARI", "5");
        keypad.edits = &edits;
    }
    void TearDown() override
    {
        ScreenForm()->Session().PlatformSiparisID.clear();
        SalesFormTest::TearDown();
    }
    TSalesFormServices ownParts() override { return {.ItemEntry = &keypad, .LineEdits = &edits}; }
    // The form shown with the lines on its receipt, the calls of its creation forgotten.
    TfrmMain& showSelling(const std::vector<Satir>& lines = {})
    {
        showForm();
        seenPairs = 0;
        services.calls.clear();
        for (const Satir& line : lines)
            sell(line);
        return *form;
    }
    // The form shown selling one tea of 10,00 with its barcode, by which its options and
    // portions are found.
    TSatisRow* showTea()
    {
        showSelling();
        TSatisRow* line = sell({"Çay", "1", "10"});
        line->SetBarkod("101");
        return line;
    }
    TSatisRow* sell(const Satir& line)
    {
        TSatisRow* row = Satis(line.name, line.miktar, line.fiyat, 10);
        row->SetID(line.id);
        ScreenFis()->AddRow(row);
        return row;
    }
    QPushButton* key(const QString& name) { return form->findChild<QPushButton*>(name); }
    // Chooses a list item as a click does: the item is selected and its panel opens.
    void choose(int row)
    {
        const QModelIndex index = form->lstSatisModel->index(row, 0);
        ScreenControl<QTableView>(*form, "lstSatis")->selectRow(row);
        form->lstSatisClick(index);
    }
    // A small script of what the cashier does, tokens separated by blanks: "t:12,5" types on
    // the keypad, "k:btnX" clicks a key, "c:2" chooses list item 2, "enter" presses ENTER,
    // "s:NAME:PRICE" rings a line of one, "cari:CODE" gives the receipt a customer,
    // "siparis" marks the receipt as an online order, "adisyon" loads a table bill, "odeme"
    // takes a payment of 1,00,
    // "nostock" turns daily stock on with nothing left, "sil" empties the buffer,
    // "nonereason" leaves the reason list without a choice, "=AMOUNT" checks the total shown.
    void run(const QString& script)
    {
        for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) {
            const QString arg = token.section(u':', 1);
            if (token.startsWith("t:")) {
                for (const QChar c : arg)
                    key(c == u',' ? QStringLiteral("btnNokta") : QStringLiteral("btn") + c)->click();
            } else if (token.startsWith("k:")) {
                ASSERT_NE(key(arg), nullptr) << arg.toStdString();
                key(arg)->click();
            } else if (token.startsWith("c:")) {
                choose(arg.toInt());
            } else if (token == "enter") {
                PressEnter(*form);
            } else if (token.startsWith("s:")) {
                const QByteArray name = token.section(u':', 1, 1).toUtf8();
                const QByteArray fiyat = token.section(u':', 2, 2).toUtf8();
                sell({name.constData(), "1", fiyat.constData()});
            } else if (token.startsWith("cari:")) {
                ScreenFis()->SetMusteriKodu(arg);
            } else if (token == "siparis") {
                ScreenForm()->Session().PlatformSiparisID = QStringLiteral("P-1");
            } else if (token == "adisyon") {
                form->SetAdisyon(std::make_unique<TAdisyon>(TMasa(), "7", "A7", "", "", "", "", "", "", 0.0, 2,
                                                            QDateTime(), QDateTime(), 0, false, Currency()));
            } else if (token == "odeme") {
                ScreenFis()->AddRow(new TOdemeRow(0, Currency(1), Currency(), "", "", "TL", Currency(1), Currency()));
            } else if (token == "nostock") {
                SettingsCheck(*form, "chkDepoGiris")->setChecked(true);
                keypad.stokKalan = 0;
            } else if (token == "sil") {
                form->Session().Barkod.clear();
            } else if (token == "nonereason") {
                form->findChild<QListWidget*>("lstAciklama")->setCurrentRow(-1);
            } else if (token.startsWith("=")) {
                EXPECT_EQ(ToplamTutar(*form), token.mid(1)) << "at " << script.toStdString();
            } else {
                FAIL() << "unknown step " << token.toStdString();
            }
        }
    }
    // The receipt's rows: "NAME QTYxPRICE=AMOUNT" with İKRAM / İPTAL and the reason, "IND<type> amount",
    // "ART amount", "ARA amount", "OZ text amount", "ODEME amount".
    QString rows() const
    {
        QStringList out;
        for (TRow* row : ScreenFis()->Rows()) {
            if (auto* s = dynamic_cast<TSatisRow*>(row)) {
                QString text = s->StokAdi() + " " + s->Miktar().toString() + "x" + s->Fiyat().toString() + "="
                    + s->Tutar().display(2);
                if (s->IsIkram())
                    text += " İKRAM " + s->IkramNedeni();
                if (s->IsIptal())
                    text += " İPTAL " + s->IptalNedeni();
                out << text;
            } else if (auto* i = dynamic_cast<TIndirimRow*>(row)) {
                out << "IND" + i->IndirimTipi() + " " + i->Tutar().display(2);
            } else if (dynamic_cast<TArttirimRow*>(row)) {
                out << "ART " + row->Tutar().display(2);
            } else if (dynamic_cast<TAraToplamRow*>(row)) {
                out << "ARA " + row->Tutar().display(2);
            } else if (auto* o = dynamic_cast<TOzellikRow*>(row)) {
                out << "OZ " + o->Aciklama() + " " + o->Tutar().display(2);
            } else if (dynamic_cast<TOdemeRow*>(row)) {
                out << "ODEME " + row->Tutar().display(2);
            }
        }
        return out.join(u'|');
    }
    QString promotions() const
    {
        QStringList out;
        const TPromosyonList& list = ScreenFis()->PromosyonList();
        for (int i = 0; i < list.Count(); ++i)
            out << list[i]->PromosyonTipi() + " " + list[i]->IndTutar().display(2) + " " + list[i]->Aciklama();
        return out.join(u'|');
    }
    // Every message pair shown since the last call, as given to the pole display.
    QStringList shown()
    {
        const QStringList pairs = services.callsOf("GostergeYaz ");
        QStringList out;
        for (qsizetype i = seenPairs; i < pairs.size(); ++i)
            out << pairs[i].mid(QStringLiteral("GostergeYaz ").size());
        seenPairs = pairs.size();
        return out;
    }
    QString lines() const { return ScreenText(*form, "lblMesaj1") + "|" + ScreenText(*form, "lblMesaj2"); }
    // Clicks a pop-up key of the list item and answers the value dialog it opens: checks the
    // caption, keeps the value the dialog starts with, then confirms the value typed (nullptr:
    // İPTAL). False when no value dialog came.
    bool answerValue(int item, const char* keyName, const char* caption, const char* value, Currency* start = nullptr)
    {
        choose(item);
        return WhileModal([this, keyName] { key(keyName)->click(); },
                          [caption, value, start](QWidget* modal) {
                              auto* dialog = qobject_cast<TfrmFiyatDegisiklik*>(modal);
                              ASSERT_NE(dialog, nullptr);
                              EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(caption));
                              if (start)
                                  *start = dialog->edtFiyat->Value();
                              if (!value) {
                                  dialog->btnClose->click();
                                  return;
                              }
                              dialog->edtFiyat->SetValue(M(value));
                              dialog->btnNakit->click();
                          });
    }

    // The item promotion of the tea (PLU 101): 1,00 off each piece from three pieces on.
    void itemPromotionFromThreePieces()
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(
            "DELETE FROM TBL_POS_PROMOSYON_DETAY; DELETE FROM TBL_POS_PROMOSYON_MAIN; "
            "INSERT INTO TBL_POS_PROMOSYON_MAIN (ID, TUR, BELGEKODU, ACIKLAMA) VALUES (50, 'URUN', 'P50', 'ÜÇÜNCÜ'); "
            "INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, ARATOPLAM, MIKTAR, INDIRIMYUZDE, INDIRIMTUTAR) "
            "VALUES (50, 'STK0101', 0, 3, 0, 1)");
        q.execSQL();
    }
    // A tea line of the quantity given, on the receipt.
    TSatisRow* sellTea(const char* miktar, int id = 0)
    {
        TSatisRow* line = Satis("Çay", miktar, "10", 10, 101);
        line->SetBarkod("101");
        line->SetID(id);
        ScreenFis()->AddRow(line);
        return line;
    }

    KeypadStandIn keypad;
    TillLineEdits edits {keypad, services, services};
    qsizetype seenPairs = 0;
};

// Worked cases -------------------------------------------------------------------------------------

using CaseNames::PrintTo;  // prints a case by its name

struct WorkedCase {
    const char* name;
    std::vector<Satir> lines;
    const char* script;
    const char* toplam;
    const char* rows;
    const char* promotions;
};

class WorkedCaseTest : public LineEditsTest, public ::testing::WithParamInterface<WorkedCase> { };

TEST_P(WorkedCaseTest, EachFigureIsExact)
{
    const WorkedCase& c = GetParam();
    showSelling(c.lines);
    run(QString::fromUtf8(c.script));
    EXPECT_EQ(ToplamTutar(*form), QString::fromUtf8(c.toplam));
    EXPECT_EQ(ScreenFis()->AraToplam().display(2), QString::fromUtf8(c.toplam));
    EXPECT_EQ(rows(), QString::fromUtf8(c.rows));
    EXPECT_EQ(promotions(), QString::fromUtf8(c.promotions));
}

INSTANTIATE_TEST_SUITE_P(
    LineEdits, WorkedCaseTest,
    ::testing::Values(
        WorkedCase {"PercentOnALine",
                    {{"A", "1", "12,35"}},
                    "t:10 k:btnIndYuzde",
                    "11,11",
                    "A 1x12,35=12,35|IND02 -1,24",
                    "02 1,24 MANUEL İNDİRİM 1,24"},
        WorkedCase {"APercentLineDiscountAndItsPromotionFollowTheQuantity",
                    {{"A", "1", "12,35"}},
                    "t:10 k:btnIndYuzde c:0 k:btnTekrar",
                    "22,23",
                    "A 2x12,35=24,70|IND02 -2,47",
                    "02 2,47 MANUEL İNDİRİM 2,47"},
        WorkedCase {"AnAmountLineDiscountAndItsPromotionFollowTheQuantity",
                    {{"A", "3", "10"}},
                    "t:25 k:btnIndTutar c:0 k:btnAzalt",
                    "3,33",
                    "A 2x10=20,00|IND04 -16,67",
                    "04 -16,67 MANUEL İNDİRİM 16,67"},
        WorkedCase {"APercentLineSurchargeFollowsTheQuantity",
                    {{"A", "1", "10"}},
                    "t:10 k:btnArttirimYuzde =11,00 c:0 k:btnTekrar",
                    "22,00",
                    "A 2x10=20,00|ART 2,00",
                    ""},
        WorkedCase {"APercentLineSurchargeFollowsThePortion",
                    {{"A", "1", "10"}},
                    "t:10 k:btnArttirimYuzde c:0 k:btnPorsiyonArttir",
                    "13,75",
                    "A 1x10=12,50|ART 1,25",
                    ""},
        WorkedCase {"PercentLeavesWholeKurus",
                    {{"A", "1", "11,25"}},
                    "t:10 k:btnIndYuzde",
                    "10,12",
                    "A 1x11,25=11,25|IND02 -1,13",
                    "02 1,13 MANUEL İNDİRİM 1,13"},
        WorkedCase {"AmountOnALine",
                    {{"A", "2", "7,5"}},
                    "t:2 k:btnIndTutar",
                    "13,00",
                    "A 2x7,5=15,00|IND04 -2,00",
                    "04 -2,00 MANUEL İNDİRİM 2,00"},
        WorkedCase {"CustomerDiscountRoundedDownAndSubtotalledAgain",
                    {{"A", "1", "123,45"}},
                    "cari:C0005 k:btnAraToplam =111,10 k:btnYuvarlama t:110 enter =110,00 k:btnAraToplam",
                    "110,00",
                    "A 1x123,45=123,45|ARA 123,45|IND -13,45",
                    "97 -1,10 YUVARLAMA 1,10|77 12,35 MUSTERI INDIRIMI"},
        WorkedCase {"RoundDownKeepsTheSubtotalDiscount",
                    {{"A", "1", "123,45"}},
                    "k:btnAraToplam t:10 k:btnIndYuzde =111,10 k:btnYuvarlama t:110 enter",
                    "110,00",
                    "A 1x123,45=123,45|ARA 123,45|IND -12,35|IND97 -1,10",
                    "06 12,35 MANUEL İNDİRİM 12,35|97 -1,10 YUVARLAMA 1,10"},
        WorkedCase {"VoidTakesTheLinesSurchargeWithIt",
                    {{"A", "1", "10"}},
                    "t:2 k:btnArttirimTutar =12,00 c:0 k:btnSatirIptal",
                    "0,00",
                    "",
                    ""},
        WorkedCase {"VoidTakesTheLinesDiscountAndPromotion",
                    {{"B", "1", "4"}, {"A", "3", "10"}},
                    "t:10 k:btnIndYuzde =31,00 c:1 k:btnSatirIptal",
                    "4,00",
                    "B 1x4=4,00",
                    ""},
        WorkedCase {"ComplimentaryAfterASubtotalMarksTheChosenLine",
                    {{"A", "1", "5"}},
                    "k:btnAraToplam s:B:7 s:C:9 c:2 k:btnIkram k:btnAciklamaOk",
                    "14,00",
                    "A 1x5=5,00|B 1x7=0,00 İKRAM Müdür İkramı|C 1x9=9,00",
                    ""},
        WorkedCase {"SubtotalTwiceLeavesOneSubtotal",
                    {{"A", "1", "10"}},
                    "k:btnAraToplam k:btnAraToplam",
                    "10,00",
                    "A 1x10=10,00|ARA 10,00",
                    ""},
        WorkedCase {"ZeroWithTheDecimalCommaRemovesTheReceiptDiscount",
                    {{"A", "1", "10"}},
                    "k:btnAraToplam t:10 k:btnIndYuzde =9,00 t:0,00 k:btnIndYuzde",
                    "10,00",
                    "A 1x10=10,00",
                    ""},
        WorkedCase {"CancellingALineDiscountRestoresTheLine",
                    {{"A", "1", "10"}},
                    "t:2 k:btnIndTutar =8,00 c:1 k:btnIndirimIptal",
                    "10,00",
                    "A 1x10=10,00",
                    ""},
        WorkedCase {"QuantityKeysStepByOne",
                    {{"A", "2", "1,25"}},
                    "c:0 k:btnTekrar c:0 k:btnTekrar c:0 k:btnAzalt",
                    "3,75",
                    "A 3x1,25=3,75",
                    ""},
        WorkedCase {
            "QuantityPlusUpToTheLimit", {{"A", "998,5", "1"}}, "c:0 k:btnTekrar", "999,50", "A 999,5x1=999,50", ""},
        WorkedCase {
            "PortionKeysStepByAQuarter", {{"A", "1", "10"}}, "c:0 k:btnPorsiyonArttir", "12,50", "A 1x10=12,50", ""}),
    [](const ::testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

// Refusals ---------------------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::vector<Satir> lines;
    const char* setup;
    const char* action;
    const char* pair;  // the refusal's message pair; empty when it shows the alert window
    const char* alert;
};

class RefusalTest : public LineEditsTest, public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(RefusalTest, ShowsItsPairAndLeavesTheReceiptAsItWas)
{
    const RefusalCase& c = GetParam();
    showSelling(c.lines);
    run(QString::fromUtf8(c.setup));
    const QString before = rows();
    const QString toplam = ToplamTutar(*form);
    shown();

    run(QString::fromUtf8(c.action));

    if (*c.pair) {
        EXPECT_TRUE(shown().contains(QString::fromUtf8(c.pair))) << c.pair;
    }
    if (*c.alert) {
        EXPECT_TRUE(ScreenControl(*form, "AdvErrorWindow")->isVisible());
        EXPECT_EQ(ScreenText(*form, "lblErrorAlert"), QString::fromUtf8(c.alert));
    }
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(ToplamTutar(*form), toplam);
    EXPECT_TRUE(edits.YuvarlamaTutari().isZero());
}

INSTANTIATE_TEST_SUITE_P(
    LineEdits, RefusalTest,
    ::testing::Values(
        RefusalCase {"PercentWithDecimals",
                     {{"A", "1", "15"}},
                     "",
                     "t:12,5 k:btnIndYuzde",
                     " YÜZDESEL İNDİRİMDE |!ONDALIK  GİRİLEMEZ!",
                     ""},
        RefusalCase {"PercentOver100",
                     {{"A", "1", "15"}},
                     "",
                     "t:101 k:btnIndYuzde",
                     "!  İNDİRİM  ORANI  !|100'DEN FAZLA OLAMAZ",
                     ""},
        RefusalCase {"AmountOverTheLine",
                     {{"A", "1", "15"}},
                     "",
                     "t:20 k:btnIndTutar",
                     "!  İNDİRİM  TUTARI !|TUTARDN FAZLA OLAMAZ",
                     ""},
        RefusalCase {"SurchargePercentWithDecimals",
                     {{"A", "1", "15"}},
                     "",
                     "t:1,5 k:btnArttirimYuzde",
                     " YÜZDESEL ARTTIRIMDA|!ONDALIK  GİRİLEMEZ!",
                     ""},
        RefusalCase {"SurchargePercentOver100",
                     {{"A", "1", "15"}},
                     "",
                     "t:150 k:btnArttirimYuzde",
                     "! ARTTIRIM  ORANI  !|100'DEN FAZLA OLAMAZ",
                     ""},
        RefusalCase {"SurchargeAmountOverTheLine",
                     {{"A", "1", "15"}},
                     "",
                     "t:16 k:btnArttirimTutar",
                     "!  ARTIRIM  TUTARI !|TUTARDN FAZLA OLAMAZ",
                     ""},
        RefusalCase {
            "NoValueTyped", {{"A", "1", "15"}}, "", "k:btnIndYuzde", "ÖNCELİK  YÜZDE/TUTAR|!   GİRMELİSİNİZ   !", ""},
        RefusalCase {"SecondSubtotalDiscount",
                     {{"A", "1", "15"}},
                     "k:btnAraToplam t:5 k:btnArttirimYuzde k:btnAraToplam",
                     "t:5 k:btnIndYuzde",
                     " İNDİRİM / ARTTIRIM |BİRDEN FAZLA  OLAMAZ",
                     ""},
        RefusalCase {"RoundDownToZero",
                     {{"A", "1", "15"}},
                     "k:btnYuvarlama",
                     "t:0 enter",
                     "!  TUTAR SIFIRDAN  !|! BÜYÜK  OLMALIDIR !",
                     ""},
        RefusalCase {"RoundDownNotBelowTheTotal",
                     {{"A", "1", "15"}},
                     "k:btnYuvarlama",
                     "t:15 enter",
                     "TUTAR FİŞ TUTARINDAN|! KÜÇÜK  OLMALIDIR !",
                     ""},
        RefusalCase {"RoundDownNotBelowTheCustomerDiscountedTotal",
                     {{"A", "1", "100"}},
                     "cari:C0005 k:btnAraToplam k:btnYuvarlama",
                     "t:98 enter",
                     "TUTAR FİŞ TUTARINDAN|! KÜÇÜK  OLMALIDIR !",
                     ""},
        RefusalCase {"RoundDownBeyondTheLimit",
                     {{"A", "1", "15"}},
                     "k:btnYuvarlama",
                     "t:9,99 enter",
                     "  AZAMİ  YUVARLAMA  |  TUTARI AŞILAMAZ!  ",
                     ""},
        RefusalCase {"QuantityAbove999",
                     {{"A", "999", "1"}},
                     "",
                     "c:0 k:btnTekrar",
                     "!  MİKTAR BİLGİSİ  !|999.99  BÜYÜK OLAMAZ",
                     ""},
        RefusalCase {"VoidWithoutAReason",
                     {{"A", "1", "15", 7}},
                     "c:0 k:btnSatirIptal nonereason",
                     "k:btnAciklamaOk",
                     "LÜTFEN İPTAL  NEDENİ|      SEÇİNİZ!      ",
                     ""},
        RefusalCase {"ComplimentaryWithoutAReason",
                     {{"A", "1", "15"}},
                     "c:0 k:btnIkram nonereason",
                     "k:btnAciklamaOk",
                     "LÜTFEN İKRAM  NEDENİ|      SEÇİNİZ!      ",
                     ""},
        RefusalCase {"OnlineOrderQuantity",
                     {{"A", "1", "15"}},
                     "siparis",
                     "c:0 k:btnTekrar",
                     " SIPARIS BELGESINDE |DEGISIKLIK YAPILAMAZ",
                     ""},
        RefusalCase {"OnlineOrderVoid",
                     {{"A", "1", "15"}},
                     "siparis",
                     "c:0 k:btnSatirIptal",
                     " SIPARIS BELGESINDE |DEGISIKLIK YAPILAMAZ",
                     ""},
        RefusalCase {"PaidReceiptVoidOfANewLine",
                     {{"A", "1", "15"}},
                     "odeme",
                     "c:0 k:btnSatirIptal",
                     "",
                     "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN İPTAL EDİLEMEZ."},
        RefusalCase {"PaidReceiptComplimentary",
                     {{"A", "1", "15"}},
                     "odeme",
                     "c:0 k:btnIkram",
                     "",
                     "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA İKRAM GİRİLEMEZ."},
        RefusalCase {"PaidReceiptQuantity",
                     {{"A", "1", "15"}},
                     "odeme",
                     "c:0 k:btnAzalt",
                     "",
                     "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN DEĞİŞTİRİLEMEZ."},
        RefusalCase {"PaidReceiptPrice",
                     {{"A", "1", "15"}},
                     "odeme",
                     "c:0 k:btnFiyatDegistir",
                     "",
                     "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA DÜZENLEME YAPILAMAZ."},
        RefusalCase {"OnlineOrderAmount",
                     {{"A", "1", "15"}},
                     "siparis",
                     "c:0 k:btnTutarDegistir",
                     " SIPARIS BELGESINDE |DEGISIKLIK YAPILAMAZ",
                     ""},
        RefusalCase {"PaidReceiptAmount",
                     {{"A", "1", "15"}},
                     "odeme",
                     "c:0 k:btnTutarDegistir",
                     "",
                     "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA DÜZENLEME YAPILAMAZ."},
        RefusalCase {"PaidReceiptQuantityChange",
                     {{"A", "1", "15"}},
                     "odeme",
                     "c:0 k:btnMiktarDegistir",
                     "",
                     "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA MİKTAR DEĞİŞTİRİLEMEZ."},
        RefusalCase {"NoStockLeft",
                     {{"A", "1", "15"}},
                     "nostock",
                     "c:0 k:btnTekrar",
                     "ELİNZDE ÜRÜN KALMADI|  SATIŞ  YAPILAMAZ  ",
                     ""}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Before a subtotal the customer's discount is not yet on the receipt: the rounding's subtotal
// brings it in, and a target that is then not below the total is refused as such, the total
// now shown, nothing rounded.
TEST_F(LineEditsTest, RoundDownIsRefusedWhenTheCustomersDiscountTakesTheTotalBelowIt)
{
    showSelling({{"A", "1", "100"}});
    run("cari:C0005 k:btnYuvarlama");
    shown();

    run("t:98 enter");

    const QStringList pairs = shown();
    EXPECT_TRUE(pairs.contains("TUTAR FİŞ TUTARINDAN|! KÜÇÜK  OLMALIDIR !")) << pairs.join(", ").toStdString();
    EXPECT_EQ(rows(), "A 1x100=100,00|ARA 100,00|IND -10,00") << "no rounding row";
    EXPECT_EQ(ToplamTutar(*form), "90,00");
    EXPECT_TRUE(edits.YuvarlamaTutari().isZero());
}

// With a table bill on the screen the payment refusal tells the cashier where to change the
// line instead.
struct BillRefusalCase {
    const char* name;
    const char* key;
    const char* alert;
};

class PaidBillRefusalTest : public LineEditsTest, public ::testing::WithParamInterface<BillRefusalCase> { };

TEST_P(PaidBillRefusalTest, PointsToTheBill)
{
    const BillRefusalCase& c = GetParam();
    SettingsCheck(showSelling({{"A", "3", "15", 7}}), "chkMiktarDegistirilebilsin")->setChecked(true);
    SettingsCheck(*form, "chkAdisyonMiktar")->setChecked(false);
    run("adisyon odeme");
    const QString before = rows();
    form->Session().Barkod = QStringLiteral("12");
    choose(0);

    key(c.key)->click();

    EXPECT_TRUE(ScreenControl(*form, "AdvErrorWindow")->isVisible());
    EXPECT_EQ(ScreenText(*form, "lblErrorAlert"), QString::fromUtf8(c.alert));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(form->Session().Barkod.isEmpty());
    EXPECT_EQ(lines(), QStringLiteral("*** SATIŞ İŞLEMİ ***").leftJustified(20) + "|" + QString(20, u' '));
}

INSTANTIATE_TEST_SUITE_P(
    LineEdits, PaidBillRefusalTest,
    ::testing::Values(
        BillRefusalCase {"Void", "btnSatirIptal",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN İPTAL EDİLEMEZ.\n\nÜRÜNÜ ADİSYONDAN DÜZELTİNİZ"},
        BillRefusalCase {"Complimentary", "btnIkram",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA İKRAM GİRİLEMEZ.\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ"},
        BillRefusalCase {"QuantityMinus", "btnAzalt",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN DEĞİŞTİRİLEMEZ.\n\nÜRÜNÜ ADİSYONDAN DÜZELTİNİZ"},
        BillRefusalCase {"PortionPlus", "btnPorsiyonArttir",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN DEĞİŞTİRİLEMEZ.\n\nÜRÜNÜ ADİSYONDAN DÜZELTİNİZ"},
        BillRefusalCase {"Price", "btnFiyatDegistir",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA DÜZENLEME YAPILAMAZ.\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ"},
        BillRefusalCase {"Amount", "btnTutarDegistir",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA DÜZENLEME YAPILAMAZ.\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ"},
        BillRefusalCase {"QuantityChange", "btnMiktarDegistir",
                         "ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA MİKTAR DEĞİŞTİRİLEMEZ.\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ"}),
    [](const ::testing::TestParamInfo<BillRefusalCase>& info) { return std::string(info.param.name); });

TEST_F(LineEditsTest, ARefusedAmountChangeLeavesTheCollectionPaymentAndCustomerModes)
{
    for (const char* refusal : {"siparis", "odeme"}) {
        showSelling({{"A", "1", "15"}});
        run(QString::fromUtf8(refusal));
        for (TKeypadMode mode : {TKeypadMode::IsTahsilat, TKeypadMode::IsOdeme, TKeypadMode::IsMusteriGor})
            keypad.modes[mode] = 1;
        form->Session().Barkod = QStringLiteral("12");
        choose(0);

        key("btnTutarDegistir")->click();

        for (TKeypadMode mode : {TKeypadMode::IsTahsilat, TKeypadMode::IsOdeme, TKeypadMode::IsMusteriGor})
            EXPECT_EQ(keypad.Mode(mode), 0) << refusal;
        EXPECT_TRUE(form->Session().Barkod.isEmpty()) << refusal;
        EXPECT_EQ(lines(), QStringLiteral("*** SATIŞ İŞLEMİ ***").leftJustified(20) + "|" + QString(20, u' '))
            << refusal;
        ScreenForm()->Session().PlatformSiparisID.clear();
    }
}

TEST_F(LineEditsTest, RoundDownKeyRefusalsResetTheBufferAndQuantity)
{
    const struct {
        const char* limit;
        std::vector<Satir> lines;
        const char* pair;
    } cases[] = {
        {"", {{"A", "1", "15"}}, "  AZAMİ  YUVARLAMA  |TUTARI BELİRTİLMEMİŞ"},
        {"0", {{"A", "1", "15"}}, "  AZAMİ  YUVARLAMA  |TUTARI BELİRTİLMEMİŞ"},
        {"5", {}, " BELGE TUTARI SIFIR |YUVARLAMA  YAPILAMAZ"},
    };
    for (const auto& c : cases) {
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MAXYUVARLAMATUTARI", c.limit);
        showSelling(c.lines);
        form->Session().Barkod = QStringLiteral("12");
        form->Session().Miktar = Currency(3);
        shown();

        key("btnYuvarlama")->click();

        EXPECT_TRUE(shown().contains(QString::fromUtf8(c.pair))) << c.pair;
        EXPECT_TRUE(form->Session().Barkod.isEmpty());
        EXPECT_EQ(form->Session().Miktar, Currency(1));
        EXPECT_EQ(keypad.Mode(TKeypadMode::IsYuvarlama), 0) << "the round-down mode stays off";
    }
}

TEST_F(LineEditsTest, ARefusedRoundDownAmountLeavesTheNextEnterToTheAmount)
{
    showSelling({{"A", "1", "15"}});
    run("k:btnYuvarlama t:9,99 enter");
    EXPECT_TRUE(edits.YuvarlamaTutari().isZero());
    EXPECT_EQ(keypad.Mode(TKeypadMode::IsYuvarlama), 1);

    run("sil t:10 enter");

    EXPECT_EQ(edits.YuvarlamaTutari(), Currency(10));
    EXPECT_EQ(ToplamTutar(*form), "10,00");
    EXPECT_EQ(keypad.Mode(TKeypadMode::IsYuvarlama), 0);
    EXPECT_EQ(lines(), QStringLiteral("*** SATIŞ İŞLEMİ ***").leftJustified(20) + "|" + QString(20, u' '));
}

// A return gives its lines back to the stock: with nothing left today, its quantity still goes up.
TEST_F(LineEditsTest, OnAReturnNoStockLeftDoesNotStopTheQuantityGoingUp)
{
    showSelling({{"A", "1", "15"}});
    ScreenFis()->SetBelgeTipi(2);

    run("nostock c:0 k:btnTekrar =30,00");

    EXPECT_EQ(ScreenFis()->SatisRows()[0]->Miktar(), Currency(2));
}

TEST_F(LineEditsTest, VoidOfANewLineShowsItsMessagePairAndTakesItsOptionsOut)
{
    showSelling();
    TSatisRow* line = sell({"Mercimek Çorbası Büyük", "3", "10"});
    auto* ozellik = new TOzellikRow(line, 1, "Limon", 1, 3, false);
    line->AddOzellik(ozellik);
    ScreenFis()->AddRow(ozellik);
    run("=33,00 c:0");
    shown();

    key("btnSatirIptal")->click();

    EXPECT_EQ(rows(), "");
    EXPECT_EQ(ToplamTutar(*form), "0,00");
    EXPECT_EQ(shown().last(), "Mercimek Çorbası IPT|-3 ADET       -30,00");
    EXPECT_FALSE(form->LinePopup().Popup()->isVisible());
    EXPECT_EQ(services.callsOf("SavePosBekletmeDetay").size(), 1) << "the back office's copy follows the void";
}

TEST_F(LineEditsTest, VoidingPartOfAStoredLineSplitsIt)
{
    showSelling({{"A", "3", "5", 12}});
    choose(0);
    const bool asked = WhileModal([this] { key("btnSatirIptal")->click(); },
                                  [](QWidget* modal) {
                                      auto* dialog = qobject_cast<TfrmIkramIptalMiktar*>(modal);
                                      ASSERT_NE(dialog, nullptr);
                                      EXPECT_EQ(dialog->windowTitle(), "İptal Miktarını Belirtiniz");
                                      dialog->edtMiktar->setValue(1);
                                      dialog->btnOk->click();
                                  });
    ASSERT_TRUE(asked);
    ASSERT_TRUE(form->LinePopup().AciklamaPanel()->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("lblAciklama")->text(), "A");
    form->findChild<QLineEdit*>("edtAciklama")->setText("  Soğudu ");

    key("btnAciklamaOk")->click();

    EXPECT_EQ(rows(), "A 2x5=10,00|A 1x5=5,00 İPTAL Soğudu");
    EXPECT_EQ(ToplamTutar(*form), "10,00");
    EXPECT_EQ(ScreenFis()->Rows()[1]->Receipt(), ScreenFis());
    EXPECT_EQ(static_cast<TSatisRow*>(ScreenFis()->Rows()[1])->ID(), 0);
    EXPECT_FALSE(form->LinePopup().AciklamaPanel()->isVisible());
    EXPECT_EQ(lines(), QStringLiteral("A                IPT|-1 ADET        -5,00"));
}

TEST_F(LineEditsTest, ADoubleTouchOnTheReasonBringsTheScreenKeyboardUpAfresh)
{
    const struct {
        const char* name;
        const char* touched;
        bool running;
        const char* ekranKlavyesi;
        size_t killed;
        size_t started;
    } cases[] = {
        {"FreeTextWithTheKeyboardUp", "edtAciklama", true, "0", 1, 1},
        {"ListWithoutAKeyboard", "lstAciklama", false, "0", 0, 1},
        {"KeyboardTurnedOffInTheSettings", "edtAciklama", true, "1", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESIPROGRAMI", "/usr/bin/onboard --layout Compact");
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESI", c.ekranKlavyesi);
        showSelling({{"A", "1", "5", 12}});
        choose(0);
        key("btnSatirIptal")->click();
        ASSERT_TRUE(form->LinePopup().AciklamaPanel()->isVisible());
        shell->calls.clear();
        shell->running = c.running ? QStringList {"onboard"} : QStringList {};

        auto* touched = form->findChild<QAbstractScrollArea*>(c.touched);
        QWidget* target = touched ? touched->viewport() : form->findChild<QWidget*>(c.touched);
        ASSERT_NE(target, nullptr);
        QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(10, 5));

        EXPECT_EQ(shell->ofKind(ShellCall::Kind::KillProcess).size(), c.killed);
        const auto started = shell->ofKind(ShellCall::Kind::StartProgram);
        ASSERT_EQ(started.size(), c.started);
        if (c.started) {
            EXPECT_EQ(started[0].program, "/usr/bin/onboard");
        }
        EXPECT_TRUE(form->findChild<QLineEdit*>("edtAciklama")->hasFocus()) << "the typing goes into the reason";
        EXPECT_TRUE(form->LinePopup().AciklamaPanel()->isVisible());
    }
}

TEST_F(LineEditsTest, ComplimentaryPartOfAPortionPricedLineKeepsThePortionRule)
{
    showSelling();
    TSatisRow* line = sell({"Yarım", "3", "6"});
    line->SetPorsiyonFiyati(Currency(6));
    line->SetPorsiyon(M("0,5"));
    form->RefreshList();
    ASSERT_EQ(ToplamTutar(*form), "18,00");
    choose(0);

    ASSERT_TRUE(WhileModal([this] { key("btnIkram")->click(); },
                           [](QWidget* modal) {
                               auto* dialog = qobject_cast<TfrmIkramIptalMiktar*>(modal);
                               ASSERT_NE(dialog, nullptr);
                               EXPECT_EQ(dialog->windowTitle(), "İkram Miktarını Belirtiniz");
                               dialog->edtMiktar->setValue(1);
                               dialog->btnOk->click();
                           }));
    key("btnAciklamaOk")->click();

    EXPECT_EQ(rows(), "Yarım 2x6=12,00|Yarım 1x6=0,00 İKRAM Müdür İkramı");
    EXPECT_EQ(ToplamTutar(*form), "12,00");
}

TEST_F(LineEditsTest, ComplimentaryCancelTakesTheMarkOffEverySelectedLine)
{
    showSelling({{"A", "1", "5"}, {"B", "1", "6"}, {"C", "1", "7"}, {"D", "1", "8"}});
    for (int i : {0, 1, 2}) {
        auto* line = static_cast<TSatisRow*>(ScreenFis()->Rows()[i]);
        line->SetIsIkram(true);
        line->SetIkramNedeni(QStringLiteral("Doğum Günü"));
    }
    run("k:btnAraToplam =8,00");
    services.calls.clear();
    QTableView* list = ScreenControl<QTableView>(*form, "lstSatis");
    const auto click = [list](int row, Qt::KeyboardModifiers modifiers) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
    };

    click(0, Qt::NoModifier);
    click(3, Qt::ControlModifier);
    EXPECT_EQ(form->findChild<QPushButton*>("btnIkram")->text(), "İKRAM") << "D is not complimentary";
    click(2, Qt::ControlModifier);
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 3);
    ASSERT_TRUE(form->LinePopup().Popup()->isVisible());
    ASSERT_EQ(form->LinePopup().PopupSatisRow(), ScreenFis()->Rows()[2]) << "the pop-up serves the line clicked last";
    ASSERT_EQ(form->findChild<QPushButton*>("btnIkram")->text(), "İKRAM İPTAL");

    key("btnIkram")->click();

    EXPECT_EQ(rows(), "A 1x5=5,00|B 1x6=0,00 İKRAM Doğum Günü|C 1x7=7,00|D 1x8=8,00")
        << "the lines chosen lose their mark, the one left out keeps it";
    EXPECT_EQ(ToplamTutar(*form), "20,00");
    EXPECT_FALSE(form->LinePopup().Popup()->isVisible());
    EXPECT_EQ(services.callsOf("SavePosBekletmeDetay").size(), 1) << "the back office's copy follows";
}

// A cashier without the permission asks a supervisor: the supervisor's password lets the edit
// go on, closing the prompt leaves the receipt as it was.
struct SupervisorCase {
    const char* name;
    const char* key;
    const char* code;
    const char* value;  // answer of the value dialog that follows the prompt; nullptr: none
    const char* after;  // what the cashier does next once allowed
    const char* rows;  // the receipt once allowed
    bool popupAfterCancel;
};

class SupervisorTest : public LineEditsTest, public ::testing::WithParamInterface<SupervisorCase> { };

TEST_P(SupervisorTest, ThePasswordLetsTheEditGoOnAndClosingLeavesAll)
{
    const SupervisorCase& c = GetParam();
    AktifKasiyer = TKasiyer {"4", "4444", "4", "Stajyer", "Z", false};
    SettingsCheck(showSelling({{"A", "1", "15", 7}}), "chkMiktarDegistirilebilsin")->setChecked(true);
    SettingsCheck(*form, "chkAdisyonMiktar")->setChecked(false);
    const QString before = rows();
    const auto prompt = [&c](bool Allow) {
        return [&c, Allow](QWidget* modal) {
            auto* supervisor = qobject_cast<TfrmKasiyerYetki*>(modal);
            ASSERT_NE(supervisor, nullptr);
            EXPECT_EQ(supervisor->edtYetkiKodu->text(), c.code);
            if (!Allow) {
                supervisor->btnKapat->click();
                return;
            }
            supervisor->edtPassword->setFocus();
            QTest::keyClicks(supervisor->edtPassword, QStringLiteral("2222"));
            QTest::keyClick(supervisor->edtPassword, Qt::Key_Return);
        };
    };
    const auto value = [&c](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmFiyatDegisiklik*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->edtFiyat->SetValue(M(c.value));
        dialog->btnNakit->click();
    };

    choose(0);
    ASSERT_TRUE(AnswerModals([&] { key(c.key)->click(); }, {prompt(false)}));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(form->LinePopup().Popup()->isVisible(), c.popupAfterCancel);
    EXPECT_FALSE(form->LinePopup().AciklamaPanel()->isVisible());

    choose(0);
    std::vector<std::function<void(QWidget*)>> answers {prompt(true)};
    if (c.value)
        answers.push_back(value);
    ASSERT_TRUE(AnswerModals([&] { key(c.key)->click(); }, answers));
    run(QString::fromUtf8(c.after));
    EXPECT_EQ(rows(), QString::fromUtf8(c.rows));
}

INSTANTIATE_TEST_SUITE_P(
    LineEdits, SupervisorTest,
    ::testing::Values(SupervisorCase {"Void", "btnSatirIptal", "URNIPT", nullptr, "k:btnAciklamaOk",
                                      "A 1x15=15,00 İPTAL Yanlış Sipariş", true},
                      SupervisorCase {"Complimentary", "btnIkram", "UIKRAM", nullptr, "k:btnAciklamaOk",
                                      "A 1x15=0,00 İKRAM Müdür İkramı", true},
                      SupervisorCase {"QuantityPlus", "btnTekrar", "MIKART", nullptr, "", "A 2x15=30,00", true},
                      SupervisorCase {"PortionPlus", "btnPorsiyonArttir", "MIKART", nullptr, "", "A 1x15=18,75", true},
                      SupervisorCase {"Price", "btnFiyatDegistir", "FYTSAT", "20", "", "A 1x20=20,00", false},
                      SupervisorCase {"Amount", "btnTutarDegistir", "TTRSAT", "12", "", "A 1x12=12,00", false},
                      SupervisorCase {"QuantityChange", "btnMiktarDegistir", "MIKART", "3", "", "A 3x15=45,00", false}),
    [](const ::testing::TestParamInfo<SupervisorCase>& info) { return std::string(info.param.name); });

TEST_F(LineEditsTest, PriceChangeRecomputesThePercentDiscountAndIsBounded)
{
    showSelling({{"A", "1", "10"}});
    run("t:10 k:btnIndYuzde =9,00");
    const auto priceTo = [this](const char* fiyat) {
        choose(0);
        return WhileModal([this] { key("btnFiyatDegistir")->click(); },
                          [fiyat](QWidget* modal) {
                              auto* dialog = qobject_cast<TfrmFiyatDegisiklik*>(modal);
                              ASSERT_NE(dialog, nullptr);
                              EXPECT_EQ(dialog->windowTitle(), "Fiyat Değiştirme");
                              dialog->edtFiyat->SetValue(M(fiyat));
                              dialog->btnNakit->click();
                          });
    };

    ASSERT_TRUE(priceTo("10000000"));
    EXPECT_TRUE(shown().contains("  FİYAT ÇOK  BÜYÜK  |"));
    EXPECT_EQ(rows(), "A 1x10=10,00|IND02 -1,00");

    ASSERT_TRUE(priceTo("20,05"));
    EXPECT_EQ(rows(), "A 1x20,05=20,05|IND02 -2,01");
    EXPECT_EQ(ToplamTutar(*form), "18,04");
}

TEST_F(LineEditsTest, QuantityChangeRoundsToKurusAndIsBounded)
{
    showSelling({{"A", "1", "1,25"}});
    const auto quantityTo = [this](const char* miktar) {
        choose(0);
        return WhileModal([this] { key("btnMiktarDegistir")->click(); },
                          [miktar](QWidget* modal) {
                              auto* dialog = qobject_cast<TfrmFiyatDegisiklik*>(modal);
                              ASSERT_NE(dialog, nullptr);
                              EXPECT_EQ(dialog->windowTitle(), "Miktar Değiştirme");
                              dialog->edtFiyat->SetValue(M(miktar));
                              dialog->btnNakit->click();
                          });
    };
    SettingsCheck(*form, "chkMiktarDegistirilebilsin")->setChecked(true);

    ASSERT_TRUE(quantityTo("0"));
    EXPECT_TRUE(shown().contains("   MİKTAR BİLGİSİ   |    SIFIR OLAMAZ    "));
    ASSERT_TRUE(quantityTo("1000"));
    EXPECT_TRUE(shown().contains("!  MİKTAR BİLGİSİ  !|999.99  BÜYÜK OLAMAZ"));
    EXPECT_EQ(rows(), "A 1x1,25=1,25");

    ASSERT_TRUE(quantityTo("0,5"));
    EXPECT_EQ(rows(), "A 0,5x1,25=0,63") << "0,625 to kuruş, half away from zero";
}

// A quantity or option change is a change of the lines like any other: the discount given on the
// subtotal, an amount worked out on the lines as they were, goes with its promotion, and the
// cashier takes the subtotal again. Kept, 8,00 off a subtotal of 10,00 came off again at the
// next subtotal after the line fell to 5,00, and the receipt stood at -3,00.
TEST_F(LineEditsTest, AQuantityOrOptionChangeEndsTheSubtotalDiscount)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL(
        "INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT) VALUES (901, 1, 1, 'Limon', 1, 2)");
    q.execSQL();
    const struct {
        const char* name;
        bool withOption;
        const char* discount;  // typed before -TL on the subtotal, and the total it leaves
        std::function<void()> change;
        const char* changed;
    } cases[] = {
        {"QuantityChange", false, "8 =2,00",
         [this] { ASSERT_TRUE(answerValue(0, "btnMiktarDegistir", "Miktar Değiştirme", "0,5")); }, "Çay 0,5x10=5,00"},
        {"OptionTakenOff", true, "11 =1,00",
         [this] {
             TSatisRow* line = dynamic_cast<TSatisRow*>(ScreenFis()->Rows()[0]);
             ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
             QListWidget* list = form->LinePopup().OzellikListesi();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
             key("btnOzellikOk")->click();
         },
         "Çay 1x10=10,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSatisRow* line = showTea();
        if (c.withOption) {
            line->AddOzellik(new TOzellikRow(line, 901, "Limon", 2, 2, false));
            ScreenFis()->AddRow(line->Ozellikler().first());
        }
        const QString discount = QString::fromLatin1(c.discount);
        run("k:btnAraToplam t:" + discount.section(u' ', 0, 0) + " k:btnIndTutar " + discount.section(u' ', 1));

        c.change();

        EXPECT_EQ(rows(), c.changed);
        EXPECT_TRUE(promotions().isEmpty()) << promotions().toStdString();
        const QString bare = ScreenFis()->AraToplam().display(2);
        run("k:btnAraToplam");
        EXPECT_EQ(ToplamTutar(*form), bare) << "the next subtotal takes nothing off";
    }
}

// Amount change --------------------------------------------------------------------------------

struct AmountCase {
    const char* name;
    const char* miktar;
    const char* fiyat;
    const char* porsiyon;
    const char* porsiyonFiyati;
    const char* setup;
    const char* tutar;
    const char* rows;
    const char* toplam;
};

class AmountChangeTest : public LineEditsTest, public ::testing::WithParamInterface<AmountCase> { };

TEST_P(AmountChangeTest, TheLineCostsTheAmountAndItsPriceFollows)
{
    const AmountCase& c = GetParam();
    showSelling();
    TSatisRow* line = sell({"A", c.miktar, c.fiyat});
    line->SetPorsiyonFiyati(M(c.porsiyonFiyati));
    line->SetPorsiyon(M(c.porsiyon));
    form->RefreshList();
    run(QString::fromUtf8(c.setup));
    const Currency before = line->Tutar();
    Currency start;

    ASSERT_TRUE(answerValue(0, "btnTutarDegistir", "Tutar Değiştirme", c.tutar, &start));

    EXPECT_EQ(start, before) << "the dialog starts at the line's amount";
    EXPECT_EQ(rows(), QString::fromUtf8(c.rows));
    const TPromosyonList& list = ScreenFis()->PromosyonList();
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_NE(list[i]->SatisRow(), nullptr) << "a receipt-level promotion stayed: " << promotions().toStdString();
    EXPECT_EQ(ToplamTutar(*form), QString::fromUtf8(c.toplam));
    EXPECT_FALSE(form->LinePopup().Popup()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    LineEdits, AmountChangeTest,
    ::testing::Values(
        AmountCase {"SharedOverThePieces", "3", "10", "1", "0", "", "25", "A 3x8,33=25,00", "25,00"},
        AmountCase {"SharedOverPiecesAndPortion", "2", "10", "1,5", "0", "", "20", "A 2x6,67=20,00", "20,00"},
        AmountCase {"APortionPricedLineSharedOverThePieces", "3", "6", "0,5", "6", "", "15", "A 3x5=15,00", "15,00"},
        AmountCase {"RoundedToKurus", "1", "10", "1", "0", "", "12,345", "A 1x12,35=12,35", "12,35"},
        AmountCase {"ThePercentDiscountFollows", "1", "10", "1", "0", "t:10 k:btnIndYuzde", "25",
                    "A 1x25=25,00|IND02 -2,50", "22,50"},
        AmountCase {"TheSubtotalDiscountGoes", "1", "10", "1", "0", "k:btnAraToplam t:10 k:btnIndYuzde", "20",
                    "A 1x20=20,00", "20,00"}),
    [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

TEST_F(LineEditsTest, AnAmountOutOfBoundsOrCancelledLeavesTheLine)
{
    const struct {
        const char* tutar;  // nullptr: İPTAL
        const char* pair;  // nullptr: no message
    } cases[] = {
        {"0", "!  TUTAR SIFIRDAN  !|! BÜYÜK  OLMALIDIR !"},
        {"0,004", "!  TUTAR SIFIRDAN  !|! BÜYÜK  OLMALIDIR !"},
        {"-5", "!  TUTAR SIFIRDAN  !|! BÜYÜK  OLMALIDIR !"},
        {"10000000", "  TUTAR ÇOK  BÜYÜK  |"},
        {nullptr, nullptr},
    };
    showSelling({{"A", "2", "7,5"}});
    run("k:btnAraToplam t:10 k:btnIndYuzde");
    const QString before = rows();
    for (const auto& c : cases) {
        const QString previous = lines();
        shown();

        ASSERT_TRUE(answerValue(0, "btnTutarDegistir", "Tutar Değiştirme", c.tutar));

        const QStringList pairs = shown();
        if (c.pair) {
            EXPECT_TRUE(pairs.contains(QString::fromUtf8(c.pair))) << c.pair;
            EXPECT_EQ(lines(), previous) << "the previous lines come back";
        } else {
            EXPECT_TRUE(pairs.isEmpty());
        }
        EXPECT_EQ(rows(), before) << (c.tutar ? c.tutar : "cancel");
        EXPECT_FALSE(form->LinePopup().Popup()->isVisible());
    }
}

TEST_F(LineEditsTest, AnAmountChangeAsksTheItemPromotionAgainAndWritesTheLiveCopy)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL("DELETE FROM TBL_POS_PROMOSYON_DETAY; DELETE FROM TBL_POS_PROMOSYON_MAIN; "
             "INSERT INTO TBL_POS_PROMOSYON_MAIN (ID, TUR, BELGEKODU, ACIKLAMA) VALUES (50, 'URUN', 'P50', 'ÜÇ'); "
             "INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, ARATOPLAM, MIKTAR, INDIRIMYUZDE, INDIRIMTUTAR) "
             "VALUES (50, 'STK0101', 0, 3, 10, 0)");
    q.execSQL();
    showSelling();
    TSatisRow* line = Satis("Çay", "3", "10", 10, 101);
    ScreenFis()->AddRow(line);
    ScreenFis()->UrunPromosyonKontrol(line);
    form->RefreshList();
    ASSERT_EQ(rows(), "Çay 3x10=30,00|IND11 -3,00");
    services.calls.clear();

    ASSERT_TRUE(answerValue(0, "btnTutarDegistir", "Tutar Değiştirme", "20"));

    EXPECT_EQ(rows(), "Çay 3x6,67=20,00|IND11 -2,00") << "the promotion's share follows the new amount";
    EXPECT_EQ(ToplamTutar(*form), "18,00");
    EXPECT_EQ(services.callsOf("SavePosBekletmeDetay").size(), 1);
}

TEST_F(LineEditsTest, AnAmountDiscountNeverExceedsTheLinesNewAmount)
{
    showSelling({{"A", "1", "30"}});
    run("t:25 k:btnIndTutar =5,00");

    ASSERT_TRUE(answerValue(0, "btnTutarDegistir", "Tutar Değiştirme", "20"));

    EXPECT_EQ(rows(), "A 1x20=20,00|IND04 -20,00");
    EXPECT_EQ(promotions(), "04 -20,00 MANUEL İNDİRİM 20,00");
    EXPECT_EQ(ToplamTutar(*form), "0,00");
}

TEST_F(LineEditsTest, WeighedLinesStepByAQuarterAndNeverReachZero)
{
    showSelling();
    TSatisRow* line = Satis("Baklava", "1", "10", 10, 605);
    ScreenFis()->AddRow(line);

    run("c:0 k:btnAzalt");
    EXPECT_EQ(line->Miktar(), M("0,75"));
    run("c:0 k:btnAzalt c:0 k:btnAzalt c:0 k:btnAzalt");
    EXPECT_EQ(line->Miktar(), M("0,25")) << "a quantity at the step is kept";
    EXPECT_EQ(line->Tutar(), M("2,5"));
}

TEST_F(LineEditsTest, OptionsChosenOnThePanelArePricedByTheQuantity)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT) VALUES "
             "(901, 1, 1, 'Limon', 1, 2), (902, 1, 2, '.', 1, 0), (903, 1, 3, 'Bal', 1, 1.5)");
    q.execSQL();
    showSelling();
    TSatisRow* line = sell({"Çay", "2", "10"});
    line->SetBarkod("101");

    ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
    QListWidget* list = form->LinePopup().OzellikListesi();
    ASSERT_TRUE(form->LinePopup().OzellikPanel()->isVisible());
    ASSERT_EQ(list->count(), 2) << "an option captioned \".\" in second place is left out";
    for (int i = 0; i < list->count(); ++i)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    EXPECT_EQ(form->findChild<QLabel*>("lblBirimFiyat")->text(), "BİRİM FİYAT    13,50");

    key("btnOzellikOk")->click();

    EXPECT_EQ(rows(), "Çay 2x10=20,00|OZ Limon 4,00|OZ Bal 3,00");
    EXPECT_EQ(ToplamTutar(*form), "27,00");
    EXPECT_FALSE(form->LinePopup().OzellikPanel()->isVisible());

    ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked) << "the line's options come ticked";
    key("btnOzellikOk")->click();
    EXPECT_EQ(rows(), "Çay 2x10=20,00|OZ Limon 4,00|OZ Bal 3,00") << "taking them again adds nothing";
}

// The panel's unit price is what a piece of the line will cost: Adana at its portion price of
// 560,00 for 1,5 portions with "Ekstra Lavaş" at 15,00 is 560,00 + 15,00 x 1,5 = 582,50, the
// amount the receipt then charges; a half Çay at 10,00 with the same option, 5,00 + 7,50.
TEST_F(LineEditsTest, TheUnitPriceOfOptionsOnAPortionIsWhatTheReceiptCharges)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT) VALUES "
             "(901, 1, 1, 'Ekstra Lavaş', 1, 15)");
    q.execSQL();
    const struct {
        const char* name;
        const char* porsiyonFiyati;
        const char* porsiyon;
        const char* fiyat;
        const char* birimFiyat;
        const char* satirlar;
        const char* toplam;
    } cases[] = {
        {"Adana", "560", "1,5", "560", "BİRİM FİYAT   582,50", "Adana 1x560=560,00|OZ Ekstra Lavaş 22,50", "582,50"},
        {"Çay", "0", "0,5", "10", "BİRİM FİYAT    12,50", "Çay 1x10=5,00|OZ Ekstra Lavaş 7,50", "12,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showSelling();
        TSatisRow* line = sell({c.name, "1", c.fiyat});
        line->SetBarkod("101");
        line->SetPorsiyonFiyati(M(c.porsiyonFiyati));
        line->SetPorsiyon(M(c.porsiyon));

        ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
        QListWidget* list = form->LinePopup().OzellikListesi();
        ASSERT_EQ(list->count(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_EQ(form->findChild<QLabel*>("lblBirimFiyat")->text(), c.birimFiyat);
        key("btnOzellikOk")->click();

        EXPECT_EQ(rows(), c.satirlar);
        EXPECT_EQ(ToplamTutar(*form), c.toplam);
    }
}

TEST_F(LineEditsTest, OptionsOfTheGeneralListAreBlueAndTheProductsOwnMaroon)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT, GENELOZELLIK) VALUES "
             "(901, 1, 1, 'Limon', 1, 2, 0), (902, 1, 2, 'Paket', 1, 1, 1)");
    q.execSQL();
    TSatisRow* line = showTea();

    ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));

    QListWidget* list = form->LinePopup().OzellikListesi();
    ASSERT_EQ(list->count(), 2);
    const QColor maroon(128, 0, 0);
    const QColor blue(0, 0, 255);
    const struct {
        const char* text;
        QColor colour;
        QColor other;
    } cases[] = {{"Limon", maroon, blue}, {"Paket", blue, maroon}};
    for (int i = 0; i < 2; ++i) {
        QListWidgetItem* item = list->item(i);
        EXPECT_EQ(item->text(), cases[i].text);
        EXPECT_TRUE(item->font().bold()) << cases[i].text;
        const QRect area = list->visualItemRect(item);
        EXPECT_TRUE(Draws(list->viewport(), area, cases[i].colour)) << cases[i].text;
        EXPECT_FALSE(Draws(list->viewport(), area, cases[i].other)) << cases[i].text;
    }
}

TEST_F(LineEditsTest, RequiredOptionsKeepThePanelOpen)
{
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "ZORUNLUOZELLIK", "1");
    db::TQuery q(dataModule->connDB);
    q.setSQL(
        "INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT) VALUES (901, 1, 1, 'Limon', 1, 2)");
    q.execSQL();
    TSatisRow* line = showTea();
    ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
    shown();

    for (const char* name : {"btnOzellikClose", "btnOzellikOk"}) {
        key(name)->click();
        EXPECT_TRUE(form->LinePopup().OzellikPanel()->isVisible()) << name;
        EXPECT_EQ(shown(), QStringList {"   LÜTFEN ÖZELLİK   |      SEÇİNİZ       "}) << name;
    }
    EXPECT_FALSE(edits.ShowOzellik(form->Session(), *sell({"Yok", "1", "1"}), false, false))
        << "a product without options";
}

TEST_F(LineEditsTest, TheItemPromotionFollowsTheChangedQuantity)
{
    itemPromotionFromThreePieces();
    db::TQuery q(dataModule->connDB);
    q.setSQL(
        "INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT) VALUES (901, 1, 1, 'Limon', 1, 0)");
    q.execSQL();
    showSelling();
    TSatisRow* line = Satis("Çay", "2", "10", 10, 101);
    line->SetBarkod("101");
    ScreenFis()->AddRow(line);

    run("c:0 k:btnTekrar");
    EXPECT_EQ(rows(), "Çay 3x10=30,00|IND11 -3,00") << "three pieces reach the promotion";
    EXPECT_EQ(ToplamTutar(*form), "27,00");
    ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
    key("btnOzellikOk")->click();
    ASSERT_TRUE(edits.ShowOzellik(form->Session(), *line, true, false));
    key("btnOzellikOk")->click();
    EXPECT_EQ(rows(), "Çay 3x10=30,00|IND11 -3,00") << "the options' TAMAM does not give it twice";

    run("c:0 k:btnAzalt");
    EXPECT_EQ(rows(), "Çay 2x10=20,00") << "two pieces no longer do";
    EXPECT_EQ(ToplamTutar(*form), "20,00");
}

// Part of a line voided or given free leaves a line of fewer pieces, whose item promotion is
// asked again: the promotion given for the whole line must not stay on what is left of it.
TEST_F(LineEditsTest, TheItemPromotionFollowsWhatIsLeftOfASplitLine)
{
    itemPromotionFromThreePieces();
    const struct {
        const char* name;
        const char* key;
        const char* miktar;
        int id;
        const char* rows;
        const char* toplam;
    } cases[] = {
        {"void of one of three stored", "btnSatirIptal", "3", 12, "Çay 2x10=20,00|Çay 1x10=10,00 İPTAL Soğudu",
         "20,00"},
        {"complimentary one of three", "btnIkram", "3", 0, "Çay 2x10=20,00|Çay 1x10=0,00 İKRAM Soğudu", "20,00"},
        {"void of one of four stored", "btnSatirIptal", "4", 12,
         "Çay 3x10=30,00|Çay 1x10=10,00 İPTAL Soğudu|IND11 -3,00", "27,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showSelling();
        TSatisRow* line = sellTea(c.miktar, c.id);
        ASSERT_TRUE(ScreenFis()->UrunPromosyonKontrol(line));
        choose(0);
        ASSERT_TRUE(WhileModal([this, &c] { key(c.key)->click(); },
                               [](QWidget* modal) {
                                   auto* dialog = qobject_cast<TfrmIkramIptalMiktar*>(modal);
                                   ASSERT_NE(dialog, nullptr);
                                   dialog->edtMiktar->setValue(1);
                                   dialog->btnOk->click();
                               }));
        form->findChild<QLineEdit*>("edtAciklama")->setText("Soğudu");

        key("btnAciklamaOk")->click();

        EXPECT_EQ(rows(), QString::fromUtf8(c.rows));
        EXPECT_EQ(ToplamTutar(*form), QString::fromUtf8(c.toplam));
    }
}

// The cashier's line discount, once cancelled, leaves the line to its item promotion: the line
// carries the promotion again, which the receipt's total, VAT and stored line all take off.
TEST_F(LineEditsTest, CancellingALineDiscountGivesTheLineItsItemPromotionBack)
{
    itemPromotionFromThreePieces();
    showSelling();
    TSatisRow* line = sellTea("2");
    run("t:10 k:btnIndYuzde c:0 k:btnTekrar");
    ASSERT_EQ(rows(), "Çay 3x10=30,00|IND02 -3,00|IND11 -3,00");
    ASSERT_EQ(ToplamTutar(*form), "24,00");

    run("c:1 k:btnIndirimIptal");

    EXPECT_EQ(ToplamTutar(*form), "27,00");
    EXPECT_EQ(line->IndirimRow()->Tutar(), M("-3")) << "the stored line carries the promotion";
    const TKDVList kdv = ScreenFis()->KDVList();
    ASSERT_EQ(kdv.Count(), 1);
    EXPECT_EQ(kdv[0]->TaxableAmount() + kdv[0]->KDVTutari(), M("27"));
}

TEST_F(LineEditsTest, ADiscountRecomputesTheCoverChargeAndWritesTheLiveCopy)
{
    showSelling({{"A", "1", "10"}});

    run("t:5 k:btnIndYuzde");

    const QStringList calls = services.calls.filter(QRegularExpression("^(KuverHesapla|SavePosBekletme)"));
    EXPECT_EQ(calls, QStringList({"KuverHesapla", "SavePosBekletmeMain", "SavePosBekletmeDetay"}));
    EXPECT_TRUE(form->Session().Barkod.isEmpty());
}

// The back office's copy of the receipt follows every change of a line, also the options, the
// portion and the note chosen for it: the copy holds the line's amount with its options, its
// quantity with its portion and its note.
TEST_F(LineEditsTest, OptionsPortionAndNoteOfALineWriteTheLiveCopy)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL(
        "INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT) VALUES (901, 1, 1, 'Limon', 1, 2); "
        "INSERT INTO TBL_STOK_PORSIYON (STOKID, MIKTAR, FIYAT, ACIKLAMA) VALUES (1, 0.5, 0, 'Yarım')");
    q.execSQL();
    const struct {
        const char* name;
        std::function<void(TSatisRow&)> change;
        const char* changed;
    } cases[] = {
        {"Options",
         [this](TSatisRow& line) {
             ASSERT_TRUE(edits.ShowOzellik(form->Session(), line, true, false));
             QListWidget* list = form->LinePopup().OzellikListesi();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
             key("btnOzellikOk")->click();
         },
         "Çay 1x10=10,00|OZ Limon 2,00"},
        {"Portion",
         [this](TSatisRow& line) {
             ASSERT_TRUE(WhileModal([this, &line] { edits.ShowOzellik(form->Session(), line, false, true); },
                                    [](QWidget* modal) {
                                        auto* dialog = qobject_cast<TfrmPorsiyon*>(modal);
                                        ASSERT_NE(dialog, nullptr);
                                        ASSERT_FALSE(dialog->Buttons().empty());
                                        dialog->Buttons().front()->click();
                                    }));
         },
         "Çay 1x10=5,00"},
        {"Note",
         [this](TSatisRow&) {
             choose(0);
             ASSERT_TRUE(AnswerModals([this] { key("btnUrunNotu")->click(); }, {TypeNote("Açık")}));
         },
         "Çay 1x10=10,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSatisRow* line = showTea();
        form->RefreshList();
        services.calls.clear();

        c.change(*line);

        EXPECT_EQ(rows(), c.changed);
        EXPECT_EQ(services.calls.filter(QRegularExpression("^SavePosBekletme")),
                  QStringList({"SavePosBekletmeMain", "SavePosBekletmeDetay"}));
    }
}

TEST_F(LineEditsTest, ReceiptNoteAndNicknameShowTogether)
{
    showSelling({{"A", "1", "5"}});
    const auto answerWith = [](const char* Answer) {
        return [Answer](QWidget* modal) { ClickButton(modal, QString::fromUtf8(Answer)); };
    };

    ASSERT_TRUE(AnswerModals([this] { key("btnFisNotu")->click(); }, {answerWith("Rumuz"), TypeNote("Masa 5")}));
    EXPECT_EQ(ScreenText(*form, "lblNot"), "Masa 5");
    ASSERT_TRUE(AnswerModals([this] { key("btnFisNotu")->click(); }, {answerWith("Fiş Notu"), TypeNote("Acısız")}));

    EXPECT_EQ(ScreenText(*form, "lblNot"), "Acısız-Masa 5");
    EXPECT_EQ(ScreenFis()->Aciklama(), "Acısız");
    EXPECT_EQ(ScreenFis()->Rumuz(), "Masa 5");
}

TEST_F(LineEditsTest, LineNoteGoesOnTheChosenLine)
{
    showSelling({{"A", "1", "5"}, {"B", "1", "6"}});
    choose(0);

    ASSERT_TRUE(AnswerModals([this] { key("btnUrunNotu")->click(); }, {TypeNote("Az pişmiş")}));

    EXPECT_EQ(static_cast<TSatisRow*>(ScreenFis()->Rows()[0])->Aciklama(), "Az pişmiş");
    EXPECT_TRUE(static_cast<TSatisRow*>(ScreenFis()->Rows()[1])->Aciklama().isEmpty());
    EXPECT_FALSE(form->LinePopup().Popup()->isVisible());
}

}  // namespace
