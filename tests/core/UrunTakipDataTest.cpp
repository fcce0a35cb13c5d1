// The data behind the product check, without the form: the receipt read for checking, the model
// whose marks the scans tick, and the all-or-nothing store of the marks.
#include "core/data/untUrunTakipData.h"

#include "fixtures/AppFolderFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The demo receipt 80013 sells "815" on its first and third lines.
constexpr int FisId = 80013;

class UrunTakipData : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    QString storedMarks() const
    {
        db::TQuery query(dmdPrj->connDB);
        query.setSQL("SELECT OKUTULDU FROM TBL_POS_FIS_DETAY WHERE FISID = 80013 ORDER BY SATIRNO");
        query.open();
        QString marks;
        for (; !query.eof(); query.next())
            marks += query.fields(0).asBoolean() ? 'x' : '-';
        return marks;
    }
    static QString marks(const TUrunTakipModel& model)
    {
        QString text;
        for (int row = 0; row < model.rowCount(); ++row)
            text += model.index(row, TUrunTakipModel::colOkundu).data(Qt::CheckStateRole).value<Qt::CheckState>()
                    == Qt::Checked
                ? 'x'
                : '-';
        return text;
    }
};

TEST_F(UrunTakipData, ReadsTheReceiptHeaderAndLines)
{
    const std::optional<TUrunTakipBasligi> baslik = UrunTakipBasligi(FisId);
    ASSERT_TRUE(baslik);
    EXPECT_EQ(baslik->CariAdi, "Zeynep Çelik");
    EXPECT_EQ(baslik->Tutar, Currency(485));
    EXPECT_EQ(baslik->Tarih, QDateTime(QDate(2025, 1, 22), QTime(19, 30)));

    const std::vector<TUrunTakipSatiri> satirlar = UrunTakipSatirlari(FisId);
    ASSERT_EQ(satirlar.size(), 4u);
    EXPECT_EQ(satirlar[3].ID, 800024);
    EXPECT_EQ(satirlar[3].Barkod, "8699999008231");
    EXPECT_EQ(satirlar[3].StokAdi, "Vişne Suyu");
    EXPECT_EQ(satirlar[3].Miktar, Currency(2));
    EXPECT_EQ(satirlar[3].Tutar, Currency(90));
    EXPECT_FALSE(satirlar[3].Okundu);

    EXPECT_FALSE(UrunTakipBasligi(1));
    EXPECT_TRUE(UrunTakipSatirlari(1).empty());
}

TEST_F(UrunTakipData, EachScanTicksTheNextUntickedLineOfTheBarcode)
{
    TUrunTakipModel model(UrunTakipSatirlari(FisId));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(model.Okut("815"), 0);
    EXPECT_EQ(model.Okut("815"), 2);
    EXPECT_EQ(model.Okut("815"), -1) << "both lines of the product are read";
    EXPECT_EQ(model.Okut("81"), -1);
    EXPECT_EQ(marks(model), "x-x-");
    EXPECT_EQ(changed.count(), 2) << "the grid learns of every tick";
    EXPECT_TRUE(model.Okundu(2));
    EXPECT_FALSE(model.Okundu(4));
}

TEST_F(UrunTakipData, TheCashierTicksOneBoxOrAll)
{
    TUrunTakipModel model(UrunTakipSatirlari(FisId));
    const QModelIndex box = model.index(1, TUrunTakipModel::colOkundu);
    EXPECT_TRUE(model.flags(box) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(1, TUrunTakipModel::colBarkod)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.setData(box, Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.index(1, TUrunTakipModel::colStokAdi), "Ayran", Qt::EditRole));
    EXPECT_EQ(marks(model), "-x--");
    model.HepsiniIsaretle(true);
    EXPECT_EQ(marks(model), "xxxx");
    model.HepsiniIsaretle(false);
    EXPECT_EQ(marks(model), "----");
    EXPECT_EQ(model.index(3, TUrunTakipModel::colTutar).data().toString(), "90,00");
}

TEST_F(UrunTakipData, StoresEveryMarkAsTheModelHoldsIt)
{
    dmdPrj->connDB.execute("UPDATE TBL_POS_FIS_DETAY SET OKUTULDU = 1 WHERE ID = 800022");
    TUrunTakipModel model(UrunTakipSatirlari(FisId));
    model.Okut("815");
    model.setData(model.index(1, TUrunTakipModel::colOkundu), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(UrunTakipKaydet(model.Satirlar()), "");
    EXPECT_EQ(storedMarks(), "x---");
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

TEST_F(UrunTakipData, AFailedStoreChangesNoMark)
{
    dmdPrj->connDB.executeScript("CREATE TRIGGER TR_FAIL BEFORE UPDATE ON TBL_POS_FIS_DETAY WHEN NEW.ID = 800024 "
                                 "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END;");
    TUrunTakipModel model(UrunTakipSatirlari(FisId));
    model.HepsiniIsaretle(true);
    const QString message = UrunTakipKaydet(model.Satirlar());
    EXPECT_TRUE(message.startsWith("Kayıt Yapılamadı.!")) << message.toStdString();
    EXPECT_TRUE(message.contains("disk dolu")) << message.toStdString();
    EXPECT_EQ(storedMarks(), "----");
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

}  // namespace
