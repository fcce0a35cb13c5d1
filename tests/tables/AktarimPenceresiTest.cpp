// The split-payment and item-transfer windows driven as a cashier would: selecting a line,
// the move buttons, TAMAM and KAPAT, and what the two lists read.

#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/untParcaliTahsilat.h"
#include "tables/forms/untUrunTransfer.h"
#include "tables/model/ParcaliTahsilat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AktarimPenceresiTest : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, TARIH, MASAID, MASANO, MASAADI, TUTAR) VALUES "
             "(4100, '4100', '2026-05-04 19:00:00.000', 8, 8, 'SALON 8', 108)");
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR, "
             "INDTUTAR) VALUES (901, 4100, 1, 610, '610', 'PİDE', 2, 60, 120, -12)");
    }

    static TAdisyon Adisyon(int MasaID, const QString& MasaAdi, const QString& ID)
    {
        TMasa masa;
        masa.SetID(MasaID);
        masa.SetMasaAdi(MasaAdi);
        const QDateTime tarih(QDate(2026, 5, 4), QTime(19, 0));
        return TAdisyon(masa, ID, "4100", "", "", "", "", "", "", 0, 0, tarih, tarih, 0, false, Currency());
    }

    const TKasiyer kasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
};

TEST_F(AktarimPenceresiTest, OneUnitMovedSharesTheDiscountAndBothListsReadIt)
{
    TfrmParcaliTahsilat form(Adisyon(8, "SALON 8", "4100"), Adisyon(8, "SALON 8", ""), kasiyer);
    ASSERT_EQ(form.Ac(), std::nullopt);
    EXPECT_EQ(form.lblKaynakInfo->text(), "SALON 8");
    EXPECT_EQ(form.lblHedefInfo->text(), "TAHSİL EDİLECEK ÜRÜNLER");
    form.lstKaynak->setCurrentRow(0);
    form.btnRight->click();
    for (AdisyonListesi* list : {form.lstKaynak, form.lstHedef}) {
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "1 X PİDE" + QString(19, u' ') + "60,00");
        EXPECT_EQ(list->item(1)->text(), "İNDİRİM TUTARI" + QString(13, u' ') + "-6,00");
    }
    EXPECT_EQ(form.edtKaynakToplam->text(), "54,00");
    EXPECT_EQ(form.edtHedefToplam->text(), "54,00");
    EXPECT_EQ(form.lstKaynak->currentRow(), 0) << "the same position stays selected";
}

TEST_F(AktarimPenceresiTest, ADiscountLineIsNotMovedByItself)
{
    TfrmParcaliTahsilat form(Adisyon(8, "SALON 8", "4100"), Adisyon(8, "SALON 8", ""), kasiyer);
    ASSERT_EQ(form.Ac(), std::nullopt);
    form.lstKaynak->setCurrentRow(1);
    form.btnRight->click();
    EXPECT_EQ(form.lstHedef->count(), 0);
}

TEST_F(AktarimPenceresiTest, TheSplitStoresWithTamamAndGivesTheTableBackWithKapat)
{
    {
        TfrmParcaliTahsilat form(Adisyon(8, "SALON 8", "4100"), Adisyon(8, "SALON 8", ""), kasiyer);
        ASSERT_EQ(form.Ac(), std::nullopt);
        EXPECT_EQ(QueryRows(Db(), "SELECT ISLEMTIPI FROM TBL_ADISYON_ISLEM WHERE MASAID = 8"), QStringList {"H"});
        form.btnClose->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(QueryRows(Db(), "SELECT * FROM TBL_ADISYON_ISLEM").isEmpty());
    }
    TfrmParcaliTahsilat form(Adisyon(8, "SALON 8", "4100"), Adisyon(8, "SALON 8", ""), kasiyer);
    ASSERT_EQ(form.Ac(), std::nullopt);
    ModalAnswerer answerer("Tamam");
    form.btnOk->click();
    EXPECT_EQ(answerer.seenTexts(), QStringList {"Tahsil Edilecek Ürünler Eklenmemiş.!"});
    form.lstKaynak->setCurrentRow(0);
    form.btnRight->click();
    form.btnOk->click();
    EXPECT_EQ(form.result(), TfrmParcaliTahsilat::mrOk);
    EXPECT_GT(form.Tahsilat().HedefAdisyon().AdisyonID().toInt(), 4100);
    EXPECT_EQ(QueryRows(Db(), "SELECT ISLEMTIPI FROM TBL_ADISYON_ISLEM WHERE MASAID = 8"), QStringList {"H"})
        << "kept for the hand-over of the new bill";
}

TEST_F(AktarimPenceresiTest, EverythingMovedTakesTheWholeBill)
{
    TfrmParcaliTahsilat form(Adisyon(8, "SALON 8", "4100"), Adisyon(8, "SALON 8", ""), kasiyer);
    ASSERT_EQ(form.Ac(), std::nullopt);
    form.btnAllRight->click();
    EXPECT_EQ(form.lstKaynak->count(), 0);
    EXPECT_EQ(form.edtKaynakToplam->text(), "0,00");
    form.btnOk->click();
    EXPECT_EQ(form.result(), TfrmParcaliTahsilat::mrAll);
}

TEST_F(AktarimPenceresiTest, TheTransferWindowShowsBothTablesAndStores)
{
    TfrmUrunTransfer form(Adisyon(8, "SALON 8", "4100"), Adisyon(9, "SALON 9", ""), kasiyer);
    EXPECT_EQ(form.lblHedefInfo->text(), "SALON 9");
    EXPECT_EQ(form.lstKaynak->count(), 2);
    form.btnAllRight->click();
    form.btnOk->click();
    EXPECT_EQ(form.result(), TfrmUrunTransfer::mrOk);
    EXPECT_EQ(QueryRows(Db(), "SELECT MASAID, TUTAR FROM TBL_ADISYON_MAIN WHERE ISIPTAL = 0 AND MASAID IN (8, 9)"),
              QStringList {"9|108"});
}

}  // namespace
