// The split-payment and item-transfer windows on a till's screen, at 1024x768 and at 1920x1080:
// every line of both lists is a row a finger hits alone.

#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"
#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/AktarimPenceresi.h"
#include "tables/forms/untParcaliTahsilat.h"
#include "tables/forms/untUrunTransfer.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int AktarimBoundMs = 120000;
// The smallest row a finger hits without touching the next one.
constexpr int ParmakSatiriPx = 40;

class AktarimEkrani : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, TARIH, MASAID, MASANO, MASAADI, TUTAR) VALUES "
             "(4200, '4200', '2026-05-04 19:00:00.000', 8, 8, 'SALON 8', 195)");
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR) "
             "VALUES (911, 4200, 1, 610, '610', 'PİDE', 2, 60, 120), (912, 4200, 2, 101, '101', 'ÇAY', 3, 15, 45), "
             "(913, 4200, 3, 102, '102', 'AYRAN', 1, 30, 30)");
    }

    static TAdisyon Adisyon(int MasaID, const QString& MasaAdi, const QString& ID)
    {
        TMasa masa;
        masa.SetID(MasaID);
        masa.SetMasaAdi(MasaAdi);
        const QDateTime tarih(QDate(2026, 5, 4), QTime(19, 0));
        return TAdisyon(masa, ID, "4200", "", "", "", "", "", "", 0, 0, tarih, tarih, 0, false, Currency());
    }

    // Both lists of the window, one line moved across, read as the cashier sees them.
    static void ExpectFingerRows(AktarimPenceresi& Form, const char* Window)
    {
        ShowActive(&Form);
        Form.lstKaynak->setCurrentRow(0);
        Form.btnRight->click();
        QApplication::processEvents();
        for (AdisyonListesi* list : {Form.lstKaynak, Form.lstHedef}) {
            ASSERT_GT(list->count(), 0) << Window;
            for (int i = 0; i < list->count(); ++i)
                EXPECT_GE(list->visualItemRect(list->item(i)).height(), ParmakSatiriPx)
                    << Window << ": " << list->item(i)->text().toStdString();
        }
    }

    const TKasiyer kasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(AktarimEkrani, DISABLED_EveryLineIsAFingerRow)
{
    {
        TfrmParcaliTahsilat split(Adisyon(8, "SALON 8", "4200"), Adisyon(8, "SALON 8", ""), kasiyer);
        ASSERT_EQ(split.Ac(), std::nullopt);
        ExpectFingerRows(split, "PARÇALI HESAP");
        split.btnClose->click();
    }
    TfrmUrunTransfer transfer(Adisyon(8, "SALON 8", "4200"), Adisyon(9, "SALON 9", ""), kasiyer);
    ExpectFingerRows(transfer, "ÜRÜN TRANSFER");
}

namespace {

class AktarimEkraniBoyutu : public ::testing::TestWithParam<QSize> { };

TEST_P(AktarimEkraniBoyutu, EveryLineIsAFingerRow)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("AktarimEkrani.DISABLED_EveryLineIsAFingerRow", GetParam(), AktarimBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, AktarimEkraniBoyutu, TillScreenSizes(), ScreenSizeName);

}  // namespace
