// The split-payment and item-transfer windows driven as a cashier would: selecting a line,
// the move buttons, TAMAM and KAPAT, and what the two lists read.

#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/AktarimPenceresi.h"
#include "tables/forms/untParcaliTahsilat.h"
#include "tables/forms/untUrunTransfer.h"
#include "tables/model/ParcaliTahsilat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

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

// A table keeping its cover refuses to let items go without a cover, and the refusal tells the
// waiter to move a cover too; with one moved, the same window stores.
struct KuverliAktarim {
    const char* name;
    bool transfer;  // the item transfer to SALON 9, else the split payment of SALON 8
    const char* red;
};
using CaseNames::PrintTo;

class KuverliAktarimTest : public AktarimPenceresiTest, public ::testing::WithParamInterface<KuverliAktarim> {
protected:
    std::unique_ptr<QDialog> Pencere()
    {
        if (GetParam().transfer)
            return std::make_unique<TfrmUrunTransfer>(Adisyon(8, "SALON 8", "4100"), Adisyon(9, "SALON 9", ""),
                                                      kasiyer);
        auto split
            = std::make_unique<TfrmParcaliTahsilat>(Adisyon(8, "SALON 8", "4100"), Adisyon(8, "SALON 8", ""), kasiyer);
        EXPECT_EQ(split->Ac(), std::nullopt);
        return split;
    }
};

TEST_P(KuverliAktarimTest, ItemsWithoutTheCoverAreRefusedSayingToMoveTheCoverToo)
{
    // The demo's cover: a line of the product "KUVER", 30,00 for each of two guests.
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR) "
         "VALUES (902, 4100, 2, 701, 'KUVER', 'Kuver', 2, 30, 60)");
    const std::unique_ptr<QDialog> window = Pencere();
    auto* form = static_cast<AktarimPenceresi*>(window.get());
    ASSERT_EQ(form->lstKaynak->count(), 3);
    form->lstKaynak->setCurrentRow(0);
    form->btnRight->click();
    ModalAnswerer answerer("Tamam");

    form->btnOk->click();

    EXPECT_EQ(answerer.seenTexts(), QStringList {QString::fromUtf8(GetParam().red)});
    EXPECT_EQ(form->result(), 0) << "the window stays open";
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_ADISYON_MAIN WHERE MASAID IN (8, 9)"), QStringList {"1"});

    form->lstKaynak->setCurrentRow(2);
    ASSERT_TRUE(form->lstKaynak->currentItem()->text().startsWith("2 X Kuver"));
    form->btnRight->click();
    form->btnOk->click();
    EXPECT_EQ(answerer.seenTexts().size(), 1) << "nothing more to say";
    EXPECT_EQ(form->result(), 1);
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT D.STOKADI, D.MIKTAR FROM TBL_ADISYON_DETAY D JOIN TBL_ADISYON_MAIN M "
                        "ON M.ID = D.ADISYONID WHERE D.ISIPTAL = 0 AND M.ID <> 4100 AND M.MASAID IN (8, 9) "
                        "ORDER BY D.STOKADI"),
              (QStringList {"Kuver|1", "PİDE|1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Pencereler, KuverliAktarimTest,
    ::testing::Values(KuverliAktarim {"UrunTransfer", true,
                                      "HEDEF MASAYA KUVER ÜRÜNÜ EKLENMEMİŞ.!\nKuver satırını seçip \">\" ile hedef "
                                      "masaya da kuver aktarınız."},
                      KuverliAktarim {"ParcaliTahsilat", false,
                                      "TAHSİL EDİLECEK ÜRÜNLERDE KUVER ÜRÜNÜ EKLENMEMİŞ.!\nKuver satırını seçip "
                                      "\">\" ile tahsil edilecek ürünlere de kuver ekleyiniz."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
