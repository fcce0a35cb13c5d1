// The line pop-up and the option panel on a till's screen: at 1024x768 and at 1920x1080 the
// pop-up opens beside the list and over none of the keypad's keys, every key of the pop-up is
// whole, in view, inside the pop-up and not squeezed below what its caption needs, the option panel shows each option
// with its price whole, and the reason panel shows three reasons in finger-sized rows with both its keys. With
// ZENTORIA_SHOT_DIR set, the form is also saved there with each of the two open, as pictures to look at.
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"
#include "ScreenPixels.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/lineedits/TillLineEdits.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int BoundMs = 120000;
// A row a finger hits without touching its neighbours.
constexpr int ReasonRowPx = 40;

class LineEditsOnScreen : public SalesFormTest {
protected:
    TSalesFormServices ownParts() override
    {
        return {.ItemEntry = &entry, .LineEdits = &edits, .ParkedReceipts = &liveCopy};
    }
    void shoot(const char* what)
    {
        const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
        if (shots.isEmpty())
            return;
        const QSize screen = form->screen()->geometry().size();
        form->grab().save(QDir(shots).filePath(
            QStringLiteral("%1-%2x%3.png").arg(QString::fromLatin1(what)).arg(screen.width()).arg(screen.height())));
    }

    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &edits, &services, &services, &services, &services}};
    TillLineEdits edits {entry, services, liveCopy};
};

// Whether the widget lies whole inside the ancestor.
bool Inside(const QWidget* Widget, const QWidget* Ancestor)
{
    return Ancestor->rect().contains(QRect(Widget->mapTo(Ancestor, QPoint(0, 0)), Widget->size()));
}

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(LineEditsOnScreen, DISABLED_PopupAndOptionsFit)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_STOK_OZELLIK (ID, STOKID, SIRANO, ACIKLAMA, MIKTAR, FIYAT, GENELOZELLIK) VALUES "
             "(901, 1, 1, 'Limonlu', 1, 2.5, 0), (902, 1, 2, 'Tavşan Kanı Demlenmiş', 1, 12.75, 0), "
             "(903, 1, 3, 'Paket Servis', 1, 1, 1), (904, 1, 4, 'Bol Şekerli', 1, 0.5, 0), "
             "(905, 1, 5, 'Ekstra Limon', 1, 1.5, 0)");
    q.execSQL();
    TfrmMain& f = showForm();
    SettingsCheck(f, "chkMiktarDegistirilebilsin")->setChecked(true);
    TSatisRow* line = Satis("Çay", "2", "10", 10, 101);
    line->SetBarkod("101");
    ScreenFis()->AddRow(line);
    f.RefreshList();
    f.lstSatisClick(f.lstSatisModel->index(0, 0));
    QApplication::processEvents();

    const QWidget* popup = f.LinePopup().Popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(Inside(popup, ScreenControl(f, "pnlForm"))) << "the pop-up leaves the screen";
    const QWidget* area = ScreenControl(f, "pnlForm");
    const QWidget* keypad = ScreenControl(f, "pnlButtons");
    EXPECT_FALSE(QRect(popup->mapTo(area, QPoint(0, 0)), popup->size())
                     .intersects(QRect(keypad->mapTo(area, QPoint(0, 0)), keypad->size())))
        << "the pop-up covers keypad keys";
    EXPECT_EQ(popup->x(), ScreenControl(f, "pnlLeft")->geometry().right() + 1) << "beside the list";
    const char* const keys[] = {"btnIkram",          "btnOzellikler",    "btnTekrar",         "btnAzalt",
                                "btnPorsiyonArttir", "btnPorsiyonAzalt", "btnSatirIptal",     "btnUrunNotu",
                                "btnFiyatDegistir",  "btnTutarDegistir", "btnMiktarDegistir", "btnPopupClose"};
    for (const char* name : keys) {
        const auto* key = f.findChild<QPushButton*>(name);
        ASSERT_NE(key, nullptr) << name;
        EXPECT_TRUE(key->isVisible()) << name;
        EXPECT_TRUE(Inside(key, popup)) << name;
        EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " not fully in view";
        EXPECT_GE(key->width(), key->fontMetrics().horizontalAdvance(key->text())) << name << " cuts its caption";
        EXPECT_GE(key->height(), key->minimumSizeHint().height()) << name;
    }
    const auto* fiyat = f.findChild<QPushButton*>("btnFiyatDegistir");
    const auto* tutar = f.findChild<QPushButton*>("btnTutarDegistir");
    EXPECT_EQ(fiyat->y(), tutar->y()) << "the amount change sits beside the price change";
    shoot("popup");

    f.findChild<QPushButton*>("btnOzellikler")->click();
    QApplication::processEvents();
    QListWidget* list = f.LinePopup().OzellikListesi();
    ASSERT_TRUE(f.LinePopup().OzellikPanel()->isVisible());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(Inside(f.LinePopup().OzellikPanel(), ScreenControl(f, "pnlForm")))
        << "the option panel leaves the screen";
    ASSERT_EQ(list->count(), 5);
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const QRect shown = list->visualItemRect(item);
        const std::string what = item->text().toStdString();
        EXPECT_GE(shown.height(), ReasonRowPx) << what << ": a row a finger hits";
        if (i >= 4)
            continue;  // the list scrolls to the options past the fourth
        EXPECT_TRUE(list->viewport()->rect().contains(shown)) << what;
        // The price is drawn in the item's colour in the last quarter of the visible row.
        const QRect priceArea(shown.left() + shown.width() * 3 / 4, shown.top(), shown.width() / 4, shown.height());
        EXPECT_TRUE(Draws(list->viewport(), priceArea, item->foreground().color())) << what << " shows no price";
    }
    shoot("options");

    // The reason panel of a complimentary mark: three reasons in view at once, each a row a finger
    // can hit, and both keys whole.
    f.LinePopup().HideOzellik();
    f.LinePopup().ShowAciklama("Çay", {"Müdür İkramı", "Müşteri Memnuniyeti", "Doğum Günü", "Personel Yemeği"},
                               "ikram");
    QApplication::processEvents();
    const QWidget* reasons = f.LinePopup().AciklamaPanel();
    ASSERT_TRUE(reasons->isVisible());
    EXPECT_TRUE(Inside(reasons, ScreenControl(f, "pnlForm"))) << "the reason panel leaves the screen";
    for (const char* name : {"btnAciklamaOk", "btnAciklamaVazgec", "edtAciklama"}) {
        const QWidget* part = ScreenControl(f, name);
        EXPECT_TRUE(Inside(part, reasons)) << name;
        EXPECT_EQ(part->visibleRegion().boundingRect(), part->rect()) << name << " not fully in view";
    }
    const auto* nedenler = ScreenControl<QListWidget>(f, "lstAciklama");
    for (int i = 0; i < 3; ++i) {
        const QRect row = nedenler->visualItemRect(nedenler->item(i));
        EXPECT_TRUE(nedenler->viewport()->rect().contains(row)) << "reason " << i << " is not in view";
        EXPECT_GE(row.height(), ReasonRowPx) << "reason " << i;
    }
    shoot("reasons");
}

class LineEditsScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(LineEditsScreen, PopupAndOptionsFit)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("LineEditsOnScreen.DISABLED_PopupAndOptionsFit", GetParam(), BoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, LineEditsScreen, TillScreenSizes(), ScreenSizeName);
