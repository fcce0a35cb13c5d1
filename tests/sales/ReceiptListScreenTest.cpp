// The receipt list and the display above it on a till's screen, at 1024x768 and at 1920x1080:
// after each of many items rung up one after the other, the newest line is whole in view at the
// bottom of the list, and the display's captions (document kind, table, price type) read whole. With ZENTORIA_SHOT_DIR
// set, the form is also saved there.
#include "SalesFormSupport.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/model/receipt/ReceiptListModel.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>

#include <vector>

namespace {

constexpr int ListBoundMs = 120000;

class ReceiptListOnScreen : public SalesFormTest {
protected:
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &liveCopy}; }

    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &services, &services, &services, &services, &services}};
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(ReceiptListOnScreen, DISABLED_TheNewestLineStaysInView)
{
    TfrmMain& f = showForm();
    QApplication::processEvents();
    auto* list = ScreenControl<QTableView>(f, "lstSatis");
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        ring(n % 3 == 0 ? "2X101" : "101");
        QApplication::processEvents();
        const int last = f.lstSatisModel->ItemCount() - 1;
        ASSERT_GE(last, 0);
        const QRect shown = list->visualRect(f.lstSatisModel->index(last, 0));
        EXPECT_TRUE(list->viewport()->rect().contains(shown))
            << "the newest line at " << shown.top() << ".." << shown.bottom() << " of a list "
            << list->viewport()->height() << " high";
    }
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (!shots.isEmpty()) {
        const QSize screen = f.screen()->geometry().size();
        f.grab().save(QDir(shots).filePath(QStringLiteral("list-%1x%2.png").arg(screen.width()).arg(screen.height())));
    }
}

// A table bill with guests, a delivery bill with its customer and an invoice to an e-invoice
// customer: the document kind, the table, the price type and the customer's marks each read
// whole above the display.
TEST_F(ReceiptListOnScreen, DISABLED_TheDisplaysCaptionsReadWhole)
{
    TfrmMain& f = showForm();
    const struct {
        const char* belge;
        const char* masa;
        bool musteri;
        bool efatura;
    } bills[] = {{"ADİSYON", "SALON 2 - 4 KİŞİ", false, false},
                 {"ADİSYON", "PAKET SERVİS - 2 KİŞİ", false, false},
                 {"ADİSYON", "PAKET SERVİS", true, false},
                 {"FATURA", "BAHÇE 21", true, true}};
    for (const auto& bill : bills) {
        SCOPED_TRACE(bill.masa);
        f.ClearCari();
        f.SetBelgeTipiCaption(QString::fromUtf8(bill.belge));
        f.ShowMasaAdi(QString::fromUtf8(bill.masa));
        f.ShowFiyatTipi(2);
        if (bill.musteri)
            f.ShowCariAdi(QStringLiteral("Ayşe Öztürk"));
        if (bill.efatura)
            f.ShowEFaturaCari(QStringLiteral("FİRMA A.Ş."));
        QApplication::processEvents();
        std::vector<const char*> names {"lblBelgeTipi", "lblMasaAdi"};
        if (bill.musteri)
            names.push_back("imgMusteri");
        if (bill.efatura)
            names.push_back("imgEfatura");
        for (const char* name : names) {
            const auto* label = ScreenControl<QLabel>(f, name);
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << name << " cuts \"" << label->text().toStdString() << "\"";
            EXPECT_EQ(label->visibleRegion().boundingRect(), label->rect()) << name << " not fully in view";
        }
        const auto* fiyatTipi = ScreenControl<QSpinBox>(f, "edtFiyatTipID");
        EXPECT_GE(fiyatTipi->width(), fiyatTipi->minimumSizeHint().width()) << "the price type is cut";
        EXPECT_EQ(fiyatTipi->visibleRegion().boundingRect(), fiyatTipi->rect()) << "the price type is not in view";
    }
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (!shots.isEmpty()) {
        const QSize screen = f.screen()->geometry().size();
        f.grab().save(
            QDir(shots).filePath(QStringLiteral("captions-%1x%2.png").arg(screen.width()).arg(screen.height())));
    }
}

namespace {

class ReceiptListScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(ReceiptListScreen, TheNewestLineStaysInView)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("ReceiptListOnScreen.DISABLED_TheNewestLineStaysInView", GetParam(), ListBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

TEST_P(ReceiptListScreen, TheDisplaysCaptionsReadWhole)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("ReceiptListOnScreen.DISABLED_TheDisplaysCaptionsReadWhole", GetParam(), ListBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, ReceiptListScreen, TillScreenSizes(), ScreenSizeName);

}  // namespace
