// Void, merge, move, status and reservations from the table plan: the stored bills after each,
// and that a table another till entered meanwhile stops the command without changing a row.

#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"
#include "sales/ModalScript.h"

#include "core/widgets/ColorButton.h"
#include "tables/forms/KartListesi.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/MasaIslemleri.h"
#include "tables/forms/untAdisyonBilgi.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untRezervasyon.h"
#include "tables/forms/untlstAcikAdisyon.h"
#include "tables/model/AdisyonIslemleri.h"

#include "sales/forms/widgets/MessageDialog.h"

#include "core/data/untDataModule.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untQuestion.h"
#include "core/widgets/ColorButton.h"
#include "core/lists/untlstRezervasyon.h"
#include "core/widgets/ColorButton.h"
#include "platform/db/DbCall.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString IslemOkCaption = QStringLiteral("  .          T A M A M          .");

// Fixture for the table plan's commands: on top of TablePlanKasiyerTest it adds a TERAS section
// with one table, and gives helpers that seed bills, lines, payments and promotions, snapshot the
// rows the commands may change, and answer the plan's modal dialogs.
class MasaIslemleri : public TablePlanKasiyerTest {
protected:
    void SetUp() override
    {
        TablePlanKasiyerTest::SetUp();
        // Table 43 (MASANO 3, button btnMasa4003) sits in another section. It is the target of the
        // move tests and the target table of the refused merges.
        Exec("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (4, 'TERAS', 4)");
        Exec("INSERT INTO TBL_ADISYON_MASA (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME, BUTTONWIDTH, BUTTONHEIGHT) "
             "VALUES (43, 4, 3, 'TERAS 3', 'btnMasa4003', 150, 110)");
    }

    // Each call builds a new plan from the AktifKasiyer and the plan settings of that moment. A
    // test that changes AktifKasiyer must do so before calling Plan.
    std::unique_ptr<TfrmMasa> Plan()
    {
        return std::make_unique<TfrmMasa>(TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari()});
    }

    void Adisyon(int ID, int MasaID, int Kisi, double Tutar, const QString& CariAdi = QString())
    {
        // Table number and name are copied from TBL_ADISYON_MASA by the SELECT, so a MasaID with
        // no table inserts no bill at all. The bill's ID doubles as its BELGEKODU, and every bill
        // gets the same date, cashier and ACIKLAMA.
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASAID, MASANO, MASAADI, KISISAYISI, "
             "TUTAR, CARIADI, KASIYERKODU, KASIYERADI, ACIKLAMA, APPNAME) SELECT @ID, @ID, 9, '2026-06-21 19:30:00', "
             "ID, MASANO, MASAADI, @KISI, @TUTAR, @CARIADI, '5', 'ELİF', 'pencere', 'EXE' "
             "FROM TBL_ADISYON_MASA WHERE ID = @MASAID",
             {{"@ID", ID}, {"@MASAID", MasaID}, {"@KISI", Kisi}, {"@TUTAR", Tutar}, {"@CARIADI", CariAdi}});
    }
    // A line of the bill with one option; its id.
    int Satir(int AdisyonID, int SatirNo, const QString& StokAdi, double Tutar)
    {
        // MIKTAR is 1, so FIYAT and TUTAR both take the line's amount.
        Exec("INSERT INTO TBL_ADISYON_DETAY (ADISYONID, SATIRNO, STOKADI, MIKTAR, FIYAT, TUTAR) VALUES (@A, @N, "
             "@S, 1, @T, @T)",
             {{"@A", AdisyonID}, {"@N", SatirNo}, {"@S", StokAdi}, {"@T", Tutar}});
        // last_insert_rowid is read right after the line's insert, before the option insert below
        // replaces it.
        const int id = QueryRows(Db(), "SELECT last_insert_rowid()").value(0).toInt();
        // The option text is the stock name with " SOS" appended, e.g. KÖFTE gives "KÖFTE SOS".
        // The merge test expects that text to follow its line to the surviving bill.
        Exec("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, ACIKLAMA) VALUES (@D, @S || ' SOS')",
             {{"@D", id}, {"@S", StokAdi}});
        return id;
    }
    void Odeme(int AdisyonID, double Tutar)
    {
        // The payment is stored negated, so Odeme(3102, 20.00) writes -20, which is what the merge
        // test reads back as "3101|-20".
        Exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (@A, 1, @T)",
             {{"@A", AdisyonID}, {"@T", -Tutar}});
    }

    // 3101 (2 persons, 150,00, a promotion), 3102 (1 person, 80,00, paid 20,00 of it) and 3103
    // (3 persons, 45,50) on SALON 5.
    void UcAdisyon()
    {
        Adisyon(3101, 5, 2, 150.00);
        Satir(3101, 1, "KÖFTE", 90.00);
        Satir(3101, 2, "AYRAN", 60.00);
        // Only 3101 carries a promotion, so a merge must keep it on the surviving bill.
        Exec("INSERT INTO TBL_ADISYON_PROMOSYON (ADISYONID, PROMOSYONTIPI, ACIKLAMA, INDTUTAR) VALUES "
             "(3101, 'Y', 'YUVARLAMA', 0.5)");
        Adisyon(3102, 5, 1, 80.00);
        Satir(3102, 1, "PİDE", 80.00);
        // The part payment sits on 3102, a bill the merge voids, so it has to move to 3101.
        Odeme(3102, 20.00);
        Adisyon(3103, 5, 3, 45.50);
        Satir(3103, 1, "ÇAY", 45.50);
    }

    // Every row the bill commands may touch, to show that a refused one changed none.
    QStringList Satirlar()
    {
        // Concatenates the listed columns of five tables, each ordered by ID. Two snapshots
        // compare equal only when no row was added or removed and none of these columns changed;
        // other columns are not compared.
        return QueryRows(Db(),
                         "SELECT ID, MASAID, MASANO, MASAADI, KISISAYISI, TUTAR, ISIPTAL, IPTALACIKLAMA FROM "
                         "TBL_ADISYON_MAIN ORDER BY ID")
            + QueryRows(Db(), "SELECT ID, ADISYONID, SATIRNO FROM TBL_ADISYON_DETAY ORDER BY ID")
            + QueryRows(Db(), "SELECT ID, ADISYONDETAYID FROM TBL_ADISYON_DETAY_OZELLIK ORDER BY ID")
            + QueryRows(Db(), "SELECT ID, ADISYONID FROM TBL_ADISYON_PROMOSYON ORDER BY ID")
            + QueryRows(Db(), "SELECT ID, ADISYONID, TUTAR FROM TBL_ADISYON_ODEME ORDER BY ID");
    }

    // The plan's info label, where the commands report that they wait for a table, were cancelled
    // or finished.
    static QString Bilgi(TfrmMasa& Plan) { return Plan.lblInfo->text(); }

    static void KartTikla(KartListesi* Grid, const QString& Text)
    {
        // Clicks the first card whose text contains Text, at the centre of its cell, so an amount
        // such as "150,00" is enough to pick a bill.
        for (int r = 0; r < Grid->Kartlar()->rowCount(); ++r) {
            if (Grid->Kartlar()->item(r)->text().contains(Text)) {
                const QRect rect = Grid->visualRect(Grid->Kartlar()->index(r, 0));
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, rect.center());
                return;
            }
        }
        // Records a failure but returns normally, so the caller's later steps still run.
        ADD_FAILURE() << "no card " << Text.toStdString();
    }

    // Answers the plan's own message box with the button of that caption; its text.
    static ModalScript::Step Mesaj(QString* Metin, const QString& Buton = IslemOkCaption)
    {
        // A modal of another kind is closed and Metin is left unchanged, so the caller's check on
        // the text shows the mismatch.
        return [Metin, Buton](QWidget* modal) {
            // Reads the label before clicking, since the click closes the dialog.
            auto* dialog = As<MessageDialog>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            *Metin = dialog->lblText->text();
            FindButton(dialog, Buton)->click();
        };
    }
    static ModalScript::Step Soru(QString* Metin, QString* Kabul, bool Evet)
    {
        // Captures the pointers by value; the strings they point to must outlive the script.
        return [=](QWidget* modal) {
            auto* question = As<TfrmQuestion>(modal);
            if (!question) {
                modal->close();
                return;
            }
            *Metin = question->windowTitle() + "|" + question->lblQuestion->text();
            *Kabul = question->btnOk->text() + "|" + question->btnCancel->text();
            (Evet ? question->btnOk : question->btnCancel)->click();
        };
    }
};

// The merge --------------------------------------------------------------------------------

TEST_F(MasaIslemleri, ThreeBillsMergedAndPaidLeaveTheOldestWithEverything)
{
    // Three open bills on SALON 5; the plan opens on table 5's button.
    UcAdisyon();
    auto plan = Plan();
    plan->MasaClick("btnMasa1005");
    QString soru;
    QString butonlar;
    // The first modal must be the open-bill picker in merge mode. All three cards are picked by
    // amount, then the button that merges and takes payment is pressed. The second modal is the
    // confirmation, answered yes.
    ModalScript script({[&](QWidget* modal) {
                            auto* picker = As<TfrmlstAcikAdisyon>(modal);
                            ASSERT_NE(picker, nullptr);
                            EXPECT_TRUE(picker->IsBirlestir());
                            for (const char* tutar : {"150,00", "80,00", "45,50"})
                                KartTikla(picker->grdAdisyon, tutar);
                            picker->btnBirlestirHesapAl->click();
                        },
                        Soru(&soru, &butonlar, true)});
    plan->btnBirlestir1->click();
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    // The question and captions for merge-and-pay differ from a plain merge's; compare the next
    // test.
    EXPECT_EQ(soru, "Birleştirme|ADISYONLARI BİRLEŞTİRMEK VE HESAP ALMAK\r\n\r\nİSTİYOR MUSUNUZ ?");
    EXPECT_EQ(butonlar, "Birleştir Hesap Al|Vazgeç");

    // 3101, the lowest id, survives with 2+1+3 = 6 persons and 150 + 80 + 45,50 = 275,5. The other
    // two are voided.
    EXPECT_EQ(
        QueryRows(Db(), "SELECT ID, KISISAYISI, TUTAR, ISIPTAL FROM TBL_ADISYON_MAIN WHERE ID BETWEEN 3101 AND 3103"),
        (QStringList {"3101|6|275,5|False", "3102|1|80|True", "3103|3|45,5|True"}));
    // The moved lines are numbered after 3101's own two (PİDE 3, ÇAY 4), and each line's option
    // stays joined to it.
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT D.SATIRNO, D.STOKADI, O.ACIKLAMA FROM TBL_ADISYON_DETAY D JOIN "
                        "TBL_ADISYON_DETAY_OZELLIK O ON O.ADISYONDETAYID = D.ID WHERE D.ADISYONID = 3101 "
                        "ORDER BY D.SATIRNO"),
              (QStringList {"1|KÖFTE|KÖFTE SOS", "2|AYRAN|AYRAN SOS", "3|PİDE|PİDE SOS", "4|ÇAY|ÇAY SOS"}));
    // 3102's -20 payment now belongs to 3101 and no other payment of the three remains.
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONID, TUTAR FROM TBL_ADISYON_ODEME WHERE ADISYONID BETWEEN 3101 AND 3103"),
              QStringList {"3101|-20"});
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONID FROM TBL_ADISYON_PROMOSYON"), QStringList {"3101"});
    // The voided bill's reason names the bill it went into.
    EXPECT_EQ(QueryRows(Db(), "SELECT IPTALACIKLAMA FROM TBL_ADISYON_MAIN WHERE ID = 3102"),
              QStringList {"ADISYON BIRLESTIRILDI : 3101"});

    // Merge-and-pay hands the surviving bill back to the caller for payment instead of leaving the
    // plan open.
    ASSERT_EQ(plan->Sonuc(), TMasaPlanSonucu::Teslim);
    std::optional<TMasaSecimi> secim = plan->TakeSecim();
    ASSERT_TRUE(secim.has_value());
    EXPECT_FALSE(secim->IsAdisyon) << "opened for payment";
    EXPECT_EQ(secim->Adisyon->AdisyonID(), "3101");
    EXPECT_EQ(secim->Adisyon->KisiSayisi(), 6);
    // Exactly one lock row is left, on table 5.
    EXPECT_EQ(Kilitler(), QStringList {"5|Kemal Aksoy|H"});
}

TEST_F(MasaIslemleri, AMergeNotConfirmedChangesNothing)
{
    UcAdisyon();
    // Snapshot taken before the plan opens, so anything the plan writes would show in the
    // comparison.
    const QStringList once = Satirlar();
    auto plan = Plan();
    plan->MasaClick("btnMasa1005");
    QString soru;
    QString butonlar;
    ModalScript script({[&](QWidget* modal) {
                            auto* picker = As<TfrmlstAcikAdisyon>(modal);
                            ASSERT_NE(picker, nullptr);
                            KartTikla(picker->grdAdisyon, "150,00");
                            KartTikla(picker->grdAdisyon, "45,50");
                            // btnOk is the plain merge, whose question lacks the payment part and
                            // whose buttons read Birleştir|Vazgeç.
                            picker->btnOk->click();
                        },
                        Soru(&soru, &butonlar, false)});
    plan->btnBirlestir1->click();
    EXPECT_EQ(soru, "Birleştirme|ADISYONLARI BİRLEŞTİRMEK \r\n\r\nİSTİYOR MUSUNUZ ?");
    EXPECT_EQ(butonlar, "Birleştir|Vazgeç");
    EXPECT_EQ(Bilgi(*plan), "Birleştirme İşlemi İptal Edildi");
    EXPECT_EQ(Satirlar(), once);
    EXPECT_FALSE(plan->TakeSecim().has_value());
}

// One source bill waits for a target: its own bill is refused, a free table ends the merge,
// another table's bill receives it and survives.
TEST_F(MasaIslemleri, TwoStepMergeWaitsForAnotherBillAndTheTargetSurvives)
{
    // Table 1 holds a single bill, so the merge button has nothing to pick from and instead waits
    // for a target.
    Adisyon(3150, 1, 4, 212.40);
    Satir(3150, 1, "MANTI", 212.40);
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    plan->btnBirlestir1->click();
    EXPECT_EQ(Bilgi(*plan), "Lütfen Birleştirilecek Hedef Adisyonu Seçiniz.!");
    // Waiting for a target hides the menu and keeps the source bill's id.
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
    EXPECT_EQ(plan->Islemler().KaynakAdisyonId(), 3150);

    // Touching the source's own table is refused without dropping the source.
    plan->MasaClick("btnMasa1001");
    EXPECT_EQ(Bilgi(*plan), "Lütfen Başka Bir Adisyon Seçiniz.");
    EXPECT_EQ(plan->Islemler().KaynakAdisyonId(), 3150) << "the source stays chosen";

    // A table without an open bill ends the merge: the source is cleared and the menu stays
    // hidden.
    plan->MasaClick("btnMasa1003");
    EXPECT_EQ(Bilgi(*plan), "İşlem İptal Edildi.!");
    EXPECT_EQ(plan->Islemler().KaynakAdisyonId(), 0);
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));

    plan->MasaClick("btnMasa1001");
    plan->btnBirlestir1->click();
    QString soru;
    QString butonlar;
    // The script is set up only now, because no modal appears until a target is touched.
    ModalScript script({Soru(&soru, &butonlar, true)});
    // Table 2 holds an open bill, whose id is looked up by table below. The two-step confirmation
    // has its own question and captions.
    plan->MasaClick("btnMasa1002");
    EXPECT_EQ(soru, "Birleştirme|ADİSYONU BİRLEŞTİRMEK \r\n\r\nİSTİYOR MUSUNUZ ?");
    EXPECT_EQ(butonlar, "Birleştir (Nakit)|Vazgeç (İptal)");
    EXPECT_EQ(Bilgi(*plan), "Birleştirme İşlemi Tamamlandı");
    const QString hedef = QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_MAIN WHERE MASAID = 2 AND ISIPTAL = 0").value(0);
    // The line moved to the target bill, and the source bill is voided.
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONID FROM TBL_ADISYON_DETAY WHERE STOKADI = 'MANTI'"), QStringList {hedef});
    EXPECT_EQ(QueryRows(Db(), "SELECT ISIPTAL FROM TBL_ADISYON_MAIN WHERE ID = 3150"), QStringList {"True"});
    EXPECT_EQ(plan->Islemler().KaynakAdisyonId(), 0);
    // Table 1 now draws in the same state as table 3, which has no bill.
    EXPECT_EQ(plan->Etiket("btnMasa1001")->property("state").toString(),
              plan->Etiket("btnMasa1003")->property("state").toString())
        << "SALON 1 is drawn free";
}

// The question of a merge waits for the waiter as long as it takes: the plan's refresh, whose
// timer runs on under it, must not read the tables anew under the bill that was touched, or the
// merge lands on whatever bill the plan holds there afterwards.
TEST_F(MasaIslemleri, TheRefreshDuringTheMergeQuestionKeepsTheTouchedTarget)
{
    Adisyon(3150, 1, 4, 212.40);
    Satir(3150, 1, "MANTI", 212.40);
    // Unlike the previous test, table 3 now holds an open bill, 3160, so it is a valid target.
    Adisyon(3160, 3, 2, 90.00);
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    plan->btnBirlestir1->click();
    ModalScript script({[&](QWidget* modal) {
        auto* question = As<TfrmQuestion>(modal);
        ASSERT_NE(question, nullptr);
        // The refresh timer fires while the confirmation is still open, just as it would while a
        // waiter hesitates.
        plan->tmrRefreshTimer();
        question->btnOk->click();
    }});
    plan->MasaClick("btnMasa1003");
    EXPECT_EQ(Bilgi(*plan), "Birleştirme İşlemi Tamamlandı");
    // The line landed on 3160, the bill that was touched, and only the source was voided.
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONID FROM TBL_ADISYON_DETAY WHERE STOKADI = 'MANTI'"), QStringList {"3160"});
    EXPECT_EQ(QueryRows(Db(), "SELECT ID, ISIPTAL FROM TBL_ADISYON_MAIN WHERE ID IN (3150, 3160) ORDER BY ID"),
              (QStringList {"3150|True", "3160|False"}));
    // After a refresh, table 3's label shows the sum 90,00 + 212,40 = 302,40.
    plan->tmrRefreshTimer();
    EXPECT_TRUE(plan->Etiket("btnMasa1003")->text().contains("302,40"))
        << plan->Etiket("btnMasa1003")->text().toStdString();
}

// One refused merge: a table another till holds, SQL that changes a bill beforehand, and which
// message is expected.
struct BirlestirmeRed {
    const char* Ad;
    // A table id that cashier "7", Selin, locks before the merge.
    int KilitMasa;  // 0: none
    // Run before the snapshot; an empty string means no change.
    const char* Degisiklik;  // what happened to a bill meanwhile
    // True expects the lock message naming Selin; false expects the message for a bill that is no
    // longer open.
    bool KilitMesaji;
};

class MasaIslemleriRed : public MasaIslemleri, public ::testing::WithParamInterface<BirlestirmeRed> { };

// Whatever happened since the plan read the tables, a refused merge changes no row.
TEST_P(MasaIslemleriRed, ATwoStepMergeIsRefusedAndChangesNoRow)
{
    // The source on table 1 and the target on TERAS 3 with a part payment, so a refusal must also
    // leave the payment in place.
    Adisyon(3150, 1, 4, 212.40);
    Satir(3150, 1, "MANTI", 212.40);
    Adisyon(3160, 43, 2, 50.00);
    Satir(3160, 1, "SU", 50.00);
    Odeme(3160, 10.00);
    // Tests the first character, so an empty string runs no SQL.
    if (*GetParam().Degisiklik)
        Exec(GetParam().Degisiklik);
    if (GetParam().KilitMasa)
        AddKilit(GetParam().KilitMasa, "7", "Selin", "H", 2);
    const QStringList once = Satirlar();
    // Calls the model directly, without a plan, so the refusal comes from the merge itself and not
    // from the plan's checks.
    const TAdisyonIslemSonucu sonuc = AdisyonBirlestir(3150, 3160, AktifKasiyer.KasiyerNo);
    EXPECT_FALSE(sonuc.Tamam);
    if (GetParam().KilitMesaji)
        EXPECT_TRUE(sonuc.Mesaj.startsWith("Selin Şu An ")) << sonuc.Mesaj.toStdString();
    else
        EXPECT_EQ(sonuc.Mesaj, AdisyonAcikDegilMesaji());
    // The refused merge changed no row of any snapshotted table.
    EXPECT_EQ(Satirlar(), once);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MasaIslemleriRed,
    ::testing::Values(BirlestirmeRed {"TargetTablePaidOnAnotherTill", 43, "", true},
                      BirlestirmeRed {"SourceTableEnteredOnAnotherTill", 1, "", true},
                      BirlestirmeRed {"TargetClosedByAReceipt", 0,
                                      "UPDATE TBL_ADISYON_MAIN SET FISID = (SELECT MIN(ID) FROM TBL_POS_FIS_MAIN) "
                                      "WHERE ID = 3160",
                                      false},
                      BirlestirmeRed {"SourceVoided", 0, "UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = 3150",
                                      false}),
    [](const ::testing::TestParamInfo<BirlestirmeRed>& Info) { return std::string(Info.param.Ad); });

// The procedure refuses by itself what is not two open bills, whatever its caller checked.
TEST_F(MasaIslemleri, TheMergeProcedureRefusesWhatIsNotTwoOpenBills)
{
    UcAdisyon();
    // 3103 is voided before the snapshot, so the list that includes it names a bill that is not
    // open.
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = 3103");
    const QStringList once = Satirlar();
    // Each case uses either the id list (Ids) or the two-step pair Kaynak/Hedef when Ids is null.
    // The cases cover a duplicated id, a bill merged into itself, and a voided target.
    const struct {
        const char* Ids;
        int Kaynak;
        int Hedef;
    } cases[] = {
        {"3101,3102,3103", 0, 0},  // one of them voided
        {"3101,3102,999", 0, 0},  // one unknown
        {"3101", 0, 0},  // one alone
        {"3101,3101", 0, 0},      {nullptr, 3101, 3101}, {nullptr, 3102, 3103},
    };
    for (const auto& c : cases) {
        // A new call for each case, so no parameter of the previous case carries over.
        db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_BIRLESTIRME;1");
        if (c.Ids)
            call.set("@ADISYONIDS", QString::fromLatin1(c.Ids));
        else
            call.set("@KAYNAKADISYONID", c.Kaynak).set("@HEDEFADISYONID", c.Hedef);
        call.execute();
        // A return value of 0 means refused, and the snapshot must still be equal.
        EXPECT_EQ(call.returnValue().toInt(), 0) << (c.Ids ? c.Ids : "two-step");
        EXPECT_EQ(Satirlar(), once) << (c.Ids ? c.Ids : "two-step");
    }
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_BIRLESTIRME;1");
    // Spaces, a trailing comma and reversed order are accepted. The return value is the survivor,
    // the lowest id 3101; this call does merge 3102 into it.
    call.set("@ADISYONIDS", QStringLiteral(" 3102, 3101 ,")).execute();
    EXPECT_EQ(call.returnValue().toInt(), 3101) << "the lowest id survives, in any order";
}

// The merged bill keeps the discounts its bills were given (MANTI 212,40 merged into the 50,00
// of TERAS 3): the amounts add up, and a percentage stays only when both bills had that same one,
// since the till works a percentage out again on the whole bill.
TEST_F(MasaIslemleri, AMergedBillKeepsTheDiscountsItsBillsWereGiven)
{
    // One bill's discount: its percentage, its amount as comma-decimal text, and the cashier who
    // gave it.
    struct Indirim {
        int yuzde;
        const char* tutar;
        const char* kasiyer;  // who gave it, its code and name alike; none without
    };
    // Worked from the cases: with 10% on each bill, -21,24 (10% of 212,40) and -5 (10% of 50,00)
    // add up to -26,24 and 10 stays. With 5% and 10%, the amounts still add up to -15,62 but the
    // percentage becomes 0. The target's cashier is kept when it has one, otherwise the source's.
    const struct {
        const char* ad;
        Indirim kaynak;  // 3150's
        Indirim hedef;  // 3160's, which survives
        const char* birlesik;  // INDYUZDE, INDTUTAR and INDIRIMKASIYERADI of the merged bill
    } cases[] = {
        {"an amount on the source", {0, "-20", "AYŞE"}, {0, "0", nullptr}, "0|-20|AYŞE"},
        {"an amount on each", {0, "-20", "AYŞE"}, {0, "-5", "CAN"}, "0|-25|CAN"},
        {"the same percentage on each", {10, "-21,24", "AYŞE"}, {10, "-5", "CAN"}, "10|-26,24|CAN"},
        {"a percentage on the target only", {0, "0", nullptr}, {10, "-5", "CAN"}, "0|-5|CAN"},
        {"two percentages", {5, "-10,62", "AYŞE"}, {10, "-5", "CAN"}, "0|-15,62|CAN"},
        {"none", {0, "0", nullptr}, {0, "0", nullptr}, "0|0|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad);
        // Removes the previous case's bills so each case starts from the same two.
        Exec("DELETE FROM TBL_ADISYON_MAIN WHERE ID IN (3150, 3160)");
        Adisyon(3150, 1, 4, 212.40);
        Satir(3150, 1, "MANTI", 212.40);
        Adisyon(3160, 43, 2, 50.00);
        Satir(3160, 1, "SU", 50.00);
        for (const auto& [id, indirim] : {std::pair {3150, c.kaynak}, std::pair {3160, c.hedef}}) {
            // A null QVariant stores NULL when no cashier gave a discount, which the "none" case
            // reads back as an empty name.
            const QVariant kasiyer = indirim.kasiyer ? QVariant(QString::fromUtf8(indirim.kasiyer)) : QVariant();
            // @K fills both the cashier code and the cashier name.
            Exec("UPDATE TBL_ADISYON_MAIN SET INDYUZDE = @Y, INDTUTAR = @T, INDIRIMKASIYERKODU = @K, "
                 "INDIRIMKASIYERADI = @K WHERE ID = @ID",
                 {{"@Y", indirim.yuzde},
                  {"@T", QVariant::fromValue(Currency::fromString(QString::fromLatin1(indirim.tutar)))},
                  {"@K", kasiyer},
                  {"@ID", id}});
        }
        // Every case must succeed; only the surviving 3160's discount columns are compared.
        ASSERT_TRUE(AdisyonBirlestir(3150, 3160, AktifKasiyer.KasiyerNo).Tamam);
        EXPECT_EQ(QueryRows(Db(), "SELECT INDYUZDE, INDTUTAR, INDIRIMKASIYERADI FROM TBL_ADISYON_MAIN WHERE ID = 3160"),
                  QStringList {QString::fromUtf8(c.birlesik)});
    }
}

// The move ---------------------------------------------------------------------------------

TEST_F(MasaIslemleri, AMovedBillChangesOnlyItsTable)
{
    // A customer name is set so that a column outside the table fields is also checked for staying
    // unchanged.
    Adisyon(3150, 1, 4, 212.40, "Deniz Yıldız");
    Satir(3150, 1, "MANTI", 212.40);
    // SELECT * captures every column for the comparison below.
    const QString sutunlar = "SELECT * FROM TBL_ADISYON_MAIN WHERE ID = 3150";
    const QStringList once = QueryRows(Db(), sutunlar);
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    // The move keeps the chosen bill and its button until a target table is touched.
    plan->btnMasaTransfer1->click();
    EXPECT_EQ(Bilgi(*plan), "Lütfen Adisyonun Aktarılacağı Masayı Seçiniz.!");
    EXPECT_EQ(plan->Islemler().SecilenAdisyonID(), 3150);
    EXPECT_EQ(plan->Islemler().SecilenButton(), "btnMasa1001");
    plan->MasaClick("btnMasa4003");
    // Touching the target ends the move and clears the chosen bill.
    EXPECT_EQ(plan->Islemler().SecilenAdisyonID(), 0);

    const QStringList sonra = QueryRows(Db(), sutunlar);
    ASSERT_EQ(once.size(), 1);
    ASSERT_EQ(sonra.size(), 1);
    const QStringList a = once.front().split('|');
    const QStringList b = sonra.front().split('|');
    // Column names ordered by cid line up with the columns of SELECT *.
    const QStringList adlar = QueryRows(Db(), "SELECT name FROM pragma_table_info('TBL_ADISYON_MAIN') ORDER BY cid");
    QStringList degisen;
    for (int i = 0; i < adlar.size(); ++i) {
        // value(i) returns an empty string past the end, so a short row still compares without
        // throwing.
        if (a.value(i) != b.value(i))
            degisen << adlar[i] + "=" + b.value(i);
    }
    // CHANGEDATE is left out, since it is expected to change on any update.
    degisen.removeIf([](const QString& s) { return s.startsWith("CHANGEDATE="); });
    // Only the three table fields changed; the line still belongs to 3150.
    EXPECT_EQ(degisen, (QStringList {"MASAID=43", "MASANO=3", "MASAADI=TERAS 3"}));
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONID FROM TBL_ADISYON_DETAY WHERE STOKADI = 'MANTI'"), QStringList {"3150"});
    EXPECT_TRUE(Kilitler().isEmpty()) << "the move leaves no lock";
}

// Another till entered SALON 1 after the bill was chosen: the target click drops the move.
TEST_F(MasaIslemleri, AMoveWhoseSourceWasEnteredOnAnotherTillIsDropped)
{
    Adisyon(3150, 1, 4, 212.40, "Deniz Yıldız");
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    plan->btnMasaTransfer1->click();
    // The lock comes after the bill was chosen and before the target is touched, as if another
    // till entered SALON 1 in between.
    AddKilit(1, "7", "Selin", "A", 0);
    const QStringList once = Satirlar();
    QString mesaj;
    ModalScript script({Mesaj(&mesaj)});
    plan->MasaClick("btnMasa4003");
    // The message names the other till's cashier and the table, and no row changed.
    EXPECT_TRUE(mesaj.startsWith("Selin Şu An SALON 1 İsimli Masada")) << mesaj.toStdString();
    EXPECT_EQ(Satirlar(), once);
    EXPECT_EQ(plan->Islemler().SecilenAdisyonID(), 0) << "the move is dropped";
}

// A move the database fails is told, rolled back and still pending: the next touch tries again.
TEST_F(MasaIslemleri, AMoveTheDatabaseFailsStaysPending)
{
    Adisyon(3150, 1, 4, 212.40);
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    plan->btnMasaTransfer1->click();
    // The trigger aborts any update of MASAID, so the move's write fails inside the database.
    Db().executeScript("CREATE TRIGGER TR_TEST_TASIMA BEFORE UPDATE OF MASAID ON TBL_ADISYON_MAIN "
                       "BEGIN SELECT RAISE(ABORT, 'masa kilitli'); END;");
    const QStringList once = Satirlar();
    QStringList hatalar;
    // Collects the error texts reported while the notifier is in scope.
    TScopedErrorNotifier notifier([&](const QString& Text) { hatalar << Text; });
    // Fires the label's click signal directly with its button name.
    emit plan->Etiket("btnMasa4003")->Tiklandi("btnMasa4003");
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains("masa kilitli")) << hatalar[0].toStdString();
    EXPECT_EQ(Satirlar(), once);
    // The failed move left no open transaction behind.
    EXPECT_FALSE(Db().inTransaction());
    // The bill is still chosen, so the move is still pending.
    EXPECT_EQ(plan->Islemler().SecilenAdisyonID(), 3150);
    // With the trigger gone, the same target touch completes the move.
    Db().executeScript("DROP TRIGGER TR_TEST_TASIMA;");
    emit plan->Etiket("btnMasa4003")->Tiklandi("btnMasa4003");
    EXPECT_EQ(QueryRows(Db(), "SELECT MASAADI FROM TBL_ADISYON_MAIN WHERE ID = 3150"), QStringList {"TERAS 3"});
}

// The void ---------------------------------------------------------------------------------

TEST_F(MasaIslemleri, AVoidAsksThenStoresItsReason)
{
    Adisyon(3150, 1, 4, 212.40);
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    QString soru;
    // The first modal is the plan's question, answered "Evet İstiyorum"; the second asks for the
    // reason.
    ModalScript script({Mesaj(&soru, "Evet İstiyorum"), [](QWidget* modal) {
                            auto* neden = As<TfrmAciklama>(modal);
                            ASSERT_NE(neden, nullptr);
                            EXPECT_EQ(neden->windowTitle(), "İPTAL NEDENİ");
                            // The reason box is styled through its "state" property.
                            EXPECT_EQ(neden->edtAciklama->property("state").toString(), "iptal");
                            neden->edtAciklama->setPlainText("Müşteri gitti");
                            neden->btnSave->click();
                        }});
    plan->btnIptal1->click();
    EXPECT_EQ(soru, "Seçilen Adisyonu İptal Etmek İstiyor musunuz?");
    // The bill is voided with the typed reason.
    EXPECT_EQ(QueryRows(Db(), "SELECT ISIPTAL, IPTALACIKLAMA FROM TBL_ADISYON_MAIN WHERE ID = 3150"),
              QStringList {"True|Müşteri gitti"});
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
    // The label is read again and drawn like free table 3.
    EXPECT_EQ(plan->Etiket("btnMasa1001")->property("state").toString(),
              plan->Etiket("btnMasa1003")->property("state").toString())
        << "the table's label is read again";
}

TEST_F(MasaIslemleri, AVoidWhoseTableAnotherTillEntersMeanwhileChangesNothing)
{
    Adisyon(3150, 1, 4, 212.40);
    const QStringList once = Satirlar();
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    QString soru;
    QString mesaj;
    ModalScript script({Mesaj(&soru, "Evet İstiyorum"),
                        [&](QWidget* modal) {
                            auto* neden = As<TfrmAciklama>(modal);
                            ASSERT_NE(neden, nullptr);
                            // The lock is added while the reason dialog is open, after the
                            // question was answered, so the check must happen after the reason is
                            // given. The third modal is the lock message.
                            AddKilit(1, "7", "Selin", "A", 0);
                            neden->edtAciklama->setPlainText("Müşteri gitti");
                            neden->btnSave->click();
                        },
                        Mesaj(&mesaj)});
    plan->btnIptal1->click();
    EXPECT_TRUE(mesaj.startsWith("Selin Şu An SALON 1")) << mesaj.toStdString();
    EXPECT_EQ(Satirlar(), once);
}

TEST_F(MasaIslemleri, ABillWithAPartPaymentIsNotVoided)
{
    Adisyon(3150, 1, 4, 212.40);
    // A part payment on the bill bars its void.
    Odeme(3150, 12.40);
    const QStringList once = Satirlar();
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    ModalAnswerer answerer("Tamam");
    plan->btnIptal1->click();
    // Only one message appeared, the refusal, so no void question was asked.
    EXPECT_EQ(answerer.answered(), 1);
    EXPECT_TRUE(answerer.seenTexts().join('\n').contains("Parçalı Tahsilat Yapılan Adisyon İptal Edilemez.!"));
    EXPECT_EQ(Satirlar(), once);
    // The model refuses it as well when called without the plan.
    const TAdisyonIslemSonucu sonuc = AdisyonIptalEt(3150, "x", AktifKasiyer.KasiyerNo);
    EXPECT_FALSE(sonuc.Tamam) << "the model refuses it too";
    EXPECT_EQ(Satirlar(), once);
}

// Permissions ------------------------------------------------------------------------------

struct IslemYetkisi {
    // Pointer to the command's button on the plan.
    QPushButton* TfrmMasa::*Buton;
    // The permission code the supervisor prompt is expected to show.
    const char* Kod;
};

class MasaIslemYetkisi : public MasaIslemleri, public ::testing::WithParamInterface<IslemYetkisi> { };

// A cashier without the command's permission gets the supervisor prompt for its code; cancelled,
// the command neither changes a row nor leaves a mode pending.
TEST_P(MasaIslemYetkisi, WithoutThePermissionACancelledPromptStopsTheCommand)
{
    Adisyon(3150, 1, 4, 212.40);
    // Two bills on table 1, so each command has something to act on once permission is given.
    Adisyon(3151, 1, 1, 10.00);
    // Replaced before Plan(), so the plan is built for this cashier.
    AktifKasiyer = TKasiyer {"4", QString(), "4", "Deniz", "Z", false};
    const QStringList once = Satirlar();
    auto plan = Plan();
    plan->MasaClick("btnMasa1001");
    QString kod;
    ModalScript script({[&](QWidget* modal) {
        auto* prompt = As<TfrmKasiyerYetki>(modal);
        ASSERT_NE(prompt, nullptr);
        kod = prompt->edtYetkiKodu->text();
        // btnKapat cancels the prompt.
        prompt->btnKapat->click();
    }});
    ((*plan).*GetParam().Buton)->click();
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(kod, GetParam().Kod);
    EXPECT_EQ(Satirlar(), once);
    // Cancelling leaves no mode waiting for a table and no text in the info label.
    EXPECT_FALSE(plan->Islemler().Bekliyor());
    EXPECT_TRUE(plan->lblInfo->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, MasaIslemYetkisi,
                         ::testing::Values(IslemYetkisi {&TfrmMasa::btnIptal1, "ADSIPT"},
                                           IslemYetkisi {&TfrmMasa::btnBirlestir1, "ADSTRN"},
                                           IslemYetkisi {&TfrmMasa::btnMasaTransfer1, "MSADEG"},
                                           IslemYetkisi {&TfrmMasa::btnRezervasyon, "RZVSYN"}),
                         [](const ::testing::TestParamInfo<IslemYetkisi>& Info) {
                             // Each case is named after its permission code.
                             return std::string(Info.param.Kod);
                         });

// Status and reservations -------------------------------------------------------------------

// Closed without a change the panel goes; lines stored served leave it up over the plan read
// again.
TEST_F(MasaIslemleri, TheStatusWindowRefreshesThePlanOnlyWhenLinesWereServed)
{
    Adisyon(3150, 1, 4, 212.40);
    Satir(3150, 1, "MANTI", 212.40);
    // A new plan each pass, on the same bill. The first pass leaves DURUM at 0, so the second pass
    // starts from the same line.
    for (const bool servisEdildi : {false, true}) {
        auto plan = Plan();
        plan->MasaClick("btnMasa1001");
        // WhileModal reports whether a modal appeared during the click.
        const bool opened = WhileModal([&] { plan->btnAdisyonDurumu1->click(); },
                                       [&](QWidget* modal) {
                                           auto* bilgi = As<TfrmAdisyonBilgi>(modal);
                                           ASSERT_NE(bilgi, nullptr);
                                           // The plan reports a dialog open while the status
                                           // window is up, and none after.
                                           EXPECT_TRUE(plan->IsDialogOpen());
                                           EXPECT_EQ(bilgi->lblKaynakInfo->text(), "SALON 1");
                                           if (!servisEdildi) {
                                               bilgi->btnClose->click();
                                               return;
                                           }
                                           // The column click, then OK, stores the lines as
                                           // served; the expected DURUM is 3.
                                           bilgi->lstAdisyonColumnClick();
                                           bilgi->btnOk->click();
                                       });
        ASSERT_TRUE(opened);
        EXPECT_FALSE(plan->IsDialogOpen());
        // The menu is still up only in the pass that stored served lines.
        EXPECT_EQ(plan->pnlMenu->isVisibleTo(plan.get()), servisEdildi);
        EXPECT_EQ(QueryRows(Db(), "SELECT DURUM FROM TBL_ADISYON_DETAY WHERE ADISYONID = 3150"),
                  QStringList {servisEdildi ? "3" : "0"});
    }
}

// A table reserved now opens its reservation at the first touch, without the press.
TEST_F(MasaIslemleri, ATableReservedNowOpensItsReservationAtOnce)
{
    // The reservation runs from an hour before now to an hour after, so table 4 is reserved at the
    // moment of the touch.
    Exec("INSERT INTO TBL_ADISYON_REZERVASYON (ID, DURUM, MASAID, MASANO, MASAADI, BASLANGICTARIHI, BITISTARIHI, "
         "MUSTERIADI, TELEFON) VALUES (820, 0, 4, 4, 'SALON 4', datetime(GETDATE(), '-1 hour'), "
         "datetime(GETDATE(), '+1 hour'), 'Selin Aksoy', '5551234567')");
    auto plan = Plan();
    int acilan = -1;
    ModalScript script({[&](QWidget* modal) {
        auto* form = As<TfrmRezervasyon>(modal);
        ASSERT_NE(form, nullptr);
        acilan = form->RezervasyonID();
        form->btnCikis->click();
    }});
    // A touch without pressing the reservation button opens the reservation itself.
    plan->MasaClick("btnMasa1004");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(acilan, 820);
    // No reservation mode was entered, and no bill was started.
    EXPECT_FALSE(plan->Islemler().IsRezervasyon());
    EXPECT_FALSE(plan->TakeSecim().has_value()) << "no bill was started on it";
}

struct RezervasyonVakasi {
    const char* Masa;
    // 0 means the form opens for a new reservation.
    int RezervasyonID;  // the reservation that opens; 0 a new one
    // The table's reservations are listed first, and one is picked from that list.
    bool Liste;  // picked from the table's list
};

class MasaRezervasyon : public MasaIslemleri, public ::testing::WithParamInterface<RezervasyonVakasi> { };

TEST_P(MasaRezervasyon, ThePressThenATableOpensItsReservation)
{
    auto plan = Plan();
    // The press waits for a table: it says so in the label, disables its own button and sets the
    // mode.
    plan->btnRezervasyon->click();
    EXPECT_EQ(Bilgi(*plan), "Lütfen Rezervasyonun Yapılacağı Masayı Seçiniz.!");
    EXPECT_FALSE(plan->btnRezervasyon->isEnabled());
    EXPECT_TRUE(plan->Islemler().IsRezervasyon());
    int acilan = -1;
    std::deque<ModalScript::Step> steps;
    if (GetParam().Liste) {
        steps.push_back([](QWidget* modal) {
            auto* liste = As<TfrmlstRezervasyon>(modal);
            ASSERT_NE(liste, nullptr);
            // The list is for table 3 and holds two reservations; the first row is picked.
            EXPECT_EQ(liste->MasaID, 3);
            ASSERT_EQ(liste->srcList->rowCount(), 2);
            liste->grdList->setCurrentIndex(liste->srcList->index(0, 1));
            liste->btnOkClick();
        });
    }
    // The reservation form always comes last, and its id is recorded before it closes.
    steps.push_back([&](QWidget* modal) {
        auto* form = As<TfrmRezervasyon>(modal);
        ASSERT_NE(form, nullptr);
        acilan = form->RezervasyonID();
        form->btnCikis->click();
    });
    ModalScript script(steps);
    plan->MasaClick(GetParam().Masa);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(acilan, GetParam().RezervasyonID);
    // Opening the reservation ends the mode and enables the button again.
    EXPECT_FALSE(plan->Islemler().IsRezervasyon());
    EXPECT_TRUE(plan->btnRezervasyon->isEnabled());
}

// The cases are a table with one reservation, a table with none (0, a new one), and a table whose
// two reservations come as a list.
INSTANTIATE_TEST_SUITE_P(Tables, MasaRezervasyon,
                         ::testing::Values(RezervasyonVakasi {"btnMasa2022", 803, false},
                                           RezervasyonVakasi {"btnMasa1001", 0, false},
                                           RezervasyonVakasi {"btnMasa1003", 801, true}));

}  // namespace
