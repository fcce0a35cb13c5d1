// The receipt list rebuilt as a whole: the items of every row kind with their captions and
// status texts, their colours and styles, and the message pair of the last row. Then the list
// on the sales form: RefreshList, choosing an item, and Clear starting the next receipt.
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"

#include "sales/forms/lineedits/LinePopup.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/ReceiptNumber.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "platform/IniFile.h"

#include <QFont>
#include <QPushButton>
#include <QTest>

namespace {

class ReceiptListItems : public ReceiptTest {
protected:
    // Joins each item's caption and status with "|" so that a single list comparison checks both;
    // an item with no status ends in "|", as the note "AZ PİŞMİŞ|" does.
    QStringList captions(const QList<TReceiptListItem>& items) const
    {
        QStringList texts;
        for (const TReceiptListItem& item : items)
            texts << item.Caption + "|" + item.Status;
        return texts;
    }
    // A line of 2 KÖFTE at 10 with the note "AZ PİŞMİŞ", two options and a 10 % discount.
    TSatisRow* kofte()
    {
        // Two at 10 is shown as 20,00 on the sale line.
        auto* line = Satis("KÖFTE", "2", "10", 10);
        line->SetAciklama("AZ PİŞMİŞ");
        // The list shows this option at 3,00, the second of its two amounts.
        line->AddOzellik(new TOzellikRow(line, 1, "ACILI", 1.5, 3.0, false));
        // The list cuts this option's name to "EKSTRA PEYNİRLİ" so that its amount 4,00 fits on
        // the line.
        line->AddOzellik(new TOzellikRow(line, 2, "EKSTRA PEYNİRLİ SOS", 2.0, 4.0, true));
        // The percentage and the amount are set separately, and the list shows the amount: 10 % of
        // 20 + 3 + 4 = 27 is 2,70, which is why -2,7 is used.
        line->IndirimRow()->SetYuzde(10);
        line->IndirimRow()->SetTutar(M("-2,7"));
        return line;
    }
};

// One item is expected for the sale line, one for the note, one for each option and one for the
// line's discount, in that order.
TEST_F(ReceiptListItems, LineWithNoteTwoOptionsAndDiscountShowsFiveItems)
{
    TSatisRow* line = kofte();
    fis->Rows().Add(line);

    // With no screen state, the sale line's status is "SATIŞ", not a stock figure.
    const QList<TReceiptListItem> items = BuildReceiptListItems(*fis, nullptr);

    EXPECT_EQ(captions(items),
              QStringList({
                  "2 X KÖFTE                  20,00|SATIŞ",
                  "AZ PİŞMİŞ|",
                  "     ACILI                  3,00|OZELK",
                  "     EKSTRA PEYNİRLİ        4,00|OZELK",
                  "İNDİRİM TUTARI             -2,70|INDRM",
              }));
    // The assert stops the test before at() can index past a shorter list.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items.at(0).Row, line);
    // A note item has no row behind it, so a click or a style lookup has no row to work from.
    EXPECT_EQ(items.at(1).Row, nullptr) << "a note has no row";
    EXPECT_EQ(items.at(2).Row, line->Ozellikler().at(0));
    EXPECT_EQ(items.at(4).Row, line->IndirimRow());
}

TEST_F(ReceiptListItems, EveryReceiptLevelRowHasItsCaptionAndStatus)
{
    // Payment type 1 takes its caption from KREDI/ADI1 in Program.ini, which gives "KREDİ KARTI"
    // below; type 0 reads "NAKİT ÖDEME".
    IniWrite(app->file("Program.ini"), "KREDI", "ADI1", "KREDİ KARTI");
    auto* line = Satis("AYRAN", "3", "7,5", 10);
    // A line's surcharge gets an item of its own right after the sale line.
    line->ArttirimRow()->SetTutar(M("2"));
    fis->Rows().Add(line);
    // 1234,5 is shown as "1.234,50", with a thousands separator and two decimals.
    fis->Rows().Add(new TAraToplamRow(M("1234,5")));
    // A discount with no line is the receipt's own discount, and the expected list has no item for
    // it.
    fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 10, M("-5")));
    fis->Rows().Add(new TToplamRow(M("99")));
    fis->Rows().Add(new TKDVToplamRow(M("16,5")));
    // A foreign-currency payment shows the amount as given (150,00), not converted at its rate.
    fis->Rows().Add(new TOdemeRow(0, M("150"), M("0"), "", "", "EUR", M("35"), M("3")));
    fis->Rows().Add(new TOdemeRow(1, M("40"), M("0"), "", "", "TL", M("1"), M("0")));
    fis->Rows().Add(new TParaUstuRow(M("29,5"), "TL", M("1")));

    EXPECT_EQ(captions(BuildReceiptListItems(*fis, nullptr)),
              QStringList({
                  "3 X AYRAN                  22,50|SATIŞ",
                  "ARTTIRIM TUTARI             2,00|ARTRM",
                  "ARA TOPLAM              1.234,50|ARTOP",
                  "TOPLAM                     99,00|TOPLM",
                  "TOPKDV                     16,50|",
                  "NAKİT ÖDEME               150,00|ODEME",
                  "KREDİ KARTI                40,00|ODEME",
                  "PARA ÜSTÜ                  29,50|PUSTU",
              }))
        << "the receipt discount left in the row list is not shown";
}

// Covers the status text of voided, complimentary and plain lines, with and without stock
// tracking.
TEST_F(ReceiptListItems, StatusOfSaleLines)
{
    auto* iptal = Satis("SU", "1", "5", 1, 11);
    iptal->SetIsIptal(true);
    // A complimentary line is shown at 0,00 whatever its price.
    auto* ikram = Satis("ÇAY", "1", "15", 10, 12);
    ikram->SetIsIkram(true);
    fis->Rows().Add(iptal);
    fis->Rows().Add(ikram);
    fis->Rows().Add(Satis("UN", "1", "20", 1, 13));

    EXPECT_EQ(captions(BuildReceiptListItems(*fis, nullptr)),
              QStringList({"1 X SU                      5,00|İPTAL", "1 X ÇAY                     0,00|İKRAM",
                           "1 X UN                     20,00|SATIŞ"}));
    // With stock tracking on, the status of live and complimentary lines becomes the remaining
    // stock (12,5), while a voided line keeps "İPTAL".
    screen.depoGiris = true;
    screen.stokKalan = 12.5;
    EXPECT_EQ(captions(BuildReceiptListItems(*fis, &screen)),
              QStringList({"1 X SU                      5,00|İPTAL", "1 X ÇAY                     0,00|12,5",
                           "1 X UN                     20,00|12,5"}))
        << "a voided line says so even with stock tracking";
}

// The style is chosen by the row's kind and flags; the rows built on the stack below are never
// added to the receipt and still get their kind's style.
TEST_F(ReceiptListItems, ColoursAndStylesPerRowKind)
{
    auto* line = Satis("KÖFTE", "1", "10", 10);
    auto* iptal = Satis("SU", "1", "5", 1);
    iptal->SetIsIptal(true);
    auto* ikram = Satis("ÇAY", "1", "15", 10);
    ikram->SetIsIkram(true);
    auto* ozellik = new TOzellikRow(line, 1, "ACILI", 1, 1, false);
    auto* iptalOzellik = new TOzellikRow(iptal, 1, "BUZLU", 1, 1, false);
    TAraToplamRow araToplam(M("1"));
    TToplamRow toplam(M("1"));
    TKDVToplamRow kdv(M("1"));
    TOdemeRow odeme(0, M("1"), M("0"), "", "", "TL", M("1"), M("0"));
    TIndirimRow fisIndirim(nullptr, "", true, 0, M("-1"));
    TArttirimRow arttirim(0, true, 0, M("1"));
    TParaUstuRow paraUstu(M("1"), "TL", M("1"));
    fis->Rows().Add(line);
    fis->Rows().Add(iptal);
    fis->Rows().Add(ikram);
    // The options are attached after their lines are on the receipt; the option of a voided line
    // is expected to be struck out like the line itself.
    line->AddOzellik(ozellik);
    iptal->AddOzellik(iptalOzellik);

    // An invalid QColor() is expected where the row kind has no colour of its own, and a size of 0
    // where it keeps the list's point size; only options (11) and notes (9) set one.
    const struct {
        const char* name;
        TRow* row;
        QColor color;
        bool bold, italic, strike;
        int size;
    } cases[] = {
        {"sale line", line, QColor(), false, false, false, 0},
        {"voided line", iptal, QColor(255, 0, 0), true, false, true, 0},
        {"complimentary line", ikram, QColor(255, 128, 0), true, false, false, 0},
        {"subtotal", &araToplam, QColor(0, 0, 255), true, false, false, 0},
        {"payment", &odeme, QColor(0, 128, 0), true, false, false, 0},
        {"receipt discount", &fisIndirim, QColor(128, 0, 128), true, true, false, 0},
        {"discount of a live line", line->IndirimRow(), QColor(128, 0, 128), true, true, false, 0},
        {"discount of a voided line", iptal->IndirimRow(), QColor(128, 0, 128), true, true, true, 0},
        {"surcharge", &arttirim, QColor(128, 128, 0), true, true, false, 0},
        {"change", &paraUstu, QColor(128, 128, 128), true, false, false, 0},
        {"total", &toplam, QColor(128, 0, 0), true, false, false, 0},
        {"VAT total", &kdv, QColor(128, 0, 0), true, false, false, 0},
        {"option", ozellik, QColor(0, 128, 128), true, true, false, 11},
        {"option of a voided line", iptalOzellik, QColor(0, 128, 128), true, true, true, 11},
        {"note", nullptr, QColor(128, 64, 64), true, false, false, 9},
    };
    // SCOPED_TRACE names the row kind of any failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The caption and status are placeholders, so only the row (or its absence, for a note)
        // decides the style.
        const TReceiptItemStyle style = ReceiptItemStyle({"x", "", c.row});
        EXPECT_EQ(style.Color, c.color);
        EXPECT_EQ(style.Bold, c.bold);
        EXPECT_EQ(style.Italic, c.italic);
        EXPECT_EQ(style.StrikeOut, c.strike);
        EXPECT_EQ(style.PointSize, c.size);
    }
}

// The model turns the style into Qt's foreground and font roles, with the status in column 1.
TEST_F(ReceiptListItems, ModelGivesTheStyleAsColourAndAFontThatKeepsTheListsFamily)
{
    TReceiptListModel model;
    auto* iptal = Satis("SU", "1", "5", 1);
    iptal->SetIsIptal(true);
    fis->Rows().Add(iptal);
    model.SetItems(BuildReceiptListItems(*fis, nullptr));
    // An item added with no row is styled as a note.
    model.AddItem("not", "", nullptr);

    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "İPTAL");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    const QFont struck = model.data(model.index(0, 0), Qt::FontRole).value<QFont>();
    EXPECT_TRUE(struck.bold());
    EXPECT_TRUE(struck.strikeOut());
    // Resolving against the list's own font shows that the style's font sets no family, so the
    // list keeps its monospace face, which keeps the amounts in line.
    QFont listFont("DejaVu Sans Mono", 14);
    EXPECT_EQ(struck.resolve(listFont).family(), "DejaVu Sans Mono");
    // The note's size of 9 survives resolving against the list's 14.
    EXPECT_EQ(model.data(model.index(1, 0), Qt::FontRole).value<QFont>().resolve(listFont).pointSize(), 9);

    // Deleting by row removes that row's item and leaves the note, so the note moves up to index
    // 0.
    model.DeleteItemOf(iptal);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "not");
}

// The message pair is the name and the amount line of the last row that has a message; the second
// text is padded to 20 characters, e.g. "2 ADET" + 9 spaces + "20,00".
TEST_F(ReceiptListItems, MessagePairOfTheLastRow)
{
    // An empty receipt gives no pair rather than empty texts.
    EXPECT_FALSE(RefreshMessagePair(*fis).has_value()) << "nothing for an empty receipt";

    auto* line = Satis("KÖFTE", "2", "10", 10);
    fis->Rows().Add(line);
    EXPECT_EQ(RefreshMessagePair(*fis), std::make_pair(QString("KÖFTE"), QString("2 ADET         20,00")));

    // Once the last line has a discount, the discount's message replaces the line's; a surcharge
    // set after it replaces that in turn.
    line->IndirimRow()->SetTutar(M("-2"));
    EXPECT_EQ(RefreshMessagePair(*fis), std::make_pair(QString("İNDİRİM TUTARI"), QString("               -2,00")));
    line->ArttirimRow()->SetTutar(M("3"));
    EXPECT_EQ(RefreshMessagePair(*fis), std::make_pair(QString("ARTTIRIM TUTARI"), QString("                3,00")));

    // The option goes both to its line and to the receipt's rows, which brings the message back to
    // the line.
    auto* ozellik = new TOzellikRow(line, 1, "ACILI", 1.5, 3.0, false);
    line->AddOzellik(ozellik);
    fis->Rows().Add(ozellik);
    // 23,00 is 20 plus the option's 3,00; the line's -2 discount and +3 surcharge are left out of
    // it.
    EXPECT_EQ(RefreshMessagePair(*fis), std::make_pair(QString("KÖFTE"), QString("2 ADET         23,00")));

    fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 10, M("-5")));
    EXPECT_EQ(RefreshMessagePair(*fis), std::make_pair(QString("KÖFTE"), QString("2 ADET         23,00")))
        << "a receipt discount has no message of its own";

    // A payment added last gives the message, at its own amount.
    fis->Rows().Add(new TOdemeRow(0, M("25"), M("0"), "", "", "TL", M("1"), M("0")));
    EXPECT_EQ(RefreshMessagePair(*fis), std::make_pair(QString("NAKİT ÖDEME"), QString("               25,00")));
}

// ---- on the sales form ------------------------------------------------------------------------

class SalesFormList : public SalesFormTest {
protected:
    TSatisRow* sell(TSatisRow* line)
    {
        // AddRow is expected to accept each line, and the line is returned so that a test can
        // change it afterwards.
        EXPECT_TRUE(ScreenFis()->AddRow(line));
        return line;
    }
    void click(TfrmMain& f, int item)
    {
        // Scrolling first brings the item into view, so that its visualRect lies in the viewport
        // and the click lands on it.
        QTableView* list = ScreenControl<QTableView>(f, "lstSatis");
        const QModelIndex index = f.lstSatisModel->index(item, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    // This till (number 5, a till of the demo branch without documents) has stored that many
    // receipts.
    void storeReceipts(int count)
    {
        // OR IGNORE lets the till row be written again when a test already has it; KASANO 5 makes
        // the form count this till's receipts.
        dataModule->connDB.execute("INSERT OR IGNORE INTO TBL_KASA_MAIN (ID, KASAKODU, SUBEID) VALUES (5, '005', 1)");
        WriteIniValue("SETTINGS", "KASANO", "5");
        // Each stored receipt gets the code BelgeKoduFromCount(i), so with count receipts stored
        // the next code is count + 1.
        for (int i = 0; i < count; ++i)
            dataModule->connDB.execute("INSERT INTO TBL_POS_FIS_MAIN (KASANO, BELGEKODU, TARIH) VALUES (5, '"
                                       + BelgeKoduFromCount(i) + "', '2025-01-20 12:00:00.000')");
    }
};

// RefreshList is expected to rebuild the whole list from the receipt, so changes made to a line
// after it was sold show up.
TEST_F(SalesFormList, RefreshListRebuildsTheItemsAndShowsTheLastLine)
{
    TfrmMain& f = makeForm();
    TSatisRow* line = sell(Satis("KÖFTE", "2", "10", 10));
    sell(Satis("AYRAN", "1", "7,5", 10));
    line->SetAciklama("AZ PİŞMİŞ");
    line->SetIsIkram(true);
    // Clearing the call record leaves only RefreshList's own calls to check.
    services.calls.clear();

    f.RefreshList();

    // Three items: KÖFTE, its note and AYRAN.
    ASSERT_EQ(f.lstSatisModel->ItemCount(), 3);
    EXPECT_EQ(f.lstSatisModel->Item(0).Status, "İKRAM");
    EXPECT_EQ(f.lstSatisModel->Item(1).Caption, "AZ PİŞMİŞ");
    // The complimentary KÖFTE counts 0, so the total is AYRAN's 7,50.
    EXPECT_EQ(ToplamTutar(f), "7,50");
    EXPECT_EQ(ScreenText(f, "lblMesaj1"), TMessageLines::Fit("AYRAN"));
    EXPECT_EQ(ScreenText(f, "lblMesaj2"), "1 ADET          7,50");
    // RefreshList saves the parked copy exactly once.
    EXPECT_EQ(services.callsOf("SaveAski"), QStringList({"SaveAski 0"}));
    EXPECT_TRUE(services.callsOf("KuverHesapla").isEmpty()) << "no table bill, no cover charge";

    // Giving the form a table bill is what makes RefreshList work out the cover charge.
    f.SetAdisyon(std::make_unique<TAdisyon>(TMasa(), "7", "A7", "", "", "", "", "", "", 0.0, 2, QDateTime(),
                                            QDateTime(), 0, false, Currency()));
    f.RefreshList();
    EXPECT_EQ(services.callsOf("KuverHesapla").size(), 1);
}

TEST_F(SalesFormList, ClickingASaleLineOpensThePopupBesideTheList)
{
    TfrmMain& f = showForm();
    TSatisRow* ayran = sell(Satis("AYRAN", "1", "7,5", 10));
    TSatisRow* cay = sell(Satis("ÇAY", "1", "15", 10));
    cay->SetIsIkram(true);
    // With options available, the popup's options button is expected to be enabled.
    services.hasOzellik = true;
    SettingsCheck(f, "chkMiktarDegistirilebilsin")->setChecked(true);

    // Item 1 is ÇAY, the complimentary line.
    click(f, 1);

    QWidget* popup = f.LinePopup().Popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(f.LinePopup().PopupSatisRow(), cay);
    EXPECT_EQ(f.SelectedLineIndex, 1);
    // On a complimentary line the button offers to undo the complimentary mark.
    EXPECT_EQ(f.findChild<QPushButton*>("btnIkram")->text(), "İKRAM İPTAL");
    EXPECT_TRUE(f.findChild<QPushButton*>("btnOzellikler")->isEnabled());
    EXPECT_TRUE(f.findChild<QPushButton*>("btnMiktarDegistir")->isVisible());
    // The popup sits right against the left panel's right edge.
    EXPECT_EQ(popup->x(), ScreenControl(f, "pnlLeft")->geometry().right() + 1);
    const QRect list(ScreenControl<QTableView>(f, "lstSatis")->mapTo(ScreenControl(f, "pnlForm"), QPoint(0, 0)),
                     ScreenControl<QTableView>(f, "lstSatis")->size());
    // Centred on the list, unless that would put it over the keypad: then as low as the keys allow.
    const int keysTop = ScreenControl(f, "pnlButtons")->mapTo(ScreenControl(f, "pnlForm"), QPoint(0, 0)).y();
    // For example, with the list at 100, 400 high and a popup 200 high, centred is 200; with the
    // keys at 350, 200 + 200 passes 350, so the popup goes to 150.
    const int centred = list.top() + list.height() / 2 - popup->height() / 2;
    EXPECT_EQ(popup->y(), centred + popup->height() <= keysTop ? centred : keysTop - popup->height());

    services.hasOzellik = false;
    SettingsCheck(f, "chkMiktarDegistirilebilsin")->setChecked(false);
    // Clicking another item while the popup is open moves it to the new line and redoes its
    // buttons.
    click(f, 0);
    EXPECT_EQ(f.LinePopup().PopupSatisRow(), ayran);
    EXPECT_EQ(f.findChild<QPushButton*>("btnIkram")->text(), "İKRAM");
    EXPECT_FALSE(f.findChild<QPushButton*>("btnOzellikler")->isEnabled());
    EXPECT_FALSE(f.findChild<QPushButton*>("btnMiktarDegistir")->isVisible());

    f.findChild<QPushButton*>("btnPopupClose")->click();
    EXPECT_FALSE(popup->isVisible());
}

// A line with an ID counts as already stored on the bill.
TEST_F(SalesFormList, AStoredBillLineKeepsItsQuantityWhenTheSettingSaysSo)
{
    TfrmMain& f = showForm();
    TSatisRow* stored = sell(Satis("KÖFTE", "1", "10", 10));
    stored->SetID(55);
    sell(Satis("AYRAN", "1", "7,5", 10));
    QWidget* const keys[]
        = {f.findChild<QPushButton*>("btnAzalt"), f.findChild<QPushButton*>("btnTekrar"),
           f.findChild<QPushButton*>("btnPorsiyonAzalt"), f.findChild<QPushButton*>("btnPorsiyonArttir")};
    const struct {
        bool setting;
        int item;
        bool enabled;
    } cases[] = {{true, 0, false}, {true, 1, true}, {false, 0, true}};
    for (const auto& c : cases) {
        SettingsCheck(f, "chkAdisyonMiktar")->setChecked(c.setting);
        click(f, c.item);
        for (QWidget* key : keys)
            EXPECT_EQ(key->isEnabled(), c.enabled) << key->objectName().toStdString() << " item " << c.item;
    }
}

// None of the clicked items opens the popup or the discount panel, and the selection stays at -1.
TEST_F(SalesFormList, VoidedLinesNotesAndItemPromotionsOpenNothing)
{
    TfrmMain& f = showForm();
    TSatisRow* su = sell(Satis("SU", "1", "5", 1));
    su->SetIsIptal(true);
    TSatisRow* kofte = sell(Satis("KÖFTE", "1", "10", 10));
    kofte->SetAciklama("AZ PİŞMİŞ");
    auto* promosyon = new TIndirimRow(nullptr, "11", false, 0, M("-1"));
    promosyon->SetPromosyonSatisRow(kofte);
    ScreenFis()->Rows().Add(promosyon);
    ScreenFis()->Rows().Add(new TAraToplamRow(M("9")));
    f.RefreshList();
    ASSERT_EQ(f.lstSatisModel->ItemCount(), 4);

    // Item 1, the live KÖFTE line, is the only one not clicked.
    for (int item : {0, 2, 3}) {
        click(f, item);
        EXPECT_FALSE(f.LinePopup().Popup()->isVisible()) << "item " << item;
        EXPECT_FALSE(f.LinePopup().IndirimIptalPanel()->isVisible()) << "item " << item;
        EXPECT_EQ(f.SelectedLineIndex, -1) << "item " << item;
    }
}

// Items are KÖFTE, its discount, SU and SU's discount.
TEST_F(SalesFormList, ADiscountOpensTheCancelPanelUnlessItsLineIsVoided)
{
    TfrmMain& f = showForm();
    TSatisRow* kofte = sell(Satis("KÖFTE", "2", "10", 10));
    kofte->IndirimRow()->SetTutar(M("-2"));
    TSatisRow* su = sell(Satis("SU", "1", "5", 1));
    su->IndirimRow()->SetTutar(M("-1"));
    su->SetIsIptal(true);
    f.RefreshList();
    ASSERT_EQ(f.lstSatisModel->ItemCount(), 4);

    // The sale line is clicked first, so clicking its discount must also close the line popup.
    click(f, 0);
    click(f, 1);
    EXPECT_FALSE(f.LinePopup().Popup()->isVisible());
    ASSERT_TRUE(f.LinePopup().IndirimIptalPanel()->isVisible());
    EXPECT_EQ(f.LinePopup().IndirimIptalRow(), kofte->IndirimRow());
    EXPECT_EQ(f.SelectedLineIndex, 1);
    EXPECT_TRUE(f.findChild<QPushButton*>("btnIndirimIptal")->isEnabled());
    // Cancelling only hides the panel.
    f.findChild<QPushButton*>("btnCancelIndirim")->click();
    EXPECT_FALSE(f.LinePopup().IndirimIptalPanel()->isVisible());

    // Item 3 is the voided SU's discount.
    click(f, 3);
    EXPECT_FALSE(f.LinePopup().IndirimIptalPanel()->isVisible()) << "the discount of a voided line";
}

TEST_F(SalesFormList, ClearStartsTheNextNumberedReceiptForTheCashier)
{
    // With 123 receipts stored, the next code is 000124, padded to six digits.
    storeReceipts(123);
    WriteIniValue("ORDER", "ORDERID", "77");
    TfrmMain& f = makeForm();
    sell(Satis("KÖFTE", "2", "10", 10));
    // Session values and the platform order ID are set so that Clear can be seen to reset them;
    // the quantity goes back to 1.
    f.Session().Barkod = "8690";
    f.Session().Miktar = M("3");
    ScreenForm()->Session().PlatformSiparisID = "5";
    services.calls.clear();

    f.Clear();

    EXPECT_EQ(ScreenFis()->BelgeKodu(), "000124");
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(f.lstSatisModel->ItemCount(), 0);
    EXPECT_EQ(ScreenFis()->KasiyerKodu(), "1");
    EXPECT_EQ(ScreenFis()->KasiyerAdi(), "Kemal Aksoy");
    EXPECT_EQ(ScreenText(f, "lblBelgeTipi"), "FİŞ");
    EXPECT_EQ(ToplamTutar(f), "0,00");
    EXPECT_EQ(f.Session().Barkod, "");
    EXPECT_EQ(f.Session().Miktar, Currency(1));
    EXPECT_EQ(ReadIniValue("ORDER", "ORDERID"), "");
    EXPECT_EQ(ScreenForm()->Session().PlatformSiparisID, "");
    EXPECT_EQ(ScreenText(f, "btnAdisyonMasaListesiSimple"), "MASA LİSTESİ");
    // Clear makes these service calls in exactly this order and no others.
    EXPECT_EQ(services.calls,
              QStringList({"ClearPendingEntry", "ClearAktifBekletmeKodu", "ClearPendingEdits", "Puvenix Reset",
                           "SetAdisyon none", "SetIsAdisyon 0", "SetIsKrediMenu 0", "SetBelgeFiyatTipId 2",
                           "SetCariBakiye", "SetTeraziMiktar 0", "ClearDara"}));
}

TEST_F(SalesFormList, ClearReadsThePriceTypeOfNewReceipts)
{
    TfrmMain& f = makeForm();
    const struct {
        const char* setting;
        const char* expected;
    } cases[] = {{"3", "SetBelgeFiyatTipId 3"}, {"", "SetBelgeFiyatTipId 2"}, {"abc", "SetBelgeFiyatTipId 2"}};
    for (const auto& c : cases) {
        WriteIniValue("SETTINGS", "FIYATTIPID1", c.setting);
        services.calls.clear();
        f.Clear();
        // One call per Clear, made for the new receipt.
        EXPECT_EQ(services.callsOf("SetBelgeFiyatTipId"), QStringList({c.expected}))
            << c.setting << ": once, on the new receipt";
    }
}

TEST_F(SalesFormList, ClearClosesEveryPanelOfTheOldReceiptAndForgetsItsRows)
{
    TfrmMain& f = showForm();
    TSatisRow* kofte = sell(Satis("KÖFTE", "2", "10", 10));
    kofte->IndirimRow()->SetTutar(M("-2"));
    f.RefreshList();
    // Item 1 is KÖFTE's discount, which opens the cancel panel.
    click(f, 1);
    ASSERT_TRUE(f.LinePopup().IndirimIptalPanel()->isVisible());
    ASSERT_NE(f.LinePopup().IndirimIptalRow(), nullptr);

    // Clear hides both the popup and the panel and drops the rows they held, so nothing keeps
    // pointing at the old receipt's rows.
    f.Clear();

    EXPECT_FALSE(f.LinePopup().IndirimIptalPanel()->isVisible());
    EXPECT_FALSE(f.LinePopup().Popup()->isVisible());
    EXPECT_EQ(f.LinePopup().IndirimIptalRow(), nullptr);
    EXPECT_EQ(f.LinePopup().PopupSatisRow(), nullptr);
    EXPECT_EQ(f.SelectedLineIndex, -1);
}

TEST_F(SalesFormList, AReceiptNumberThatCannotBeReadIsLeftEmptyAndReadBeforeStoring)
{
    TfrmMain& f = makeForm();
    storeReceipts(2);
    // Renaming the table makes the count of stored receipts fail.
    dataModule->connDB.execute("ALTER TABLE TBL_POS_FIS_MAIN RENAME TO TBL_GONE");

    // Clear neither throws nor stops: the receipt starts with an empty code and its cashier set.
    EXPECT_NO_THROW(f.Clear());
    EXPECT_EQ(ScreenFis()->BelgeKodu(), "");
    EXPECT_EQ(ScreenFis()->KasiyerAdi(), "Kemal Aksoy") << "the receipt started all the same";

    dataModule->connDB.execute("ALTER TABLE TBL_GONE RENAME TO TBL_POS_FIS_MAIN");
    // Once the table is back, the number is read before storing; with 2 stored, it is 000003.
    EnsureBelgeKodu(*ScreenFis());
    EXPECT_EQ(ScreenFis()->BelgeKodu(), "000003");
}

}  // namespace
