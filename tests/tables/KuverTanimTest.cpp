// The cover and service charge definition: what keeps it from being stored, what is stored for
// products and groups left unchosen, and the window that edits it, from its load through the
// type's rules and its pickers to "Kaydet".
#include "AdisyonRaporFixture.h"
#include "RaporAdimlari.h"

#include "tables/forms/untKuverTanim.h"
#include "tables/model/KuverTanimi.h"

#include "core/widgets/untCurrencyEdit.h"
#include "fixtures/CaseNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// name labels the generated test through PrintTo and the suite's name lambda. uyari is the exact
// warning expected.
struct KuverUyariCase {
    const char* name;
    TKuverTanimKaydi tanim;
    const char* uyari;
};
using CaseNames::PrintTo;

// Builds a definition with group type fixed at 3. The amount is given as text and parsed by
// Currency::fromString, so "30" becomes 30.
TKuverTanimKaydi OrnekTanim(int Tip, int StokId, const char* Tutar, bool Servis = false, int GrupId = 0, int Adet = 0)
{
    TKuverTanimKaydi tanim;
    tanim.KuverTipi = Tip;
    tanim.KuverStokId = StokId;
    tanim.TutarOran = Currency::fromString(QString::fromLatin1(Tutar));
    tanim.Servis = Servis;
    tanim.GrupTipi = 3;
    tanim.GrupId = GrupId;
    tanim.UrunAdedi = Adet;
    return tanim;
}

class KuverTanimUyarisiTest : public ::testing::TestWithParam<KuverUyariCase> { };

TEST_P(KuverTanimUyarisiTest, NamesWhatIsMissing)
{
    // KuverTanimUyarisi returns only the first thing missing. The cases show the order: service
    // group, then product count, then the cover product, then a non-zero rate or amount. A
    // complete definition gets no warning.
    EXPECT_EQ(KuverTanimUyarisi(GetParam().tanim), QString::fromUtf8(GetParam().uyari));
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, KuverTanimUyarisiTest,
    ::testing::Values(
        KuverUyariCase {"none_needs_nothing", OrnekTanim(0, 0, "0"), ""},
        KuverUyariCase {"service_without_group", OrnekTanim(0, 0, "0", true, 0, 2), "Lütfen Servis Grubunu Seçiniz"},
        KuverUyariCase {"service_without_products", OrnekTanim(0, 0, "0", true, 7, 0), "Lütfen Ürün Adedini Seçiniz"},
        KuverUyariCase {"type_without_product", OrnekTanim(1, 0, "10"), "Lütfen Kuver Ürününü Seçiniz"},
        KuverUyariCase {"fee_of_zero", OrnekTanim(2, 55, "0"), "Lütfen Oran / Tutar Giriniz"},
        KuverUyariCase {"fee_per_person", OrnekTanim(2, 55, "30"), ""},
        KuverUyariCase {"percentage_with_service", OrnekTanim(1, 55, "10", true, 7, 1), ""}),
    [](const auto& info) { return std::string(info.param.name); });

class KuverTanim : public AdisyonRaporTest {
protected:
    QStringList Stored()
    {
        // IFNULL turns every NULL column into "yok", so a product or group stored unset is told
        // apart from one stored as 0.
        return Rows("SELECT KUVERTIPI, TUTARORAN, IFNULL(KUVERSTOKID, 'yok'), IFNULL(BAHSISSTOKID, 'yok'), "
                    "IFNULL(MASABEDELISTOKID, 'yok'), SERVIS, GRUPTIPI, IFNULL(GRUPID, 'yok'), URUNADEDI "
                    "FROM TBL_ZENTORIA_KUVER_TANIM");
    }
    // "Kaydet" answered "Evet"; the message shown after it.
    QString Save(TfrmKuverTanim& form)
    {
        QString message;
        // The script answers the save's yes/no question with yes, then acknowledges the next
        // message and keeps its text in message.
        ModalScript script({AnswerYesNo(true), Acknowledge(&message)});
        form.btnKaydet->click();
        // unexpected() lists any dialog the script did not foresee, such as a second message.
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        return message;
    }
};

TEST_F(KuverTanim, ItStoresNoValueForWhatIsNotChosen)
{
    // Type 2 with cover product 55 and 30 as the amount, no service, no tip product, and table-fee
    // product 57.
    TKuverTanimKaydi tanim = OrnekTanim(2, 55, "30", false, 0, 0);
    tanim.MasaBedeliStokId = 57;

    SaveKuverTanim(KaydedilecekTanim(tanim));

    // The unset tip product and group are stored as NULL, not 0.
    EXPECT_EQ(Stored(), QStringList({"2/30/55/yok/57/False/3/yok/0"}));
    // The procedure call leaves out @BAHSISSTOKID and @GRUPID entirely, and the amount is passed
    // with a decimal comma, as 30,00.
    EXPECT_EQ(CallsOf("SP_ZENTORIA_KUVER_TANIM_INSERT_UPDATE"),
              QStringList({"SP_ZENTORIA_KUVER_TANIM_INSERT_UPDATE @KUVERTIPI=2 @TUTARORAN=30,00 @KUVERSTOKID=55 "
                           "@MASABEDELISTOKID=57 @SERVIS=false @GRUPTIPI=3 @URUNADEDI=0"}));
}

TEST_F(KuverTanim, WithoutTheServiceItsGroupAndCountAreNotKept)
{
    // With the service off, KaydedilecekTanim zeroes the group id 7 and count 4 it was given, but
    // leaves the group type at 3.
    const TKuverTanimKaydi tanim = KaydedilecekTanim(OrnekTanim(0, 0, "0", false, 7, 4));
    EXPECT_EQ(tanim.GrupId, 0);
    EXPECT_EQ(tanim.UrunAdedi, 0);
    EXPECT_EQ(tanim.GrupTipi, 3) << "the group type stays as chosen";
}

TEST_F(KuverTanim, TheWindowShowsTheStoredDefinition)
{
    // The window reads the stored definition when it is constructed, so the row is changed first.
    // The group name is then looked up from the first stock group's id.
    Exec("UPDATE TBL_ZENTORIA_KUVER_TANIM SET SERVIS = 1, GRUPTIPI = 0, GRUPID = (SELECT MIN(ID) FROM TBL_STOK_GRUP), "
         "URUNADEDI = 2");
    TfrmKuverTanim form;

    EXPECT_EQ(form.KuverTipi(), 2);
    // The label follows the type: type 2 applies an amount per person.
    EXPECT_EQ(form.lblTutarOran->text(), "Kişiye Uygulanacak Bedel");
    EXPECT_EQ(form.edtOranTutar->Value(), Currency(30));
    EXPECT_EQ(form.edtStokId->text(), "55");
    EXPECT_EQ(form.edtStokAdi->text(), "Kuver");
    EXPECT_EQ(form.edtBahsisStokID->text(), "56");
    EXPECT_FALSE(form.edtBahsisStokAdi->text().isEmpty());
    EXPECT_EQ(form.edtMasaBedeliStokId->text(), "57");
    EXPECT_TRUE(form.gbxServis->isEnabled());
    EXPECT_EQ(form.edtGrupAdi->text(), Rows("SELECT GRUPADI FROM TBL_STOK_GRUP ORDER BY ID LIMIT 1").value(0));
    EXPECT_EQ(form.edtUrunAdedi->value(), 2);
}

TEST_F(KuverTanim, ANewTypeStartsFromZeroAndNoCoverHasNoCoverProduct)
{
    TfrmKuverTanim form;

    // Choosing type 1 resets the amount to zero and relabels it as a rate on the total. The cover
    // product, 55, is kept.
    form.grpKuverTipi->button(1)->click();
    EXPECT_EQ(form.edtOranTutar->Value(), Currency());
    EXPECT_EQ(form.lblTutarOran->text(), "Tutara Uygulanacak Oran");
    EXPECT_EQ(form.edtStokId->text(), "55");

    // Type 0 clears the cover product and disables both the amount and the product picker.
    form.grpKuverTipi->button(0)->click();
    EXPECT_EQ(form.lblTutarOran->text(), "Kuver Uygulanmayacak");
    EXPECT_TRUE(form.edtStokId->text().isEmpty());
    EXPECT_TRUE(form.edtStokAdi->text().isEmpty());
    EXPECT_FALSE(form.edtOranTutar->isEnabled());
    EXPECT_FALSE(form.btnStok->isEnabled());
}

TEST_F(KuverTanim, DeletingAPickersTextClearsItsIdSoTheProductIsStoredUnset)
{
    TfrmKuverTanim form;
    // One Backspace in the tip product's name clears its id too. The save then stores the tip
    // product as NULL. Group type 0 comes from the row as loaded.
    QTest::keyClick(form.edtBahsisStokAdi, Qt::Key_Backspace);
    EXPECT_TRUE(form.edtBahsisStokID->text().isEmpty());

    EXPECT_EQ(Save(form), "Kayıt Yapıldı");
    EXPECT_EQ(Stored(), QStringList({"2/30/55/yok/57/False/0/yok/0"}));
}

TEST_F(KuverTanim, TypeZeroSavesWithoutProductOrValue)
{
    TfrmKuverTanim form;
    form.grpKuverTipi->button(0)->click();

    EXPECT_EQ(Save(form), "Kayıt Yapıldı");
    // The stored row for type 0 holds amount 0 and a NULL cover product, while the tip product 56
    // and table-fee product 57 stay as they were.
    EXPECT_EQ(Stored(), QStringList({"0/0/yok/56/57/False/0/yok/0"}));
    EXPECT_TRUE(form.isVisible() || !form.result()) << "the window stays open";
}

TEST_F(KuverTanim, TheServiceNeedsItsGroupAndCountAndTheFeeAValue)
{
    TfrmKuverTanim form;
    // The service is on with group type index 3 but no group, which triggers the first warning.
    form.chkServis->setChecked(true);
    form.cbxGrupTipi->setCurrentIndex(3);
    const QStringList before = Stored();

    EXPECT_EQ(Save(form), "Lütfen Servis Grubunu Seçiniz");
    // Filling the group moves the refusal on to the product count, which is still 0.
    form.edtGrupID->setText("5");
    form.edtGrupAdi->setText("TATLI");
    EXPECT_EQ(Save(form), "Lütfen Ürün Adedini Seçiniz");
    form.chkServis->setChecked(false);
    // With the service off, type 2 with an amount of zero is refused for the missing value.
    form.grpKuverTipi->button(2)->click();
    EXPECT_EQ(Save(form), "Lütfen Oran / Tutar Giriniz");
    EXPECT_EQ(Stored(), before) << "nothing was stored";
    EXPECT_EQ(form.edtGrupAdi->text(), "TATLI") << "the window keeps its values";
}

TEST_F(KuverTanim, ChangingTheGroupTypeEmptiesTheGroupAndDeletingItTheCount)
{
    TfrmKuverTanim form;
    form.chkServis->setChecked(true);
    form.edtGrupID->setText("5");
    form.edtGrupAdi->setText("TATLI");
    form.edtUrunAdedi->setValue(3);

    // The Delete key in the group name clears the group id and resets the product count from 3 to
    // 0.
    QTest::keyClick(form.edtGrupAdi, Qt::Key_Delete);
    EXPECT_TRUE(form.edtGrupID->text().isEmpty());
    EXPECT_EQ(form.edtUrunAdedi->value(), 0);

    form.edtGrupID->setText("5");
    // Picking another group type empties both the group id and the group name.
    form.cbxGrupTipi->setCurrentIndex(4);
    EXPECT_TRUE(form.edtGrupID->text().isEmpty());
    EXPECT_TRUE(form.edtGrupAdi->text().isEmpty());
}

}  // namespace
