// Setting up the floor on the table plan as the manager does: the two right-click menus, the
// questions in the one-line box and their refusals, generating and renumbering tables on a new
// section, dragging and resizing in the layout mode, and hiding the menus for good.

#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/RestackCounter.h"
#include "fixtures/UiHelpers.h"
#include "sales/ModalScript.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/MasaDuzenMenusu.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/untMasa.h"

#include "sales/forms/widgets/InputBox.h"
#include "sales/forms/widgets/MessageDialog.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a step of the script saw: the box's caption and question, or the message's text.
using DuzenGorulen = QStringList;

// Answers an InputBox. It records the caption, the prompt and the text the box opened with, types
// Deger and presses OK. Any other modal is closed without being recorded, so an unexpected message
// shows up as a step missing from Gorulen.
ModalScript::Step DuzenCevap(DuzenGorulen& Gorulen, const QString& Deger)
{
    return [&Gorulen, Deger](QWidget* modal) {
        auto* box = As<InputBox>(modal);
        if (!box) {
            modal->close();
            return;
        }
        Gorulen << box->windowTitle() + ": " + box->lblPrompt->text() + " [" + box->edtValue->text() + "]";
        box->edtValue->setText(Deger);
        box->okButton()->click();
    };
}

// Presses the MessageDialog button with this caption and records the dialog's text. Finding no
// such button fails the test and closes the modal so the command can go on.
ModalScript::Step DuzenDugme(DuzenGorulen& Gorulen, const QString& Caption)
{
    return [&Gorulen, Caption](QWidget* modal) {
        auto* dialog = As<MessageDialog>(modal);
        QAbstractButton* button = dialog ? FindButton(dialog, Caption) : nullptr;
        if (!button) {
            ADD_FAILURE() << "no button " << Caption.toStdString();
            modal->close();
            return;
        }
        Gorulen << dialog->lblText->text();
        button->click();
    };
}

// The acknowledge button's caption, padding and dots included, since FindButton compares it word
// for word.
const QString DuzenTamam = QStringLiteral("  .          T A M A M          .");

class MasaDuzenForm : public TablePlanKasiyerTest {
protected:
    // Adds section 4, TERAS, with two 150×110 tables side by side at left 0 and 150. Their button
    // names are built as 'btnMasa400' || number, giving btnMasa4001 and btnMasa4002.
    void SetUp() override
    {
        TablePlanKasiyerTest::SetUp();
        Exec("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (4, 'TERAS', 3)");
        for (int no : {1, 2})
            Exec("INSERT INTO TBL_ADISYON_MASA (BOLUMID, MASANO, MASAADI, BUTTONNAME, BUTTONTOP, BUTTONLEFT, "
                 "BUTTONWIDTH, BUTTONHEIGHT) VALUES (4, @NO, 'TERAS ' || @NO, 'btnMasa400' || @NO, 0, @LEFT, 150, 110)",
                 {{"@NO", no}, {"@LEFT", (no - 1) * 150}});
    }

    std::unique_ptr<TfrmMasa> Plan()
    {
        // The fixed 1024×768 size fixes the page geometry that the grid expectations are computed
        // from.
        auto plan = std::make_unique<TfrmMasa>(TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari()});
        plan->resize(1024, 768);
        ShowActive(plan.get());
        return plan;
    }

    static int Sayfa(const TfrmMasa& Plan, const QString& Ad)
    {
        // A section's tab is found by its tooltip, which holds the section name. -1 means no such
        // tab.
        for (int i = 0; i < Plan.pgMasa->count(); ++i) {
            if (Plan.pgMasa->tabToolTip(i) == Ad)
                return i;
        }
        return -1;
    }

    // Runs the command with the answers given, in order; what it asked and said.
    static DuzenGorulen Calistir(const std::function<void()>& Komut,
                                 const std::function<std::deque<ModalScript::Step>(DuzenGorulen&)>& Adimlar)
    {
        DuzenGorulen gorulen;
        // The script must exist before the command runs, because the command opens its dialogs
        // modally and blocks. The steps get gorulen by reference so they can write into it.
        ModalScript script(Adimlar(gorulen));
        Komut();
        EXPECT_EQ(script.unexpected(), QStringList());
        return gorulen;
    }

    QStringList Masalar(int BolumID)
    {
        // Rows come in id order, each as "number|name|button name".
        return QueryRows(
            Db(),
            QStringLiteral("SELECT MASANO, MASAADI, BUTTONNAME FROM TBL_ADISYON_MASA WHERE BOLUMID = %1 ORDER BY ID")
                .arg(BolumID));
    }

    static QStringList Komutlar(const QMenu* Menu)
    {
        QStringList texts;
        for (const QAction* action : Menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
};

TEST_F(MasaDuzenForm, TheMenusListTheirCommandsInOrder)
{
    auto plan = Plan();
    MasaDuzenMenusu* duzen = plan->Duzen();
    EXPECT_EQ(Komutlar(duzen->popSettings),
              (QStringList {"Bölüm Ekle", "Bölüm Sil", "Bölüm Adını Değiştir", "Bölüm Arka Plan Resmi Yerleştir",
                            "Bölüm Arka Plan Resmini Sil", "Bölümü Varsayılan(Default) Yap",
                            "Bölüm Başlık Genişliğini Ayarla", "Bölüm Başlık Yüksekliğini Ayarla",
                            "Bölüm Başlık Fontunu Ayarla", "-", "Açık Masa ve Serbest Masaların Boyutu", "-",
                            "Masa Ekle", "Masaların Boyut ve Yerini Değiştir", "Masaları Otomatik Yerleştir", "-",
                            "Paket Servisi Gizle", "-", "Ayarları Gizle"}));
    EXPECT_EQ(Komutlar(duzen->popMasa),
              (QStringList {"Masa Adını Değiştir", "Masa Numarasını Değiştir", "Masayı Sil", "-",
                            "Masadaki Aktif Kullanıcıyı Çıkart"}));
    EXPECT_EQ(plan->pgMasa->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(plan->Etiket("btnMasa1001")->contextMenuPolicy(), Qt::CustomContextMenu);

    // The default-section command acts on the current tab, index 2.
    plan->pgMasa->setCurrentIndex(2);
    const struct {
        const char* stored;
        const char* caption;
        const char* afterClick;
    } cases[] = {
        {"", "Bölümü Varsayılan(Default) Yap", "2"},
        {"1", "Varsayılan(Default) Bölümü Kaldır", ""},
        {"0", "Varsayılan(Default) Bölümü Kaldır", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // With nothing stored, the command offers to make the section the default and clicking it
        // stores index 2. Any stored value, "0" included, turns the command into removing the
        // default, and clicking it clears the setting.
        Ayar("DEFAULTBOLUM", c.stored);
        duzen->popSettingsPopup();
        EXPECT_EQ(duzen->mnuDefaultBolum->text(), c.caption);
        duzen->mnuDefaultBolum->trigger();
        EXPECT_EQ(ReadIniValue("SETTINGS", "DEFAULTBOLUM"), c.afterClick);
    }
}

TEST_F(MasaDuzenForm, MasaEkleGeneratesTheSectionsTablesAndRenumberingKeepsTheSectionInTheName)
{
    auto plan = Plan();
    const int teras = Sayfa(*plan, "TERAS");
    ASSERT_GT(teras, 0);
    plan->pgMasa->setCurrentIndex(teras);
    const QSize page = plan->pgMasa->currentWidget()->size();
    // The command confirms with "Evet", then asks for 7 tables, 3 corridors and start number 21.
    const DuzenGorulen sorular
        = Calistir([&] { plan->Duzen()->M1->trigger(); },
                   [](DuzenGorulen& g) {
                       return std::deque<ModalScript::Step> {DuzenDugme(g, "Evet"), DuzenCevap(g, "7"),
                                                             DuzenCevap(g, "3"), DuzenCevap(g, "21")};
                   });
    EXPECT_EQ(sorular,
              (QStringList {"Bölümdeki Masalar Silinecek ve Tekrar Oluşacaktır. Devam Etmek İstiyor musunuz?",
                            "Kelvora: Lütfen Masa Sayısını Giriniz []", "Kelvora: Lütfen Koridor Sayısını Giriniz []",
                            "Kelvora: Lütfen Masa Başlangıç Numarasını Giriniz []"}));
    // The button name is "btnMasa" + section id + the number padded to three digits, for example 4
    // and 21 give btnMasa4021.
    EXPECT_EQ(Masalar(4),
              (QStringList {"21|TERAS 21|btnMasa4021", "22|TERAS 22|btnMasa4022", "23|TERAS 23|btnMasa4023",
                            "24|TERAS 24|btnMasa4024", "25|TERAS 25|btnMasa4025", "26|TERAS 26|btnMasa4026",
                            "27|TERAS 27|btnMasa4027"}));
    EXPECT_EQ(plan->Etiket("btnMasa4001"), nullptr) << "the old tables' labels are gone";
    MasaEtiketi* son = plan->Etiket("btnMasa4027");
    ASSERT_NE(son, nullptr);
    // Three corridors make three columns of a third of the page each; 7 tables then need 3 rows.
    // The 7th table, index 6, falls in row 2 of column 0.
    EXPECT_EQ(son->geometry(), QRect(0, 2 * (page.height() / 3), page.width() / 3, page.height() / 3));
    EXPECT_EQ(son->parentWidget(), plan->pgMasa->widget(teras));
    EXPECT_EQ(plan->pgMasa->currentIndex(), teras);

    // The answer " 5 " is trimmed to 5, and the number rewrites the table's name and button name
    // together. The label under the old button name goes away.
    const DuzenGorulen numara = Calistir([&] { plan->Duzen()->MenuItem1Click("btnMasa4027"); },
                                         [](DuzenGorulen& g) { return std::deque {DuzenCevap(g, " 5 ")}; });
    EXPECT_EQ(numara, QStringList {"Kelvora: Lütfen Masa Numarasını Giriniz []"});
    EXPECT_EQ(Masalar(4).last(), "5|TERAS 5|btnMasa4005");
    ASSERT_NE(plan->Etiket("btnMasa4005"), nullptr);
    EXPECT_TRUE(plan->Etiket("btnMasa4005")->text().contains("TERAS 5"));
    EXPECT_EQ(plan->Etiket("btnMasa4027"), nullptr);

    // 22 already belongs to another table of the section, so the renumbering is refused and the
    // table keeps 5.
    const DuzenGorulen ayni = Calistir([&] { plan->Duzen()->MenuItem1Click("btnMasa4005"); },
                                       [](DuzenGorulen& g) {
                                           return std::deque {DuzenCevap(g, "22"), DuzenDugme(g, DuzenTamam)};
                                       });
    EXPECT_EQ(ayni.last(), "Girmiş Olduğunuz Numara Başka Bir Masada Kullanılmış.!");
    EXPECT_EQ(Masalar(4).last(), "5|TERAS 5|btnMasa4005");
}

TEST_F(MasaDuzenForm, ACommandStopsAtTheFirstAnswerThatIsNotAboveZero)
{
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(Sayfa(*plan, "TERAS"));
    const QStringList before = Masalar(4);
    // Zero, an empty answer, text and a negative number at the corridor question each end the
    // command there. Only three steps are seen and the tables are not touched.
    for (const char* bad : {"0", "", "iki", "-3"}) {
        SCOPED_TRACE(bad);
        const DuzenGorulen gorulen = Calistir(
            [&] { plan->Duzen()->M1Click(); },
            [bad](DuzenGorulen& g) {
                return std::deque {DuzenDugme(g, "Evet"), DuzenCevap(g, "4"), DuzenCevap(g, QString::fromUtf8(bad))};
            });
        EXPECT_EQ(gorulen.size(), 3) << "the start number is not asked";
        EXPECT_EQ(Masalar(4), before);
    }
    // "Hayır" at the first question ends the command with nothing changed.
    Calistir([&] { plan->Duzen()->M1Click(); }, [](DuzenGorulen& g) { return std::deque {DuzenDugme(g, "Hayır")}; });
    EXPECT_EQ(Masalar(4), before);
}

// Every refusal, with the bill opened on another till after this plan was read: the database
// is asked, not the plan's picture.
TEST_F(MasaDuzenForm, ATableOrSectionWithABillIsRefusedWordForWord)
{
    auto plan = Plan();
    const int teras = Sayfa(*plan, "TERAS");
    // The bill is added after the plan was built, so the plan's own picture does not know about
    // it.
    AddAdisyon(QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_MASA WHERE BUTTONNAME = 'btnMasa4002'").value(0).toInt(),
               45.5, 3);
    const QStringList masalar = Masalar(4);
    MasaDuzenMenusu* duzen = plan->Duzen();
    const struct {
        const char* name;
        int page;
        std::function<void()> command;
        const char* message;
    } cases[] = {
        {"rename table", teras, [&] { duzen->M4Click("btnMasa4002"); }, "Adisyon Tanımlı Masa Adı Değiştirilemez.!"},
        {"renumber table", teras, [&] { duzen->MenuItem1Click("btnMasa4002"); },
         "Adisyon Tanımlı Masa Numarası Değiştirilemez.!"},
        {"delete table", teras, [&] { duzen->M2Click("btnMasa4002"); }, "Adisyon Tanımlı Masa Silinemez.!"},
        {"delete section", teras, [&] { duzen->B3Click(); }, "Adisyon Tanımlı Bölüm Silinemez.!"},
        {"rename section", teras, [&] { duzen->B2Click(); }, "Adisyon Tanımlı Bölüm Adı Değiştirilemez.!"},
        {"generate tables", teras, [&] { duzen->M1Click(); }, "Adisyon Tanımlı Bölüme Masa Eklenemez.!"},
        {"generate on the open tables", 0, [&] { duzen->M1Click(); }, "Lütfen Masa Bölümünü Seçiniz (Örn. Bahçe)"},
        {"delete the free tables", plan->pgMasa->indexOf(plan->tbsBosMasa), [&] { duzen->B3Click(); },
         "Lütfen Masa Bölümünü Seçiniz (Örn. Bahçe)"},
        {"arrange the delivery page", plan->pgMasa->indexOf(plan->tbsPaket), [&] { duzen->M3Click(); },
         "Lütfen Masa Bölümünü Seçiniz (Örn. Bahçe)"},
        {"picture on the open tables", 0, [&] { duzen->ResimYerlestir("x.png"); },
         "Lütfen Masa Bölümünü Seçiniz (Örn. Bahçe)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is the open-tables page, and the free-tables and delivery pages are found by
        // their widgets. None of these is a section, so each command there is refused with the
        // request to pick one.
        plan->pgMasa->setCurrentIndex(c.page);
        const DuzenGorulen gorulen
            = Calistir(c.command, [](DuzenGorulen& g) { return std::deque {DuzenDugme(g, DuzenTamam)}; });
        EXPECT_EQ(gorulen, QStringList {QString::fromUtf8(c.message)});
        EXPECT_EQ(Masalar(4), masalar);
    }
    // The refused section rename and the refused picture leave the section's name and its empty
    // picture unchanged.
    EXPECT_EQ(QueryRows(Db(), "SELECT BOLUMADI, IFNULL(RESIM, '') FROM TBL_ADISYON_BOLUM WHERE ID = 4"),
              QStringList {"TERAS|"});
}

TEST_F(MasaDuzenForm, AReservedTableKeepsItsNameNumberAndPlace)
{
    // This reservation started ten minutes ago and has no end time.
    Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, BASLANGICTARIHI, MUSTERIADI) SELECT 0, ID, @BAS, "
         "'Deniz Yıldız' FROM TBL_ADISYON_MASA WHERE BUTTONNAME = 'btnMasa4001'",
         {{"@BAS", QDateTime::currentDateTime().addSecs(-600)}});
    auto plan = Plan();
    const QStringList masalar = Masalar(4);
    const struct {
        std::function<void()> command;
        const char* message;
    } cases[] = {
        {[&] { plan->Duzen()->M4Click("btnMasa4001"); }, "Rezervasyon Tanımlı Masa Adı Değiştirilemez.!"},
        {[&] { plan->Duzen()->MenuItem1Click("btnMasa4001"); }, "Rezervasyon Tanımlı Masa Numarası Değiştirilemez.!"},
        {[&] { plan->Duzen()->M2Click("btnMasa4001"); }, "Rezervasyon Tanımlı Masa Silinemez.!"},
    };
    for (const auto& c : cases) {
        const DuzenGorulen gorulen
            = Calistir(c.command, [](DuzenGorulen& g) { return std::deque {DuzenDugme(g, DuzenTamam)}; });
        EXPECT_EQ(gorulen, QStringList {QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(Masalar(4), masalar);
}

// A reservation in force or still to come keeps its table, and so the table's section: removing
// either, or making the section's tables anew, would leave the reservation without its table.
TEST_F(MasaDuzenForm, AReservationInForceOrToComeKeepsItsTableAndSection)
{
    const struct {
        const char* name;
        int BaslangicDakika;  // minutes from now; the reservation lasts two hours
    } zamanlar[] = {{"in force", -10}, {"tonight", 6 * 60}};
    // Each round clears the reservations and builds a new plan. One reservation started ten
    // minutes ago; the other starts six hours from now.
    for (const auto& z : zamanlar) {
        SCOPED_TRACE(z.name);
        Exec("DELETE FROM TBL_ADISYON_REZERVASYON");
        const QDateTime bas = QDateTime::currentDateTime().addSecs(60 * z.BaslangicDakika);
        Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, BASLANGICTARIHI, BITISTARIHI, MUSTERIADI) SELECT 0, "
             "ID, @BAS, @BIT, 'Deniz Yıldız' FROM TBL_ADISYON_MASA WHERE BUTTONNAME = 'btnMasa4001'",
             {{"@BAS", bas}, {"@BIT", bas.addSecs(2 * 60 * 60)}});
        auto plan = Plan();
        const int teras = Sayfa(*plan, "TERAS");
        const QStringList masalar = Masalar(4);
        MasaDuzenMenusu* duzen = plan->Duzen();
        const struct {
            const char* name;
            std::function<void()> command;
            const char* message;
        } cases[] = {
            {"delete table", [&] { duzen->M2Click("btnMasa4001"); }, "Rezervasyon Tanımlı Masa Silinemez.!"},
            {"delete section", [&] { duzen->B3Click(); }, "Rezervasyon Tanımlı Bölüm Silinemez.!"},
            {"generate tables", [&] { duzen->M1Click(); }, "Rezervasyon Tanımlı Bölüme Masa Eklenemez.!"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            plan->pgMasa->setCurrentIndex(teras);
            const DuzenGorulen gorulen
                = Calistir(c.command, [](DuzenGorulen& g) { return std::deque {DuzenDugme(g, DuzenTamam)}; });
            EXPECT_EQ(gorulen, QStringList {QString::fromUtf8(c.message)});
            EXPECT_EQ(Masalar(4), masalar);
        }
    }
}

TEST_F(MasaDuzenForm, ATableIsRenamedOnlyToANameNoOtherTableOfThePageHas)
{
    auto plan = Plan();
    // For a name expected to be refused, the helper adds the acknowledgement step; otherwise only
    // the answer is given.
    const auto rename = [&](const QString& Ad, bool Reddedilir) {
        return Calistir([&] { plan->Duzen()->M4Click("btnMasa4001"); },
                        [&](DuzenGorulen& g) {
                            std::deque<ModalScript::Step> steps {DuzenCevap(g, Ad)};
                            if (Reddedilir)
                                steps.push_back(DuzenDugme(g, DuzenTamam));
                            return steps;
                        });
    };
    EXPECT_EQ(rename("TERAS 2", true),
              (QStringList {"Kelvora: Lütfen Masa Adını Giriniz []",
                            "Girmiş Olduğunuz Masa Adı Başka Bir Masada Kullanılmış.!"}));
    // Giving the current name or a blank name changes nothing, so no message is expected.
    rename("TERAS 1", false);
    rename("   ", false);
    EXPECT_EQ(Masalar(4).first(), "1|TERAS 1|btnMasa4001") << "the same name or none changes nothing";
    rename("SALON 1", false);
    EXPECT_EQ(Masalar(4).first(), "1|SALON 1|btnMasa4001") << "another section's name is no clash";
    EXPECT_TRUE(plan->Etiket("btnMasa4001")->text().contains("SALON 1"));
}

// The places this terminal keeps for a section are its own: a table renamed or renumbered here
// keeps the place the database holds for every other terminal.
TEST_F(MasaDuzenForm, ARenamedOrRenumberedTableKeepsItsStoredPlace)
{
    const QString id = QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_MASA WHERE BUTTONNAME = 'btnMasa4001'").value(0);
    // This terminal's settings mark section 4 as arranged here and give table 4001 its own top,
    // left, height and width.
    WriteIniValue("BOLUM", "4", "1");
    for (const auto& [key, value] : {std::pair {"_TOP", "300"}, {"_LEFT", "420"}, {"_HEIGHT", "90"}, {"_WIDTH", "120"}})
        WriteIniValue("MASA", id + QLatin1String(key), QLatin1String(value));
    const struct {
        const char* name;
        void (MasaDuzenMenusu::*command)(const QString&);
        const char* answer;
        const char* stored;
    } cases[] = {
        {"rename", &MasaDuzenMenusu::M4Click, "BAR 1", "1|BAR 1|btnMasa4001|0|0|110|150"},
        {"renumber", &MasaDuzenMenusu::MenuItem1Click, "7", "7|TERAS 7|btnMasa4007|0|0|110|150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new plan for each case reads the stored places afresh.
        auto plan = Plan();
        ASSERT_EQ(plan->Plan().Masa("btnMasa4001")->Masa.Top(), 300) << "the plan shows this terminal's place";
        Calistir([&] { (plan->Duzen()->*c.command)("btnMasa4001"); },
                 [&](DuzenGorulen& g) { return std::deque {DuzenCevap(g, QString::fromUtf8(c.answer))}; });
        // The database keeps the table's original 0/0 position and 150×110 size. A renumbered
        // table is named from the section and the new number, "TERAS 7", not from its current
        // name.
        EXPECT_EQ(QueryRows(Db(),
                            QStringLiteral("SELECT MASANO, MASAADI, BUTTONNAME, BUTTONTOP, BUTTONLEFT, "
                                           "BUTTONHEIGHT, BUTTONWIDTH FROM TBL_ADISYON_MASA WHERE ID = %1")
                                .arg(id)),
                  QStringList {QString::fromUtf8(c.stored)});
        EXPECT_EQ(ReadIniValue("MASA", id + "_TOP"), "300");
    }
}

TEST_F(MasaDuzenForm, ATableIsRemovedOnlyOnYes)
{
    auto plan = Plan();
    // The same question is asked both times: "Hayır" keeps the table, and "Evet" removes it along
    // with its label.
    for (const char* answer : {"Hayır", "Evet"}) {
        const DuzenGorulen gorulen = Calistir([&] { plan->Duzen()->M2Click("btnMasa4002"); },
                                              [answer](DuzenGorulen& g) { return std::deque {DuzenDugme(g, answer)}; });
        EXPECT_EQ(gorulen, QStringList {"Masayı Silmek İstiyor musunuz?"});
    }
    EXPECT_EQ(Masalar(4), QStringList {"1|TERAS 1|btnMasa4001"});
    EXPECT_EQ(plan->Etiket("btnMasa4002"), nullptr);
    EXPECT_NE(plan->Etiket("btnMasa4001"), nullptr);
}

TEST_F(MasaDuzenForm, SectionsAreAddedRenamedGivenAPictureAndRemoved)
{
    auto plan = Plan();
    const int sayfalar = plan->pgMasa->count();
    // The name " ÜST KAT " is stored trimmed.
    const DuzenGorulen ekle = Calistir([&] { plan->Duzen()->mnuBolumEkleClick(); },
                                       [](DuzenGorulen& g) { return std::deque {DuzenCevap(g, " ÜST KAT ")}; });
    EXPECT_EQ(ekle, QStringList {"Kelvora: Lütfen Bölüm Adını Giriniz []"});
    const QStringList yeni = QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_BOLUM WHERE BOLUMADI = 'ÜST KAT'");
    ASSERT_EQ(yeni.size(), 1);
    ASSERT_EQ(plan->pgMasa->count(), sayfalar + 1);
    const int index = Sayfa(*plan, "ÜST KAT");
    // The new tab goes right after TERAS, the last section, and is selected. Its object name is
    // tbsMasa followed by its index, and its Tag property holds the new section's id.
    EXPECT_EQ(index, Sayfa(*plan, "TERAS") + 1) << "after the last section";
    EXPECT_EQ(plan->pgMasa->currentIndex(), index);
    EXPECT_EQ(plan->pgMasa->currentWidget()->objectName(), QStringLiteral("tbsMasa%1").arg(index));
    EXPECT_EQ(plan->pgMasa->currentWidget()->property("Tag").toString(), yeni.first());
    EXPECT_NE(plan->Etiket("btnMasa1001"), nullptr) << "the other sections' labels are made again";

    Calistir([&] { plan->Duzen()->B2Click(); }, [](DuzenGorulen& g) { return std::deque {DuzenCevap(g, "ÇATI")}; });
    EXPECT_EQ(plan->pgMasa->tabToolTip(index), "ÇATI");

    QTemporaryDir dir;
    // A real 40×30 image is written to a temporary folder so it can be loaded as the picture.
    const QString resim = dir.filePath("cati.png");
    QImage(40, 30, QImage::Format_RGB32).save(resim);
    plan->Duzen()->ResimYerlestir(resim);
    // The picture is shown as a QLabel named ImgBack followed by the page index. B5Click removes
    // that label, and the stored picture becomes empty.
    EXPECT_NE(plan->pgMasa->widget(index)->findChild<QLabel*>(QStringLiteral("ImgBack%1").arg(index)), nullptr);
    plan->Duzen()->B5Click();
    EXPECT_EQ(plan->pgMasa->widget(index)->findChild<QLabel*>(QStringLiteral("ImgBack%1").arg(index)), nullptr);
    EXPECT_EQ(
        QueryRows(Db(),
                  QStringLiteral("SELECT BOLUMADI, RESIM FROM TBL_ADISYON_BOLUM WHERE ID = %1").arg(yeni.first())),
        QStringList {"ÇATI|"});

    plan->pgMasa->setCurrentIndex(index);
    const DuzenGorulen sil = Calistir([&] { plan->Duzen()->B3Click(); },
                                      [](DuzenGorulen& g) { return std::deque {DuzenDugme(g, "Evet")}; });
    // The delete question names the section as it was renamed.
    EXPECT_EQ(sil, QStringList {"ÇATI Bölümünü Silmek İstiyor musunuz?"});
    EXPECT_EQ(plan->pgMasa->count(), sayfalar);
    EXPECT_EQ(Sayfa(*plan, "ÇATI"), -1);
    EXPECT_TRUE(
        QueryRows(Db(), QStringLiteral("SELECT ID FROM TBL_ADISYON_BOLUM WHERE ID = %1").arg(yeni.first())).isEmpty());
}

// The mouse as the label receives it, with the modifiers held.
void DuzenFare(MasaEtiketi* Etiket, QEvent::Type Tur, QPoint Yer, Qt::KeyboardModifiers Tuslar = {})
{
    // On a release no button is held. On a move the event carries no button of its own, but the
    // left button is still held.
    const Qt::MouseButtons basili = Tur == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(Tur, Yer, Etiket->mapToGlobal(Yer), Tur == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      basili, Tuslar);
    QApplication::sendEvent(Etiket, &event);
}

TEST_F(MasaDuzenForm, TheLayoutModeDragsResizesAndKeepsThePlacesOnTheSecondPress)
{
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(1);
    MasaDuzenMenusu* duzen = plan->Duzen();
    // The first trigger turns the layout mode on: Tag becomes 1 and the caption changes to the
    // fix-in-place command.
    duzen->mnuPosition->trigger();
    EXPECT_EQ(duzen->mnuPosition->property("Tag").toInt(), 1);
    EXPECT_EQ(duzen->mnuPosition->text(), "Masaların Boyut ve Yerlerini Sabitle");

    MasaEtiketi* etiket = plan->Etiket("btnMasa1001");
    ASSERT_EQ(etiket->geometry(), QRect(0, 0, 150, 110));
    plan->MasaClick("btnMasa1001");
    // In layout mode a click on a table neither selects it nor locks it.
    QTest::mouseClick(etiket, Qt::LeftButton);
    EXPECT_FALSE(plan->TakeSecim().has_value()) << "a touch on a table does nothing";
    EXPECT_TRUE(Kilitler().isEmpty());

    DuzenFare(etiket, QEvent::MouseButtonPress, {10, 10});
    // Pressing at (10,10) and moving to (40,50) moves the label by (30,40).
    DuzenFare(etiket, QEvent::MouseMove, {40, 50});
    EXPECT_EQ(etiket->pos(), QPoint(30, 40));
    const struct {
        QPoint mouse;
        QSize size;
    } resizes[] = {
        {{90, 60}, {90, 60}}, {{20, 80}, {90, 80}}, {{70, 15}, {70, 80}}, {{-5, -5}, {70, 80}}, {{21, 21}, {21, 21}}};
    for (const auto& r : resizes) {
        DuzenFare(etiket, QEvent::MouseMove, r.mouse, Qt::ShiftModifier);
        EXPECT_EQ(etiket->size(), r.size) << r.mouse.x() << "," << r.mouse.y();
    }
    EXPECT_EQ(etiket->pos(), QPoint(30, 40)) << "resizing leaves the place";
    DuzenFare(etiket, QEvent::MouseButtonRelease, {21, 21});
    DuzenFare(etiket, QEvent::MouseMove, {80, 80});
    EXPECT_EQ(etiket->pos(), QPoint(30, 40)) << "after the release the mouse moves nothing";
    EXPECT_EQ(ReadIniValue("BOLUM", "1"), "") << "nothing is kept before the second press";

    // The second trigger ends the layout mode and only then writes this terminal's places. Every
    // table of the section is written, and the section is marked as arranged.
    duzen->mnuPosition->trigger();
    EXPECT_EQ(duzen->mnuPosition->property("Tag").toInt(), 0);
    EXPECT_EQ(duzen->mnuPosition->text(), "Masaların Boyut ve Yerlerini Değiştir");
    EXPECT_EQ(ReadIniValue("BOLUM", "1"), "1");
    EXPECT_EQ((QStringList {ReadIniValue("MASA", "1_TOP"), ReadIniValue("MASA", "1_LEFT"),
                            ReadIniValue("MASA", "1_HEIGHT"), ReadIniValue("MASA", "1_WIDTH")}),
              (QStringList {"40", "30", "21", "21"}));
    EXPECT_EQ(ReadIniValue("MASA", "2_LEFT"), "150") << "every section table is kept";
    // The database still holds the table's original position.
    EXPECT_EQ(QueryRows(Db(), "SELECT BUTTONTOP, BUTTONLEFT FROM TBL_ADISYON_MASA WHERE ID = 1"), QStringList {"0|0"});

    plan.reset();
    auto next = Plan();
    // The next plan, in layout mode, shows the place kept in the settings.
    next->Duzen()->mnuPosition->trigger();
    EXPECT_EQ(next->Etiket("btnMasa1001")->geometry(), QRect(30, 40, 21, 21))
        << "the next plan's layout mode shows the place as kept";
}

TEST_F(MasaDuzenForm, ArrangingPutsTheSectionsTablesOnTheGridOfThisTerminal)
{
    auto plan = Plan();
    const int teras = Sayfa(*plan, "TERAS");
    plan->pgMasa->setCurrentIndex(teras);
    const QSize page = plan->pgMasa->currentWidget()->size();
    // One corridor puts the two tables in a single full-width column, each half the page's height.
    // Only this terminal's settings hold the result, and the database's positions stay as they
    // were.
    const DuzenGorulen gorulen = Calistir([&] { plan->Duzen()->M3Click(); },
                                          [](DuzenGorulen& g) {
                                              return std::deque {DuzenDugme(g, "Evet"), DuzenCevap(g, "1")};
                                          });
    EXPECT_EQ(gorulen,
              (QStringList {"Bölümdeki Masalar Otomatik Yerleştirilecektir. Devam Etmek İstiyor musunuz?",
                            "Kelvora: Lütfen Koridor Sayısını Giriniz []"}));
    EXPECT_EQ(plan->Etiket("btnMasa4001")->geometry(), QRect(0, 0, page.width(), page.height() / 2));
    EXPECT_EQ(plan->Etiket("btnMasa4002")->geometry(), QRect(0, page.height() / 2, page.width(), page.height() / 2));
    EXPECT_EQ(QueryRows(Db(), "SELECT BUTTONTOP, BUTTONLEFT, BUTTONWIDTH FROM TBL_ADISYON_MASA WHERE BOLUMID = 4"),
              (QStringList {"0|0|150", "0|150|150"}));
}

// The section's tables made anew lie on the new grid on this terminal too, even where its old
// tables were arranged here: the database gives the new tables the ids of the old ones when
// these were its last.
TEST_F(MasaDuzenForm, TablesMadeAnewLieOnTheirGridWhereTheOldOnesWereArranged)
{
    auto plan = Plan();
    const int teras = Sayfa(*plan, "TERAS");
    plan->pgMasa->setCurrentIndex(teras);
    const QSize page = plan->pgMasa->currentWidget()->size();
    // Arranging first marks section 4 as arranged on this terminal, which sets up the case the
    // regeneration must handle.
    Calistir([&] { plan->Duzen()->M3Click(); },
             [](DuzenGorulen& g) {
                 return std::deque {DuzenDugme(g, "Evet"), DuzenCevap(g, "1")};
             });
    ASSERT_EQ(ReadIniValue("BOLUM", "4"), "1");
    const QStringList eskiIdler = QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_MASA WHERE BOLUMID = 4 ORDER BY ID");

    // The section is regenerated with 4 tables, 2 corridors and start number 1, which gives a 2×2
    // grid of half-width, half-height cells.
    Calistir([&] { plan->Duzen()->M1Click(); },
             [](DuzenGorulen& g) {
                 return std::deque<ModalScript::Step> {DuzenDugme(g, "Evet"), DuzenCevap(g, "4"), DuzenCevap(g, "2"),
                                                       DuzenCevap(g, "1")};
             });
    ASSERT_EQ(QueryRows(Db(), "SELECT ID FROM TBL_ADISYON_MASA WHERE BOLUMID = 4 ORDER BY ID").mid(0, 2), eskiIdler)
        << "the case this covers: the new tables have the old ones' ids";
    const int h = page.height() / 2;
    const int w = page.width() / 2;
    const struct {
        const char* masa;
        QRect yer;
    } yerler[] = {
        {"btnMasa4001", {0, 0, w, h}},
        {"btnMasa4002", {w, 0, w, h}},
        {"btnMasa4003", {0, h, w, h}},
        {"btnMasa4004", {w, h, w, h}},
    };
    for (const auto& y : yerler) {
        SCOPED_TRACE(y.masa);
        ASSERT_NE(plan->Etiket(y.masa), nullptr);
        EXPECT_EQ(plan->Etiket(y.masa)->geometry(), y.yer);
    }
    // After the tables are made anew, the section is no longer marked as arranged here.
    EXPECT_NE(ReadIniValue("BOLUM", "4"), "1") << "the arrangement of the old tables is this terminal's no more";
}

TEST_F(MasaDuzenForm, TheTabLookAndTheCardSizeAreAskedAndStored)
{
    auto plan = Plan();
    MasaDuzenMenusu* duzen = plan->Duzen();
    const struct {
        QAction* action;
        const char* question;
        const char* key;
        const char* sheet;
    } cases[] = {
        {duzen->B7, "Lütfen Bölüm Genişliğini Giriniz", "BOLUMGENISLIGI", "min-width: 180px;"},
        {duzen->B8, "Lütfen Bölüm Yüksekliğini Giriniz", "BOLUMYUKSEKLIGI", "min-height: 180px;"},
        {duzen->B9, "Bölüm Font Yüksekliğini Giriniz", "BOLUMFONTSIZE", "font-size: 180pt;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // An answer of 0 stores nothing.
        Calistir([&] { c.action->trigger(); }, [](DuzenGorulen& g) { return std::deque {DuzenCevap(g, "0")}; });
        EXPECT_EQ(ReadIniValue("SETTINGS", c.key), "") << "0 changes nothing";
        const DuzenGorulen gorulen
            = Calistir([&] { c.action->trigger(); }, [](DuzenGorulen& g) { return std::deque {DuzenCevap(g, "180")}; });
        ASSERT_EQ(gorulen.size(), 1);
        EXPECT_TRUE(gorulen.first().startsWith(QStringLiteral("Kelvora: ") + QString::fromUtf8(c.question) + " ["));
        EXPECT_EQ(ReadIniValue("SETTINGS", c.key), "180");
        EXPECT_TRUE(plan->pgMasa->tabBar()->styleSheet().contains(c.sheet))
            << plan->pgMasa->tabBar()->styleSheet().toStdString();
    }
    // A plan built from the stored settings gets the same style sheet.
    EXPECT_EQ(TfrmMasa(TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari()}).pgMasa->tabBar()->styleSheet(),
              plan->pgMasa->tabBar()->styleSheet())
        << "the next plan has the same look";

    const int height = plan->grdAcikMasalar->KartBoyutu().height();
    // The open-table card command asks for the width and then the font size.
    const DuzenGorulen kart = Calistir([&] { duzen->A2->trigger(); },
                                       [](DuzenGorulen& g) {
                                           return std::deque {DuzenCevap(g, "250"), DuzenCevap(g, "14")};
                                       });
    ASSERT_EQ(kart.size(), 2);
    EXPECT_TRUE(kart[0].startsWith("Kelvora: Masa Genişliğini Giriniz ["));
    EXPECT_TRUE(kart[1].startsWith("Kelvora: Masa Font Büyüklüğünü Giriniz ["));
    EXPECT_EQ(ReadIniValue("SETTINGS", "ACIKMASAWIDTH"), "250");
    EXPECT_EQ(ReadIniValue("SETTINGS", "ACIKMASAFONTSIZE"), "14");
    // Only the card's width changes, and the free-tables grid takes the same width and font size.
    EXPECT_EQ(plan->grdAcikMasalar->KartBoyutu(), QSize(250, height));
    EXPECT_EQ(plan->grdBosMasa->KartBoyutu().width(), 250);
    EXPECT_EQ(plan->grdBosMasa->KartFontSize(), 14);
}

TEST_F(MasaDuzenForm, HidingTheSettingsRemovesBothMenusForGood)
{
    auto plan = Plan();
    // Hiding the settings stores ISHIDESETTINGS=1 and takes the custom context menu off the tabs
    // and every label at once.
    plan->Duzen()->A1->trigger();
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISHIDESETTINGS"), "1");
    EXPECT_NE(plan->pgMasa->contextMenuPolicy(), Qt::CustomContextMenu);
    for (MasaEtiketi* etiket : plan->pgMasa->findChildren<MasaEtiketi*>())
        EXPECT_NE(etiket->contextMenuPolicy(), Qt::CustomContextMenu) << etiket->objectName().toStdString();
    // Labels made again by BolumleriYenile also get no menu.
    plan->BolumleriYenile();
    EXPECT_NE(plan->Etiket("btnMasa4001")->contextMenuPolicy(), Qt::CustomContextMenu)
        << "labels made again get no menu";
    plan.reset();
    auto next = Plan();
    // The next plan reads the stored setting and opens without either menu.
    EXPECT_TRUE(next->Duzen()->IsHideSettings());
    EXPECT_NE(next->pgMasa->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_NE(next->Etiket("btnMasa4001")->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The plan's two menus as a right click opens them (to the window, as X delivers it, so that
// Qt makes the menu's event of the press itself): on the section tabs and on a table's label.
struct PlanMenuCase {
    const char* name;
    QWidget* (*under)(TfrmMasa& Plan);  // the widget clicked at its centre
    QMenu* (*menu)(MasaDuzenMenusu& Duzen);
};
using CaseNames::PrintTo;

// Takes its menu cases from PlanMenuCase, on top of the floor fixture.
class MasaDuzenMenuOnTop : public MasaDuzenForm, public ::testing::WithParamInterface<PlanMenuCase> { };

// The plan keeps itself in front a moment after it is shown, which is when the manager reaches
// for its menus.
TEST_P(MasaDuzenMenuOnTop, TheOpenMenuStaysInFrontOfThePlanWhenThePlanComesToTheFront)
{
    auto plan = Plan();
    plan->pgMasa->setCurrentIndex(Sayfa(*plan, "TERAS"));
    QWidget* under = GetParam().under(*plan);
    ASSERT_TRUE(under->isVisible());
    // The right click is sent to the window handle at the widget's centre, mapped into plan
    // coordinates, so Qt opens the menu from that press.
    QTest::mouseClick(plan->windowHandle(), Qt::RightButton, {}, under->mapTo(plan.get(), under->rect().center()));
    QMenu* menu = GetParam().menu(*plan->Duzen());
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    // Counts each time the plan window is raised from here on.
    const RestackCounter restacked(plan.get());

    // An interval of 0 makes the bring-to-front timer fire in the next processEvents.
    plan->tmrBringToFront->setInterval(0);
    plan->tmrBringToFront->start();
    QApplication::processEvents();

    EXPECT_EQ(restacked.Count(), 0) << "the plan was raised over its own open menu";
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // Once the menu is hidden, the same timer raises the plan exactly once.
    menu->hide();
    plan->tmrBringToFront->start();
    QApplication::processEvents();
    EXPECT_EQ(restacked.Count(), 1) << "with its menu closed the plan comes to the front again";
}

// The tab bar opens the section menu, and table 4001's label opens the table menu.
INSTANTIATE_TEST_SUITE_P(
    Menuler, MasaDuzenMenuOnTop,
    ::testing::Values(PlanMenuCase {"Sections", [](TfrmMasa& Plan) -> QWidget* { return Plan.pgMasa->tabBar(); },
                                    [](MasaDuzenMenusu& Duzen) { return Duzen.popSettings; }},
                      PlanMenuCase {"Table", [](TfrmMasa& Plan) -> QWidget* { return Plan.Etiket("btnMasa4001"); },
                                    [](MasaDuzenMenusu& Duzen) { return Duzen.popMasa; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
