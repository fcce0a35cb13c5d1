// How a table label tells its state: the text exactly, colours, and the rules that win over
// the state (an account printed, then a table waiting too long for a waiter).

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"

#include "tables/model/MasaCizimi.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"

#include <gtest/gtest.h>

namespace {

// A fixed "now" makes the minutes shown on a label come out the same on every run.
const QDateTime Simdi(QDate(2026, 5, 4), QTime(20, 0, 0));

TMasa Bahce3()
{
    TMasa masa;
    masa.SetID(3);
    masa.SetMasaAdi("BAHÇE 3");
    masa.SetButtonName("btnMasa3");
    return masa;
}

// Builds a bill for the table with the given amount and guest count. SonDurum is passed for both
// of the bill's times, and HesapPrint marks the account as printed.
std::unique_ptr<TAdisyon> Adisyon(const TMasa& Masa, double Tutar, int Kisi, const QDateTime& SonDurum,
                                  bool HesapPrint = false)
{
    return std::make_unique<TAdisyon>(Masa, "1", "1", "", "", "", "", "", "", Tutar, Kisi, SonDurum, SonDurum, 2,
                                      HesapPrint, Currency());
}

class MasaCizimi : public ::testing::Test {
protected:
    // TestAppFolder gives the test its own settings folder, where WriteIniValue writes. The
    // request asks for state 2 for waiter ELİF, with a note padded by spaces.
    TestAppFolder app;
    TMasa masa = Bahce3();
    TAdisyonList list;
    TMasaCizimIstegi istek {2, Simdi, "ELİF", true, "  Pencere kenarı  "};
};

TEST_F(MasaCizimi, DrawsTheTableWithItsBillExactly)
{
    // The bill's last change was 390 s ago, and the label shows it as " 7 Dk.". The amount 87.5 is
    // written as "87,50 ₺". The note loses its padding down to a single leading space.
    list.Add(Adisyon(masa, 87.5, 0, Simdi.addSecs(-390)));
    const TMasaCizimi c = DrawMasa(masa, list, istek, false, Simdi);
    EXPECT_EQ(c.Html,
              "<P align=\"center\"><B>BAHÇE 3</B><BR>87,50 ₺<BR>ELİF<BR> HAZIR<BR> 7 Dk.<BR> Pencere "
              "kenarı</center></P>");
    // State 2 gives colour 0x97F295 with dark text.
    EXPECT_EQ(c.Renk, 0x97F295u);
    EXPECT_FALSE(c.BeyazYazi);
    EXPECT_EQ(c.Durum, 2);
}

TEST_F(MasaCizimi, HidesTheAmountWithMasaTutar)
{
    list.Add(Adisyon(masa, 87.5, 0, Simdi.addSecs(-390)));
    // The fourth argument, true, leaves both the amount and the currency sign off the label.
    const QString html = DrawMasa(masa, list, istek, true, Simdi).Html;
    EXPECT_FALSE(html.contains("87,50"));
    EXPECT_FALSE(html.contains("₺"));
    EXPECT_TRUE(html.startsWith("<P align=\"center\"><B>BAHÇE 3</B><BR>ELİF"));
}

TEST_F(MasaCizimi, CountsBillsAndGuestsOfAllBills)
{
    // Two bills without guests put "Adisyon: 2" in front of the name. With guests, 2 + 3 gives
    // "Kişi: 5", and the amounts 10 + 1200 add up to "1.210,00 ₺".
    list.Add(Adisyon(masa, 87.5, 0, Simdi));
    list.Add(Adisyon(masa, 1200, 0, Simdi));
    EXPECT_TRUE(DrawMasa(masa, list, istek, false, Simdi).Html.startsWith("<P align=\"center\">Adisyon: 2<BR><B>"));
    list.Clear();
    list.Add(Adisyon(masa, 10, 2, Simdi));
    list.Add(Adisyon(masa, 1200, 3, Simdi));
    const QString html = DrawMasa(masa, list, istek, false, Simdi).Html;
    EXPECT_TRUE(html.contains("Kişi: 5  Adisyon: 2<BR><B>BAHÇE 3</B><BR>1.210,00 ₺")) << html.toStdString();
}

TEST_F(MasaCizimi, AFreeTableShowsItsNameOnTheButtonFace)
{
    // For a free table (state -1) the label shows only the name and has no colour.
    const TMasaCizimi c = DrawMasa(masa, list, {-1, Simdi, {}, false, {}}, false, Simdi);
    EXPECT_EQ(c.Html, "<P align=\"center\"><B>BAHÇE 3</B></center></P>");
    EXPECT_FALSE(c.Renk.has_value());
    EXPECT_EQ(c.Durum, -1);
}

TEST_F(MasaCizimi, CutsALongNoteToTwentyLetters)
{
    list.Add(Adisyon(masa, 1, 0, Simdi));
    // The first 20 letters are "Doğum günü pastası" followed by two spaces. Those trailing spaces
    // are dropped, so the label ends at "pastası".
    istek.Note = "Doğum günü pastası  saat dokuzda";
    EXPECT_TRUE(DrawMasa(masa, list, istek, false, Simdi).Html.endsWith("<BR> Doğum günü pastası</center></P>"));
}

struct UyariCase {
    const char* name;
    int saniye;  // since the bill's last state change, by the server's clock
    bool hesapPrint;
    unsigned renk;
    bool beyaz;
    const char* metin;
};
using CaseNames::PrintTo;

class MasaUyarisi : public MasaCizimi, public ::testing::WithParamInterface<UyariCase> { };

// A warning time of 15 minutes is 900 s. At 900 s the waiter warning replaces the ready state,
// while 899 s still shows it. A printed account wins over the warning, with its own colour and
// white text.
TEST_P(MasaUyarisi, PrintedAccountThenWaiterWarningWinOverTheState)
{
    WriteIniValue("SETTINGS", "MASAUYARISURESI", "15");
    const UyariCase& c = GetParam();
    list.Add(Adisyon(masa, 87.5, 0, Simdi.addSecs(-c.saniye), c.hesapPrint));
    const TMasaCizimi cizim = DrawMasa(masa, list, istek, false, Simdi);
    EXPECT_EQ(cizim.Renk, c.renk);
    EXPECT_EQ(cizim.BeyazYazi, c.beyaz);
    EXPECT_TRUE(cizim.Html.contains(QString::fromUtf8(c.metin))) << cizim.Html.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MasaUyarisi,
    ::testing::Values(UyariCase {"fifteen_minutes", 900, false, 0x1A4AEF, false, "<BR> GARSON GÖNDERİNİZ"},
                      UyariCase {"one_second_short", 899, false, 0x97F295, false, "<BR> HAZIR"},
                      UyariCase {"printed_wins", 900, true, 0x800080, true, "<BR> HESAP YAZDIRILDI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasaCizimi, NoWaiterWarningWhenItIsSwitchedOff)
{
    // A warning time of 0 switches the warning off, so even a bill a day old keeps the state's
    // colour.
    WriteIniValue("SETTINGS", "MASAUYARISURESI", "0");
    list.Add(Adisyon(masa, 87.5, 0, Simdi.addDays(-1)));
    EXPECT_EQ(DrawMasa(masa, list, istek, false, Simdi).Renk, 0x97F295u);
}

}  // namespace
