// Storing through the sales form: what the form gathers for the store (the list as shown, the
// keypad's cash-movement mode, the recalled parked receipt) and what it does with the result.
#include "SalesFormSupport.h"

#include "ReceiptTestSupport.h"

#include "sales/forms/payment/TillFisStore.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Item entry as the store reads it: the mode values and the typed reason.
class StoreItemEntry : public IItemEntry {
public:
    // Only the cash-in mode reports kasaGiris; every other mode reads as 0. A test sets kasaGiris
    // to make the store write a cash-in movement instead of a sale.
    int Mode(TKeypadMode AMode) const override { return AMode == TKeypadMode::IsKasaGiris ? kasaGiris : 0; }
    QString KasaGirisCikisAciklama() const override { return aciklama; }
    int kasaGiris = 0;
    QString aciklama;
};

class StoreParked : public IParkedReceipts {
public:
    QString AktifBekletmeKodu() const override { return kod; }
    // Clearing empties kod, so a test reads kod to see whether the store forgot the recalled
    // parked receipt.
    void ClearAktifBekletmeKodu(TSaleSession&) override { kod.clear(); }
    QString kod;
};

// A writer that refuses the document and tells the cashier why, noting whether the alert was
// already on the screen while it wrote.
class RefusingWriter : public IEDocumentWriter {
public:
    // Records the number it was handed and raises an alert through the form's calls. It then reads
    // the alert label at that very moment, while the store's transaction is still open, and
    // returns a default result.
    EDocumentResult CreateEFaturaXML(const TFis& Fis, const QDateTime&, const EDocumentTill&,
                                     IEDocumentForm& Calls) override
    {
        number = Fis.EFaturaKodu();
        Calls.ShowErrorAlert("E-ARŞİV OLUŞTURULAMADI", nullptr);
        alertWhileWriting = ScreenText(*form, "lblErrorAlert");
        return EDocumentResult();
    }
    TfrmMain* form = nullptr;
    QString number;
    QString alertWhileWriting;
};

}  // namespace

class ReceiptStoreFormTest : public SalesFormTest {
protected:
    // Puts the test's store into the form's services before the form is built, so the form and the
    // store work on one session. Each test calls it first.
    TfrmMain& makeStoringForm()
    {
        TSalesFormServices wired = services.services();
        wired.FisStore = &store;
        form = std::make_unique<TfrmMain>(wired);
        return *form;
    }
    QVariant count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table); }

    StoreItemEntry entry;
    StoreParked parked;
    RefusingWriter writer;
    // Declared after entry, parked and writer so that those three exist when the store is built
    // with them; tests steer the store by setting their fields before SaveFis.
    TillFisStore store {entry, parked, &writer};
};

TEST_F(ReceiptStoreFormTest, StoresTheReceiptAsShownAndForgetsTheRecalledParkedReceipt)
{
    TfrmMain& f = makeStoringForm();
    ScreenFis()->AddRow(Satis("KOLA", "2", "5", 10));
    ScreenFis()->AddRow(new TOdemeRow(0, M("10"), Currency(), {}, {}, {}, Currency(), Currency()));
    dataModule->connDB.execute("INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, BARKOD) VALUES ('P1', '1')");
    parked.kod = "P1";

    const int id = store.SaveFis(f.Session(), -1, QString());

    ASSERT_GT(id, 0);
    const QString fisID = QString::number(id);
    // Each shown list line becomes one log row, in screen order, so the joined ACIKLAMA values
    // equal the two captions joined by "/".
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(ACIKLAMA, '/') FROM TBL_POS_FIS_LOG WHERE FISID = " + fisID).toString(),
              f.lstSatisModel->Item(0).Caption + "/" + f.lstSatisModel->Item(1).Caption);
    EXPECT_EQ(scalar("SELECT KASIYERADI FROM TBL_POS_FIS_DETAY WHERE FISID = " + fisID).toString(), "Kemal Aksoy");
    // A successful store deletes the recalled parked rows and clears the parked code.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_BEKLETME WHERE ISLEMKODU = 'P1'").toInt(), 0);
    EXPECT_TRUE(parked.kod.isEmpty());
    EXPECT_TRUE(ScreenText(f, "lblErrorAlert").isEmpty());
}

TEST_F(ReceiptStoreFormTest, StoresTheCashInTypedOnTheKeypad)
{
    TfrmMain& f = makeStoringForm();
    entry.kasaGiris = 2;
    // A cash-in mode of 2 with "150" as the typed barcode and the typed reason is stored as a
    // header of TIP 4, amount 150 and that reason.
    entry.aciklama = "BOZUK PARA";
    f.Session().Barkod = "150";

    const int id = store.SaveFis(f.Session(), 0, QString());
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        scalar("SELECT TIP || '/' || TUTAR || '/' || ACIKLAMA FROM TBL_POS_FIS_MAIN WHERE ID = " + QString::number(id))
            .toString(),
        "4/150/BOZUK PARA");
}

TEST_F(ReceiptStoreFormTest, ShowsAFailedStepAfterTheRollBackAndKeepsTheParkedReceipt)
{
    TfrmMain& f = makeStoringForm();
    const int stored = count("TBL_POS_FIS_MAIN").toInt();
    ScreenFis()->AddRow(Satis("KOLA", "2", "5", 10));
    parked.kod = "P1";
    // The trigger aborts every line insert, so the store fails after writing its header. The
    // unchanged header count shows that the header was rolled back too.
    dataModule->connDB.execute("CREATE TRIGGER TR_REFUSE BEFORE INSERT ON TBL_POS_FIS_DETAY BEGIN "
                               "SELECT RAISE(ABORT, 'disk dolu'); END");

    EXPECT_EQ(store.SaveFis(f.Session(), -1, QString()), 0);

    // The alert is "HATA : " followed by the database's message, here the trigger's text.
    EXPECT_TRUE(ScreenText(f, "lblErrorAlert").startsWith("HATA : ")) << ScreenText(f, "lblErrorAlert").toStdString();
    EXPECT_TRUE(ScreenText(f, "lblErrorAlert").contains("disk dolu"));
    EXPECT_FALSE(dataModule->connDB.inTransaction());
    EXPECT_EQ(count("TBL_POS_FIS_MAIN").toInt(), stored);
    // A failed store keeps the recalled parked code.
    EXPECT_EQ(parked.kod, "P1");
}

TEST_F(ReceiptStoreFormTest, ShowsWhatTheEDocumentWriterSaidOnlyAfterTheRollBack)
{
    TfrmMain& f = makeStoringForm();
    writer.form = &f;
    // A tax number and an archive series make this paid receipt take an e-archive number that
    // begins with "ABC", so the writer is called.
    SettingsText(f, "edtVergiNo")->setText("1234567890");
    SettingsText(f, "edtEArsivSeri")->setText("ABC");
    SettingsCombo(f, "cbxYazarKasaTip")->setCurrentIndex(0);
    ScreenFis()->AddRow(Satis("KOLA", "2", "5", 10));
    ScreenFis()->AddRow(new TOdemeRow(0, M("10"), Currency(), {}, {}, {}, Currency(), Currency()));

    EXPECT_EQ(store.SaveFis(f.Session(), -1, QString()), 0);

    EXPECT_TRUE(writer.number.startsWith("ABC")) << writer.number.toStdString();
    // An empty label while writing, then the writer's text afterwards, shows that the alert is
    // held back until after the rollback.
    EXPECT_TRUE(writer.alertWhileWriting.isEmpty());
    EXPECT_EQ(ScreenText(f, "lblErrorAlert"), "E-ARŞİV OLUŞTURULAMADI");
    EXPECT_FALSE(dataModule->connDB.inTransaction());
}
