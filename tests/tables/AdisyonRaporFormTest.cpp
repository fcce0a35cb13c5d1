// The bill report's window as a cashier uses it: the first show and the layout kept per form,
// the CSV export, reopening a bill and changing a payment from the grid, the grid's menu and the
// pop-ups the report keeps in front of, a report that fails, and the second page's customer,
// marks and collection up to the Inpos stand-in.
#include "AdisyonRaporFixture.h"
#include "RaporAdimlari.h"
#include "TextRecordingPrinter.h"

#include "payments/InposResponder.h"

#include "tables/forms/untAdisyonRapor.h"
#include "tables/model/RaporDuzeni.h"
#include "tables/model/VeresiyeTahsilati.h"

#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untOdemeTipleri.h"
#include "core/lists/untlstPosKrediTip.h"
#include "core/widgets/ColorButton.h"
#include "core/widgets/untFormHelpers.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/PaintCounter.h"
#include "fixtures/RestackCounter.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWidgetAction>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

ModalScript::Step ChoosePaymentRow(int KrediNo)
{
    return [KrediNo](QWidget* modal) {
        auto* list = As<TfrmlstPosKrediTip>(modal);
        if (!list) {
            modal->close();
            return;
        }
        for (int row = 0; row < list->srcList->rowCount(); ++row) {
            if (list->srcList->field(row, "KREDINO").asInteger() == KrediNo) {
                list->grdList->setCurrentIndex(list->srcList->index(row, 0));
                list->btnOk->click();
                return;
            }
        }
        ADD_FAILURE() << "no payment type " << KrediNo;
        list->btnCancel->click();
    };
}

ModalScript::Step PayWith(int KrediNo)
{
    return [KrediNo](QWidget* modal) {
        if (auto* picker = As<TfrmOdemeTipleri>(modal))
            (KrediNo == 0 ? picker->btnNakit : picker->btnMenuKredi[size_t(KrediNo - 1)])->click();
        else
            modal->close();
    };
}

ModalScript::Step Serial(const QString& SeriNo)
{
    return [SeriNo](QWidget* modal) {
        if (auto* seri = As<TfrmFaturaSeri>(modal)) {
            seri->edtSeriNo->setText(SeriNo);
            seri->edtTarih->setDate(QDate(2025, 3, 5));
            seri->btnRezervasyonSave->click();
        } else {
            modal->close();
        }
    };
}

class AdisyonRaporForm : public AdisyonRaporTest {
protected:
    void SetUp() override
    {
        AdisyonRaporTest::SetUp();
        session.Fis = std::make_unique<TFis>();
        AddFis(812, 88, "A-0812", "2025-04-05 14:00:00.000", "1250");
        AddBill(640, "BAHÇE 2", 21, "A-17", "2025-04-05 13:20:00.000", "1250", 812);
        AddBill(641, "SALON 1", 1, "A-18", "2025-04-06 09:05:00.000", "300", 0);
        AddFis(813, 1, "A-0813", "2025-04-06 10:00:00.000", "80");
        AddBill(642, "SALON 3", 3, "A-19", "2025-04-06 09:30:00.000", "80", 813);
        AddFis(815, 0, "A-0815", "2025-04-07 11:00:00.000", "95");
    }
    void TearDown() override
    {
        form.reset();
        AdisyonRaporTest::TearDown();
    }

    // Opens the report as the sales screen does; its first run has listed April 2025 of kind
    // IslemTipi (the first show lists today's bills). The till shows it by exec(), as an
    // application-modal window.
    TfrmAdisyonRapor& Open(int IslemTipi = 0, Qt::WindowModality Modality = Qt::NonModal)
    {
        form = std::make_unique<TfrmAdisyonRapor>(session);
        form->setWindowModality(Modality);
        ShowActive(form.get());
        EXPECT_TRUE(QTest::qWaitFor([this] { return form->spBrowse.proc().active(); }, 5000));
        form->edtTarihIlk->setDateTime(QDateTime(QDate(2025, 4, 1), QTime(0, 0, 1)));
        form->edtTarihSon->setDateTime(QDateTime(QDate(2025, 4, 30), QTime(23, 59, 59)));
        form->cbxIslemTipi->setCurrentIndex(IslemTipi);
        form->btnRapor->click();
        return *form;
    }
    void Focus(int Id)
    {
        TRaporIzgarasi* grid = form->grdListModel;
        const int column = grid->Sutun("ID");
        for (int row = 0; row < grid->rowCount(); ++row) {
            const int record = grid->Kayit(grid->index(row, 0));
            if (grid->Metin(record, column) == QString::number(Id)) {
                form->grdList->setCurrentIndex(grid->index(row, 3));
                return;
            }
        }
        ADD_FAILURE() << "no row " << Id;
    }
    QStringList HeaderOrder() const
    {
        QStringList order;
        const QHeaderView* header = form->grdList->header();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!form->grdList->isColumnHidden(logical))
                order << form->grdListModel->Sutunlar()[size_t(logical)].FieldName;
        }
        return order;
    }

    TSaleSession session;
    std::unique_ptr<TfrmAdisyonRapor> form;
};

TEST_F(AdisyonRaporForm, TheFirstShowListsTodayAndTheCloseKeepsTheLayoutForTheNextOpen)
{
    AddBill(650, "SALON 5", 5, "A-30", QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz"), "40", 0);
    WriteIniValue("frmAdisyonRapor", "Version", "0");
    WriteIniValue("frmAdisyonRapor_cbxAdisyon", "ITEMINDEX", "2");
    form = std::make_unique<TfrmAdisyonRapor>(session);
    ShowActive(form.get());
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->spBrowse.proc().active(); }, 5000));
    EXPECT_EQ(form->cbxAdisyon->currentText(), "KAPALI");
    EXPECT_EQ(CallsOf("SP_ADISYON_REPORT").size(), 1) << "the first show runs the report once";
    EXPECT_TRUE(CallsOf("SP_ADISYON_REPORT").value(0).contains("@ADISYONTIPI=2"));
    EXPECT_EQ(form->spBrowse.proc().commandTimeout(), 60000) << "a report reads for as long as the server needs";
    const QStringList design = HeaderOrder();
    EXPECT_EQ(design.mid(0, 3), QStringList({"TARIH", "BELGEKODU", "MASAADI"})) << "version 0 keeps the design";

    form->grdList->header()->moveSection(form->grdList->header()->visualIndex(form->grdListModel->Sutun("MASAADI")), 0);
    form->grdListModel->SetGruplama("MASAADI");
    form->btnKapat->click();
    form.reset();
    EXPECT_EQ(ReadIniValue("frmAdisyonRapor", "Version"), "1");
    EXPECT_EQ(ReadIniValue("frmAdisyonRapor_cbxAdisyon", "ITEMINDEX"), "2");

    Open();
    EXPECT_EQ(HeaderOrder().mid(0, 2), QStringList({"MASAADI", "TARIH"}));
    EXPECT_EQ(form->grdListModel->Gruplama(), "MASAADI");
    form->btnKapat->click();
    form.reset();

    WriteIniValue("frmAdisyonRapor", "Version", "0");
    Open();
    EXPECT_EQ(HeaderOrder(), design) << "a layout of another version is not restored";
    EXPECT_TRUE(form->grdListModel->Gruplama().isEmpty());
}

// The report is used on the touch screen: a bill's row is picked and a page is changed by a finger.
TEST_F(AdisyonRaporForm, RowsAndPagesAreFingerSized)
{
    AddBill(650, "SALON 5", 5, "A-30", "2025-04-03 12:00:00.000", "40", 0);
    Open();
    ASSERT_GT(form->grdListModel->rowCount(), 0);
    const int shown = form->grdListModel->Sutun("MASAADI");
    EXPECT_GE(form->grdList->visualRect(form->grdListModel->index(0, shown)).height(), 36);
    const QTabBar* tabs = form->pgMain->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_GE(tabs->tabRect(tab).height(), 44) << tabs->tabText(tab).toStdString();
}

TEST_F(AdisyonRaporForm, TheCsvExportWritesTheVisibleColumnsOfEveryRecordInTheTurkishCodePage)
{
    Open(1);
    ASSERT_EQ(form->grdListModel->KayitSayisi(), 3);
    Exec("DELETE FROM TBL_ADISYON_MAIN WHERE ID = 642");
    form->btnRapor->click();
    for (int i = 0; i < form->SutunSecici().lstColumns->count(); ++i) {
        QListWidgetItem* item = form->SutunSecici().lstColumns->item(i);
        const QString caption = item->text();
        item->setCheckState(caption == "Tarih" || caption == "Fiş No" || caption == "Masa" ? Qt::Checked
                                                                                           : Qt::Unchecked);
    }
    form->SutunSecici().btnColumnsOk->click();
    form->grdListModel->SetFiltre({{"MASAADI", "BAHÇE 2"}});
    ASSERT_EQ(form->grdListModel->rowCount(), 1);
    QTemporaryDir dir;
    QString question;
    QString done;

    ModalScript script({[&](QWidget* modal) {
                            auto* dialog = As<QFileDialog>(modal);
                            dialog->selectFile(dir.filePath("nisan.csv"));
                            static_cast<QDialog*>(dialog)->accept();
                        },
                        AnswerYesNo(true, &question), Acknowledge(&done)});
    form->actCsv->trigger();

    EXPECT_EQ(question, "Uyarı|Raporu CSV Formatında Export Etmek İstiyor musunuz?");
    EXPECT_EQ(done, "İşlem Tamalandı.");
    QFile written(dir.filePath("nisan.csv.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile expected(qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + "/tests/tables/expected/nisan.csv.csv");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
}

// "Excel Export Et" writes the grid as the cashier sees it (the visible columns in their order,
// the filtered records) as a workbook whose one sheet carries the report's title; a file that
// cannot be written is told.
TEST_F(AdisyonRaporForm, TheExcelExportWritesTheVisibleGridAsAWorkbook)
{
    Open(1);
    form->btnRapor->click();
    for (int i = 0; i < form->SutunSecici().lstColumns->count(); ++i) {
        QListWidgetItem* item = form->SutunSecici().lstColumns->item(i);
        const QString caption = item->text();
        item->setCheckState(caption == "Fiş No" || caption == "Masa" ? Qt::Checked : Qt::Unchecked);
    }
    form->SutunSecici().btnColumnsOk->click();
    ASSERT_EQ(form->grdListModel->KayitSayisi(), 3);
    QTemporaryDir dir;
    const auto dosyaSec = [](const QString& Ad) {
        return [Ad](QWidget* modal) {
            auto* dialog = As<QFileDialog>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialog->selectFile(Ad);
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    {
        ModalScript script({dosyaSec(dir.filePath("nisan"))});
        form->actExcel->trigger();
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    }
    QFile written(dir.filePath("nisan.xls"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the workbook's suffix is added";
    QXmlStreamReader xml(&written);
    QString sayfa;
    QList<QStringList> satirlar;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Worksheet")
            sayfa = xml.attributes().value("urn:schemas-microsoft-com:office:spreadsheet", "Name").toString();
        else if (xml.name() == u"Row")
            satirlar.append(QStringList());
        else if (xml.name() == u"Data" && !satirlar.isEmpty())
            satirlar.last() << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(sayfa, form->windowTitle().left(31));
    ASSERT_EQ(satirlar.size(), 4) << "the captions and every record";
    ASSERT_EQ(satirlar[0].size(), 2);
    const qsizetype masa = satirlar[0].indexOf("Masa");
    ASSERT_GE(masa, 0) << satirlar[0].join('|').toStdString();
    EXPECT_TRUE(satirlar[0].contains("Fiş No")) << satirlar[0].join('|').toStdString();
    QStringList masalar;
    for (const QStringList& satir : satirlar.mid(1)) {
        EXPECT_EQ(satir.size(), 2);
        masalar << satir.value(masa);
    }
    EXPECT_TRUE(masalar.contains("BAHÇE 2")) << masalar.join('|').toStdString();

    QString hata;
    ModalScript script({dosyaSec(dir.filePath("yok/klasor/nisan.xls")), Acknowledge(&hata)});
    form->actExcel->trigger();
    EXPECT_TRUE(hata.contains("yazılamadı")) << hata.toStdString();
}

// What the cashier reads in the grid: each row's cells as shown (Turkish dates and amounts, the
// amounts to the right), and the footer's count and sums over the rows the filter keeps.
TEST_F(AdisyonRaporForm, TheGridShowsTurkishDatesAndAmountsAndTheFooterSumsTheRowsItKeeps)
{
    Open(1);
    const TRaporIzgarasi* grid = form->grdListModel;
    const int tutar = grid->Sutun("TUTAR");
    QStringList shown;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (const char* field : {"ID", "TARIH", "BELGEKODU", "MASAADI", "KISISAYISI", "TUTAR", "KAPANISTARIHI"})
            cells << grid->index(row, grid->Sutun(field)).data().toString();
        shown << cells.join(u'|');
        EXPECT_EQ(grid->index(row, tutar).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    shown.sort();
    EXPECT_EQ(shown,
              QStringList({"640|05.04.2025 13:20:00|A-17|BAHÇE 2|2|1.250,00|05.04.2025 13:20:00",
                           "641|06.04.2025 09:05:00|A-18|SALON 1|2|300,00|",
                           "642|06.04.2025 09:30:00|A-19|SALON 3|2|80,00|06.04.2025 09:30:00"}));
    EXPECT_EQ(form->lblFooter->text(), "Fiş No: 3     Kişi: 6     Tutar: 1.630,00     İndirim: 0,00");

    Focus(640);
    form->actFiltrele->trigger();

    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(form->lblFooter->text(), "Fiş No: 1     Kişi: 2     Tutar: 1.250,00     İndirim: 0,00");
}

// The texts a label showed each time it was painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* Label)
        : m_label(Label)
    {
        Label->installEventFilter(this);
    }
    const QStringList& Texts() const { return m_texts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint)
            m_texts << m_label->text();
        return false;
    }

private:
    QLabel* m_label;
    QStringList m_texts;
};

// The rounds of events after a report, enough for every layout request to reach the window.
void Settle()
{
    for (int round = 0; round < 8; ++round)
        QApplication::processEvents();
}

// The first show paints the window whole once, with the wait line; the rows then repaint the grid
// and the lines that changed, and so does a report run again: a new text asked for a layout one
// parent per round, and every round that reached the pages repainted them all, bar and pages,
// though nothing had moved. The wait line is painted before the rows come, each time. The grid's
// scroll bar, shown by the rows, is painted once: the grid laid its rows out while it was painted,
// which set the scroll bar again and repainted it and the grid's frame in the next round.
TEST_F(AdisyonRaporForm, AReportPaintsTheWholeWindowOnlyAtItsFirstShow)
{
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    for (int bill = 0; bill < 60; ++bill)
        AddBill(700 + bill, "SALON 5", 5, QString("B-%1").arg(bill), today + " 00:00:01.000", "40", 0);
    form = std::make_unique<TfrmAdisyonRapor>(session);
    const PaintCounter pages(form->pgMain, PaintCounter::Paints::Whole);
    const PaintCounter scrollBar(form->grdList->verticalScrollBar(), PaintCounter::Paints::Whole);
    const PaintedTexts info(form->lblInfo);
    const QStringList waitThenDone {"Rapor Alınıyor. Lütfen Bekleyiniz...", ""};
    form->show();
    // The window maximises itself by a timer a moment after it is shown, which paints it whole
    // once more; on a loaded machine that moment fell within the test. Stopped before it can fire:
    // the test counts what the report paints.
    form->tmrMaximized->stop();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    Settle();
    ASSERT_EQ(form->grdListModel->KayitSayisi(), 60) << "more rows than the grid shows";
    EXPECT_EQ(pages.Count(), 1) << "the first show";
    EXPECT_EQ(scrollBar.Count(), 1) << "the first show";
    EXPECT_EQ(info.Texts(), waitThenDone) << "the first show";

    form->edtTarihIlk->setDateTime(QDateTime(QDate(2025, 4, 1), QTime(0, 0, 1)));
    form->btnRapor->click();
    Settle();
    ASSERT_EQ(form->grdListModel->KayitSayisi(), 63);
    EXPECT_EQ(pages.Count(), 1) << "the report run again";
    EXPECT_EQ(info.Texts(), waitThenDone + waitThenDone) << "the report run again";
}

// Counts the sizes each of some widgets is given.
class SizesGiven : public QObject {
public:
    explicit SizesGiven(const std::vector<QWidget*>& Widgets)
    {
        for (QWidget* widget : Widgets)
            widget->installEventFilter(this);
    }
    int Count(const QWidget* Widget) const { return m_counts.value(Widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++m_counts[watched];
        return false;
    }

private:
    QHash<const QObject*, int> m_counts;
};

// The first show lays the window's page out once, at the size the page control gives it: its
// controls were laid out first at the size their page asks for and at once again at their own.
TEST_F(AdisyonRaporForm, TheFirstShowLaysThePageOutOnce)
{
    form = std::make_unique<TfrmAdisyonRapor>(session);
    const std::vector<QWidget*> controls {form->tbsGenel,  form->pnlTop,      form->grdList,
                                          form->lblFooter, form->edtTarihIlk, form->btnAdisyonAc};
    const SizesGiven sizes(controls);
    form->show();
    for (const QWidget* control : controls)
        EXPECT_EQ(sizes.Count(control), 1)
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    EXPECT_EQ(form->tbsGenel->size(), form->tbsGenel->parentWidget()->size()) << "the page fills the page control";
    EXPECT_TRUE(form->grdList->isVisible());
}

// The page control's frame and the grid's scroll bars are painted so that no fill or line of them
// goes to other threads (the frame and the upright bar a band of rows at a time, the level bar
// clipped to itself), but the pages look as the style paints them: the frame, the upright bar with
// the handle at the top and further down the rows, and the level bar, whose lines run its length,
// with the handle at the start, in the middle and at the end.
TEST_F(AdisyonRaporForm, ThePagesLookAsTheStylePaintsThem)
{
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    for (int bill = 0; bill < 60; ++bill)
        AddBill(700 + bill, "SALON 5", 5, QString("B-%1").arg(bill), today + " 00:00:01.000", "40", 0);
    form = std::make_unique<TfrmAdisyonRapor>(session);
    ShowActive(form.get());
    Settle();
    QScrollBar* bar = form->grdList->verticalScrollBar();
    QScrollBar* level = form->grdList->horizontalScrollBar();
    ASSERT_GE(bar->height(), 96) << "the bar must be as tall as the fills that went to other threads";
    ASSERT_TRUE(level->isVisible());
    ASSERT_GE(level->width(), 96) << "the bar must be as long as the lines that went to other threads";
    ASSERT_GE(form->pgMain->height(), 96);
    const std::vector<std::pair<int, int>> positions {
        {0, 0}, {bar->maximum() / 2, level->maximum() / 2}, {bar->maximum() / 2, level->maximum()}};
    const auto grabAt = [&](const std::pair<int, int>& Position) {
        bar->setValue(Position.first);
        level->setValue(Position.second);
        return form->pgMain->grab().toImage();
    };
    std::vector<QImage> painted;
    for (const auto& position : positions)
        painted.push_back(grabAt(position));

    form->pgMain->setStyle(nullptr);
    for (size_t p = 0; p < positions.size(); ++p)
        EXPECT_TRUE(painted[p] == grabAt(positions[p])) << "at " << positions[p].first << ", " << positions[p].second;
}

// The grid lays its cells out faster than the style's item painting, but they look the same: dates,
// right-aligned amounts and empty cells, the chosen row and the cell with the focus frame, and the
// bold group rows over their bills.
struct CellLookCase {
    const char* name;
    void (*arrange)(TfrmAdisyonRapor& Form);
};

class AdisyonRaporCellLook : public AdisyonRaporForm, public ::testing::WithParamInterface<CellLookCase> { };

TEST_P(AdisyonRaporCellLook, CellsLookAsTheStylePaintsThem)
{
    Open();
    ASSERT_GT(form->grdListModel->rowCount(), 1);
    GetParam().arrange(*form);
    Settle();
    const QImage painted = form->grdList->viewport()->grab().toImage();

    form->grdList->setItemDelegate(new QStyledItemDelegate(form->grdList));
    EXPECT_TRUE(painted == form->grdList->viewport()->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Izgara, AdisyonRaporCellLook,
                         ::testing::Values(CellLookCase {"Rows", [](TfrmAdisyonRapor&) {}},
                                           CellLookCase {"ChosenRowWithTheFocus",
                                                         [](TfrmAdisyonRapor& Form) {
                                                             Form.grdList->setFocus(Qt::OtherFocusReason);
                                                             Form.grdList->setCurrentIndex(
                                                                 Form.grdListModel->index(1, 3));
                                                         }},
                                           CellLookCase {"GroupedOnTheTable",
                                                         [](TfrmAdisyonRapor& Form) {
                                                             Form.grdListModel->SetGruplama("MASAADI");
                                                             Form.grdList->expandAll();
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The row the cashier chose stays chosen when the grid is sorted, and the commands act on its bill.
TEST_F(AdisyonRaporForm, TheChosenBillStaysChosenWhenTheGridIsSortedAndIsTheOneOpenedAgain)
{
    Open(1);
    Focus(640);
    const int tutar = form->grdListModel->Sutun("TUTAR");

    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        form->grdList->sortByColumn(tutar, order);
        EXPECT_EQ(form->grdList->currentIndex().row(), order == Qt::AscendingOrder ? 2 : 0);
    }
    QString question;
    ModalScript script({AnswerQuestion(true, &question)});
    form->btnAdisyonAc->click();

    EXPECT_TRUE(question.startsWith("BAHÇE 2 1.250,00 TL Tutarlı")) << question.toStdString();
    EXPECT_EQ(CallsOf("SP_ADISYON_RELOAD"), QStringList({"SP_ADISYON_RELOAD @ADISYONID=640"}));
}

// Sorted on the date, the bills stand in the order of their moments, each showing its own.
TEST_F(AdisyonRaporForm, SortingOnTheDateOrdersTheBillsByTheirMoments)
{
    AddBill(643, "SALON 4", 4, "A-20", "2025-04-05 09:00:00.000", "10", 0);
    AddBill(644, "SALON 5", 5, "A-21", "2025-04-29 23:59:58.999", "10", 0);
    Open(1);
    const TRaporIzgarasi* grid = form->grdListModel;
    const int tarih = grid->Sutun("TARIH");
    const auto rows = [&] {
        QStringList shown;
        for (int row = 0; row < grid->rowCount(); ++row)
            shown << grid->index(row, grid->Sutun("ID")).data().toString() + u'|'
                    + grid->index(row, tarih).data().toString();
        return shown;
    };
    const QStringList chronological {"643|05.04.2025 09:00:00", "640|05.04.2025 13:20:00", "641|06.04.2025 09:05:00",
                                     "642|06.04.2025 09:30:00", "644|29.04.2025 23:59:58"};

    form->grdList->sortByColumn(tarih, Qt::AscendingOrder);
    EXPECT_EQ(rows(), chronological);
    form->grdList->sortByColumn(tarih, Qt::DescendingOrder);
    QStringList reversed = chronological;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(rows(), reversed);
}

// The place of each widget of a window that takes the focus in the order the focus goes round.
QHash<const QWidget*, int> FocusOrder(QWidget* Window)
{
    QHash<const QWidget*, int> order;
    for (QWidget* w = Window->nextInFocusChain(); w != Window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            order.insert(w, int(order.size()));
    }
    return order;
}

// The column chooser and the open-account page, which most opens never show, are made with the
// window but join it only when they are first shown, each where it stood in the focus order.
TEST_F(AdisyonRaporForm, TheColumnChooserAndTheOpenAccountPageJoinTheWindowWhenFirstShown)
{
    Open();
    EXPECT_NE(form->SutunSecici().lstColumns->window(), form.get());
    EXPECT_NE(form->Veresiye().btnMusteriler->window(), form.get());

    form->actSutunlar->trigger();
    form->pgMain->setCurrentWidget(form->tbsVeresiye);

    EXPECT_EQ(form->SutunSecici().pnlColumns->parentWidget(), form.get());
    EXPECT_TRUE(form->SutunSecici().lstColumns->isVisible());
    EXPECT_TRUE(form->Veresiye().btnMusteriler->isVisible());
    EXPECT_TRUE(form->grdVeresiye->isVisible());
    EXPECT_TRUE(form->tbsVeresiye->isAncestorOf(form->Veresiye().btnTahsilEt));
    const QHash<const QWidget*, int> order = FocusOrder(form.get());
    EXPECT_LT(order.value(form->btnKapat, -1), order.value(form->SutunSecici().lstColumns, -1));
    EXPECT_LT(order.value(form->SutunSecici().btnColumnsOk, -1), order.value(form->edtTarihIlk, -1));
    EXPECT_LT(order.value(form->btnAdisyonAc, -1), order.value(form->Veresiye().btnMusteriler, -1));
    EXPECT_LT(order.value(form->Veresiye().btnMusteriler, -1), order.value(form->Veresiye().btnTahsilEt, -1));
}

// The column chooser and the open-account page's controls, which most opens never show, are not
// made by an open: each is made as it is first shown, and shown in the window.
TEST_F(AdisyonRaporForm, TheColumnChooserAndTheOpenAccountControlsAreMadeWhenFirstShown)
{
    const auto made = [](const QString& Name) {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::count_if(widgets.begin(), widgets.end(), [&](const QWidget* w) { return w->objectName() == Name; });
    };
    struct Part {
        const char* Control;
        std::function<void(TfrmAdisyonRapor&)> Show;
    };
    const Part parts[] {
        {"lstColumns", [](TfrmAdisyonRapor& Form) { Form.actSutunlar->trigger(); }},
        {"btnTahsilEt", [](TfrmAdisyonRapor& Form) { Form.pgMain->setCurrentWidget(Form.tbsVeresiye); }},
    };
    Open();
    for (const Part& part : parts) {
        SCOPED_TRACE(part.Control);
        EXPECT_EQ(made(part.Control), 0) << "made by the open";
        part.Show(*form);
        EXPECT_EQ(made(part.Control), 1);
        const QWidget* control = form->findChild<QWidget*>(part.Control);
        ASSERT_NE(control, nullptr) << "not in the window";
        EXPECT_TRUE(control->isVisible());
    }
}

// The open-account page's invoice grid is made when the page is first shown (or first lists a
// customer's invoices), and stands where it stood: between the page's commands above and below
// it, after them in the focus order.
TEST_F(AdisyonRaporForm, TheInvoiceGridIsMadeWhenTheOpenAccountPageIsFirstShown)
{
    Open();
    EXPECT_EQ(form->grdVeresiye, nullptr);

    form->pgMain->setCurrentWidget(form->tbsVeresiye);

    ASSERT_NE(form->grdVeresiye, nullptr);
    EXPECT_TRUE(form->grdVeresiye->isVisible());
    EXPECT_LT(form->Veresiye().btnVeresiyeRapor->geometry().bottom(), form->grdVeresiye->geometry().top());
    EXPECT_LT(form->grdVeresiye->geometry().bottom(), form->Veresiye().btnTahsilEt->geometry().top());
    EXPECT_EQ(form->grdVeresiye->rowCount(), 0);
    EXPECT_EQ(form->Veresiye().lblVeresiyeFooter->text(), "Belge Kodu: 0     Belge Tutarı: 0,00");
    const QHash<const QWidget*, int> order = FocusOrder(form.get());
    EXPECT_LT(order.value(form->Veresiye().btnTahsilEt, -1), order.value(form->grdVeresiye, -1));
}

// The choice lists' pop-ups, which most opens never drop down, are made when first dropped down,
// and then list the choices in the list's font.
TEST_F(AdisyonRaporForm, TheChoiceListsAreMadeWhenFirstDroppedDown)
{
    Open();
    const std::pair<QComboBox*, QStringList> lists[] {
        {form->cbxIslemTipi, {"TÜMÜ", "ADİSYON", "PAKET", "TEZGAH"}},
        {form->cbxAdisyon, {"TÜMÜ", "AÇIK", "KAPALI"}},
    };
    for (const auto& [list, choices] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(list->findChild<QAbstractItemView*>(), nullptr) << "made before it was dropped down";
        QTest::mouseClick(list, Qt::LeftButton);
        const QAbstractItemView* popUp = list->view();
        ASSERT_TRUE(popUp->isVisible());
        EXPECT_EQ(popUp->window()->font(), list->font());
        QStringList shown;
        for (int row = 0; row < popUp->model()->rowCount(); ++row)
            shown << popUp->model()->index(row, 0).data().toString();
        EXPECT_EQ(shown, choices);
        list->hidePopup();
    }
}

// The bill report asks for its range with times, on its filters: its window makes no range of
// days of its own, which it would only hide (the window is made at every open).
TEST_F(AdisyonRaporForm, TheBillReportMakesNoRangeOfDaysBesideItsOwnRange)
{
    Open();
    EXPECT_TRUE(form->findChildren<QDateEdit*>().isEmpty());
    EXPECT_TRUE(form->edtTarihIlk->isVisible());
    EXPECT_TRUE(form->edtTarihSon->isVisible());
}

// A report with the base form's range of days: the date left after the other is set to it.
TEST_F(AdisyonRaporForm, TheBaseFormsRangeOfDaysIsRepairedFromTheDateLastEdited)
{
    const QDate april5(2025, 4, 5);
    const QDate april9(2025, 4, 9);
    struct Case {
        bool FirstEdited;
        QDate Ilk, Son;
    };
    for (const Case& c : {Case {true, april9, april9}, Case {false, april5, april5}}) {
        TfrmRaporTanim report("frmDeneme", "Deneme", "SP_ADISYON_REPORT", {{"ID", "ID"}});
        report.edtIlkTarih->setDate(april9);
        report.edtSonTarih->setDate(april5);
        emit(c.FirstEdited ? report.edtIlkTarih : report.edtSonTarih)->editingFinished();
        EXPECT_EQ(report.edtIlkTarih->date(), c.Ilk) << c.FirstEdited;
        EXPECT_EQ(report.edtSonTarih->date(), c.Son) << c.FirstEdited;
    }
}

// "Yazdır" previews the grid's rows as they will be printed: Qt's print preview, maximised over
// the screen and modal over the report, which keeps itself in front of the till but not over it,
// with the page the rows were painted on; closing it prints nothing.
TEST_F(AdisyonRaporForm, PrintingTheGridPreviewsItsPagesMaximisedInFrontOfTheReport)
{
    Open(1);
    QString title;
    bool maximised = false;
    QRect area;
    QRect screenArea;
    bool modal = false;
    bool reportRaised = true;
    QStringList pageCounts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* preview : QApplication::topLevelWidgets()) {
            if (!preview->inherits("QPrintPreviewDialog") || !preview->isVisible())
                continue;
            poll.stop();
            title = preview->windowTitle();
            maximised = preview->isMaximized();
            area = preview->geometry();
            screenArea = preview->screen()->availableGeometry();
            modal = QApplication::activeModalWidget() == preview;
            reportRaised = BringToFront(*form);
            for (const QLabel* label : preview->findChildren<QLabel*>()) {
                if (label->text().startsWith(u'/'))
                    pageCounts << label->text();
            }
            preview->close();
        }
    });
    poll.start();
    form->btnYazdir->click();
    EXPECT_EQ(title, QStringLiteral("Yazdırma Önizleme"));
    EXPECT_TRUE(maximised);
    EXPECT_EQ(area.size(), screenArea.size())
        << "a till without a window manager leaves a maximised window at its own size";
    EXPECT_TRUE(modal);
    EXPECT_FALSE(reportRaised) << "the report's front timer raised it over the preview";
    EXPECT_EQ(pageCounts, QStringList({"/ 1"})) << "one page painted with the report's rows";
    EXPECT_TRUE(form->isVisible());
}

// The preview's tool bar speaks Turkish: Qt's own texts from its Turkish translation, on every
// button and in the tip a cashier reads when a finger rests on it (or in the menu of the buttons
// that a narrow screen leaves no room for).
TEST_F(AdisyonRaporForm, ThePreviewsToolBarTipsAreTurkish)
{
    Open(1);
    QStringList texts;
    QStringList tips;
    EXPECT_TRUE(WhileModal([&] { form->btnYazdir->click(); },
                           [&](QWidget* preview) {
                               if (const auto* bar = preview->findChild<QToolBar*>()) {
                                   for (const QAction* button : bar->actions()) {
                                       if (!button->isSeparator() && !qobject_cast<const QWidgetAction*>(button)) {
                                           texts << button->text();
                                           tips << button->toolTip();
                                       }
                                   }
                               }
                               preview->close();
                           }));
    const QStringList turkish {"Genişliğe sığdır",
                               "Sayfayı sığdır",
                               "Uzaklaştır",
                               "Yakınlaştır",
                               "Portre",
                               "Manzara",
                               "İlk sayfa",
                               "Önceki sayfa",
                               "Sonraki sayfa",
                               "Son sayfa",
                               "Tek sayfayı göster",
                               "Karşılıklı sayfaları göster",
                               "Tüm sayfalara genel bakışı göster",
                               "Sayfa ayarı",
                               "Yazdır",
                               "Kapat"};
    EXPECT_EQ(tips, turkish);
    EXPECT_EQ(texts, turkish);
}

// The preview fills the screen, and a till without a window manager gives it no title bar: a
// cashier without a keyboard closes it from its tool bar and is back at the report.
TEST_F(AdisyonRaporForm, ThePreviewClosesFromItsToolBar)
{
    Open(1);
    bool closed = false;
    EXPECT_TRUE(WhileModal([&] { form->btnYazdir->click(); },
                           [&](QWidget* preview) {
                               QAction* kapat = nullptr;
                               if (const auto* bar = preview->findChild<QToolBar*>()) {
                                   for (QAction* button : bar->actions()) {
                                       if (button->text() == "Kapat")
                                           kapat = button;
                                   }
                               }
                               ASSERT_NE(kapat, nullptr);
                               kapat->trigger();
                               closed = !preview->isVisible();
                           }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(form->isVisible());
}

// "Yazdır" prints what the preview shows: its pages painted once more on a printer that keeps
// their texts. Returns the lines of text on the first page, each in its order across the page.
std::vector<std::vector<TPrintedText>> PrintedLines(QWidget& Form, QPushButton& Yazdir, qreal& PageWidth)
{
    std::vector<TPrintedText> texts;
    const bool shown = WhileModal([&] { Yazdir.click(); },
                                  [&](QWidget* modal) {
                                      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                                          const QPrinter& pages = *preview->printer();
                                          PageWidth = pages.pageLayout().paintRectPixels(pages.resolution()).width();
                                          TextRecordingPrinter printer(pages.pageLayout(), pages.resolution());
                                          emit preview->paintRequested(&printer);
                                          texts = printer.Texts();
                                      }
                                      modal->close();
                                  });
    EXPECT_TRUE(shown) << "no preview over " << Form.objectName().toStdString();
    std::map<qreal, std::vector<TPrintedText>> lines;
    for (const TPrintedText& text : texts) {
        if (text.Page == 0)
            lines[text.Box.bottom()].push_back(text);
    }
    std::vector<std::vector<TPrintedText>> ordered;
    for (auto& [y, line] : lines) {
        std::sort(line.begin(), line.end(),
                  [](const TPrintedText& a, const TPrintedText& b) { return a.Box.left() < b.Box.left(); });
        ordered.push_back(line);
    }
    return ordered;
}

QStringList PrintedTexts(const std::vector<TPrintedText>& Line)
{
    QStringList texts;
    for (const TPrintedText& text : Line)
        texts << text.Text;
    return texts;
}

// A report shown with all its columns is wider than an A4 page: it is printed smaller, every
// caption and value whole, each before the next and all on the page.
TEST_F(AdisyonRaporForm, AGridWiderThanThePageIsPrintedSmallerWithEveryTextWhole)
{
    Open(1);
    for (int i = 0; i < form->SutunSecici().lstColumns->count(); ++i)
        form->SutunSecici().lstColumns->item(i)->setCheckState(Qt::Checked);
    form->SutunSecici().btnColumnsOk->click();
    const TRaporTablosu grid = form->VisibleTable();
    ASSERT_GE(grid.Basliklar.size(), 14);
    ASSERT_EQ(grid.Satirlar.size(), 3u);
    qreal pageWidth = 0;
    const std::vector<std::vector<TPrintedText>> lines = PrintedLines(*form, *form->btnYazdir, pageWidth);

    std::vector<QStringList> printed;
    for (const std::vector<TPrintedText>& line : lines) {
        printed.push_back(PrintedTexts(line));
        for (size_t i = 0; i < line.size(); ++i) {
            EXPECT_GE(line[i].Box.left(), 0) << line[i].Text.toStdString();
            EXPECT_LE(line[i].Box.right(), pageWidth + 0.5) << line[i].Text.toStdString() << " runs off the page";
            if (i + 1 < line.size()) {
                EXPECT_LT(line[i].Box.right(), line[i + 1].Box.left())
                    << line[i].Text.toStdString() << " runs into " << line[i + 1].Text.toStdString();
            }
        }
    }
    std::vector<QStringList> expected {grid.Basliklar};
    expected.insert(expected.end(), grid.Satirlar.begin(), grid.Satirlar.end());
    for (QStringList& line : expected)
        line.removeAll(QString());
    EXPECT_THAT(printed, testing::IsSupersetOf(expected)) << "a caption or value was cut short";
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.front().front().Scale, 1) << "printed at the font's own size";
}

// A grid whose columns fit an equal share of the page each is printed as it always was: at the
// font's own size, each column starting at its share.
TEST_F(AdisyonRaporForm, AGridThatFitsThePageIsPrintedInEqualColumnsAtFullSize)
{
    Open(1);
    for (int i = 0; i < form->SutunSecici().lstColumns->count(); ++i) {
        QListWidgetItem* item = form->SutunSecici().lstColumns->item(i);
        item->setCheckState(
            item->text() == "Fiş No" || item->text() == "Masa" || item->text() == "Kişi" ? Qt::Checked : Qt::Unchecked);
    }
    form->SutunSecici().btnColumnsOk->click();
    const TRaporTablosu grid = form->VisibleTable();
    ASSERT_EQ(grid.Basliklar, QStringList({"Fiş No", "Masa", "Kişi"}));
    qreal pageWidth = 0;
    const std::vector<std::vector<TPrintedText>> lines = PrintedLines(*form, *form->btnYazdir, pageWidth);

    std::vector<QStringList> printed;
    for (const std::vector<TPrintedText>& line : lines) {
        if (line.size() != 3)
            continue;
        printed.push_back(PrintedTexts(line));
        for (size_t c = 0; c < line.size(); ++c) {
            EXPECT_NEAR(line[c].Box.left(), qreal(c) * pageWidth / 3, 0.5) << line[c].Text.toStdString();
            EXPECT_EQ(line[c].Scale, 1) << line[c].Text.toStdString();
        }
    }
    std::vector<QStringList> expected {grid.Basliklar};
    expected.insert(expected.end(), grid.Satirlar.begin(), grid.Satirlar.end());
    EXPECT_EQ(printed, expected);
}

// "Bu Sütuna Göre Grupla" on the table's column: a bold row per table in the order of their
// names, carrying the count and sums of its bills, which stand under it and are chosen as before.
TEST_F(AdisyonRaporForm, GroupingOnAColumnShowsABoldSummaryRowPerValueOverItsBills)
{
    AddBill(643, "BAHÇE 2", 21, "A-20", "2025-04-08 20:00:00.000", "410", 0);
    Open(1);
    TRaporIzgarasi* grid = form->grdListModel;
    form->grdList->setCurrentIndex(grid->index(0, grid->Sutun("MASAADI")));

    form->actGrupla->trigger();

    QStringList groups;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QModelIndex group = grid->index(row, 0);
        groups << QStringList({grid->index(row, grid->Sutun("TARIH")).data().toString(),
                               grid->index(row, grid->Sutun("BELGEKODU")).data().toString(),
                               grid->index(row, grid->Sutun("TUTAR")).data().toString(),
                               QString::number(grid->rowCount(group))})
                      .join(u'|');
        EXPECT_TRUE(group.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(grid->Kayit(group), -1);
    }
    EXPECT_EQ(groups,
              QStringList({"Masa : BAHÇE 2|2|1.660,00|2", "Masa : SALON 1|1|300,00|1", "Masa : SALON 3|1|80,00|1"}));
    const QModelIndex bahce = grid->index(0, 0);
    QStringList bills;
    for (int row = 0; row < grid->rowCount(bahce); ++row)
        bills << grid->index(row, grid->Sutun("BELGEKODU"), bahce).data().toString();
    bills.sort();
    EXPECT_EQ(bills, QStringList({"A-17", "A-20"}));

    for (int row = 0; row < grid->rowCount(bahce); ++row) {
        const QModelIndex bill = grid->index(row, grid->Sutun("BELGEKODU"), bahce);
        if (bill.data().toString() == "A-17")
            form->grdList->setCurrentIndex(bill);
    }
    QString question;
    ModalScript script({AnswerQuestion(false, &question)});
    form->btnAdisyonAc->click();
    EXPECT_TRUE(question.startsWith("BAHÇE 2 1.250,00 TL Tutarlı")) << question.toStdString();
}

// Only a group's row holds rows: told that a bill's row never does, the grid opening every group
// neither asks each of the day's bills for rows nor keeps it as opened.
TEST_F(AdisyonRaporForm, OpeningEveryGroupOpensTheGroupsAndNotTheBills)
{
    Open(1);
    TRaporIzgarasi* grid = form->grdListModel;
    const QModelIndex bill = grid->index(0, 0);
    EXPECT_TRUE(grid->flags(bill) & Qt::ItemNeverHasChildren);
    EXPECT_FALSE(form->grdList->isExpanded(bill));

    form->grdList->setCurrentIndex(grid->index(0, grid->Sutun("MASAADI")));
    form->actGrupla->trigger();

    const QModelIndex group = grid->index(0, 0);
    const QModelIndex groupedBill = grid->index(0, 0, group);
    ASSERT_TRUE(groupedBill.isValid());
    EXPECT_FALSE(grid->flags(group) & Qt::ItemNeverHasChildren);
    EXPECT_TRUE(form->grdList->isExpanded(group));
    EXPECT_TRUE(grid->flags(groupedBill) & Qt::ItemNeverHasChildren);
    EXPECT_FALSE(form->grdList->isExpanded(groupedBill));
}

TEST_F(AdisyonRaporForm, ABillClosedByAReceiptIsOpenedAgainAfterItsQuestion)
{
    Open(1);
    Focus(640);
    QString question;

    ModalScript script({AnswerQuestion(true, &question)});
    form->btnAdisyonAc->click();

    EXPECT_EQ(question,
              "BAHÇE 2 1.250,00 TL Tutarlı \r\n\r\nBelgeyi Açık Duruma Getirmek İstiyor musunuz?|"
              "Belgeyi Açık Hale Getir|İşlemi İptal Et");
    EXPECT_EQ(CallsOf("SP_ADISYON_RELOAD"), QStringList({"SP_ADISYON_RELOAD @ADISYONID=640"}));
    EXPECT_EQ(form->lblInfo->text(), "Belge Açıldı");
    EXPECT_EQ(CallsOf("SP_ADISYON_REPORT").size(), 3) << "the report runs again";
}

TEST_F(AdisyonRaporForm, RowsThatCannotBeOpenedAgainAskNothing)
{
    Open(1);
    for (const int id : {642, 641}) {
        SCOPED_TRACE(id);
        Focus(id);
        ModalScript script({});
        form->btnAdisyonAc->click();
        EXPECT_TRUE(script.unexpected().isEmpty()) << "an invoice receipt and an open bill stay as they are";
    }
    QString question;
    Focus(640);
    ModalScript cancelled({AnswerQuestion(false, &question)});
    form->btnAdisyonAc->click();
    EXPECT_TRUE(CallsOf("SP_ADISYON_RELOAD").isEmpty());
}

// A counter receipt's row carries the receipt's number as its ID, which may be a closed bill's
// number as well: the receipt is no bill to open, and that bill stays closed.
TEST_F(AdisyonRaporForm, ACounterReceiptIsNotOpenedAgainNorTheBillOfItsNumber)
{
    AddFis(900, 0, "A-0900", "2025-03-02 20:00:00.000", "410");
    AddBill(815, "TERAS 1", 7, "A-05", "2025-03-02 19:00:00.000", "410", 900);
    Open(3);
    Focus(815);

    QString question;
    ModalScript script({AnswerQuestion(true, &question)});
    form->btnAdisyonAc->click();

    EXPECT_EQ(script.answered(), 0) << question.toStdString();
    EXPECT_TRUE(CallsOf("SP_ADISYON_RELOAD").isEmpty());
    EXPECT_EQ(Rows("SELECT IFNULL(FISID, 0) FROM TBL_ADISYON_MAIN WHERE ID = 815"), QStringList({"900"}));
    EXPECT_EQ(Rows("SELECT YENIDENACILDI FROM TBL_POS_FIS_MAIN WHERE ID IN (815, 900) ORDER BY ID"),
              QStringList({"False", "False"}));
    EXPECT_NE(form->lblInfo->text(), "Belge Açıldı");
}

TEST_F(AdisyonRaporForm, ACounterReceiptsPaymentIsChangedByItsReceiptAfterTheListAndTheQuestion)
{
    Exec("UPDATE TBL_POS_KREDI SET ACIKLAMA = 'KREDI KARTI', TIP = 1 WHERE KREDINO = 3");
    Open(3);
    Focus(815);
    QString question;

    ModalScript script({ChoosePaymentRow(3), AnswerQuestion(true, &question)});
    QTest::keyClick(form->grdList, Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(question,
              " 95,00 TL Tutarlı \r\n\r\nBelgenin Ödeme Tipini Değiştirmek İstiyor musunuz?|"
              "Ödeme Tipini Değiştir|İşlemi İptal Et");
    EXPECT_EQ(CallsOf("SP_ADISYON_ODEME_DEGISTIR"),
              QStringList({"SP_ADISYON_ODEME_DEGISTIR @FISID=815 @KREDINO=3 @KREDITIPI=KREDI KARTI"}));
    EXPECT_EQ(form->lblInfo->text(), "Ödeme Tipi Değiştirildi");
}

// Open account is a sale a customer owes: a receipt or bill without one is refused that type
// before anything is asked or changed, since it would stand unpaid with nobody to owe it. With a
// customer, or changed to another type, the change goes ahead.
struct AcikOdemeCase {
    const char* name;
    int id;  // the row focused
    int islemTipi;  // the report's kind
    int krediNo;
    const char* cariKodu;  // the receipt's customer; "" for none
    bool changed;
};
using CaseNames::PrintTo;

class AdisyonRaporAcikOdeme : public AdisyonRaporForm, public ::testing::WithParamInterface<AcikOdemeCase> { };

TEST_P(AdisyonRaporAcikOdeme, NeedsACustomerOnTheDocument)
{
    const AcikOdemeCase& c = GetParam();
    const int fisID = c.id == 640 ? 812 : c.id;
    Exec("UPDATE TBL_POS_FIS_MAIN SET CARIKODU = NULLIF(@CARIKODU, '') WHERE ID = @ID",
         {{"@CARIKODU", QString::fromUtf8(c.cariKodu)}, {"@ID", fisID}});
    Open(c.islemTipi);
    Focus(c.id);

    QString shown;
    QString question;
    ModalScript script(
        {ChoosePaymentRow(c.krediNo), c.changed ? AnswerQuestion(true, &question) : Acknowledge(&shown)});
    QTest::keyClick(form->grdList, Qt::Key_O, Qt::ControlModifier);

    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(shown, c.changed ? QString() : QStringLiteral("Cari Seçilmemiş Belgede Açık Ödeme Seçilemez.!"));
    EXPECT_EQ(CallsOf("SP_ADISYON_ODEME_DEGISTIR").size(), c.changed ? 1 : 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT KREDINO, ODENDI FROM TBL_POS_FIS_ODEME O JOIN TBL_POS_FIS_MAIN F "
                                  "ON F.ID = O.FISID WHERE F.ID = %1")
                       .arg(fisID)),
              QStringList {c.changed ? QStringLiteral("%1/%2").arg(c.krediNo).arg(c.krediNo == 3 ? "False" : "True")
                                     : QStringLiteral("0/True")});
}

INSTANTIATE_TEST_SUITE_P(Rapor, AdisyonRaporAcikOdeme,
                         ::testing::Values(AcikOdemeCase {"CounterReceiptWithoutCustomer", 815, 3, 3, "", false},
                                           AcikOdemeCase {"ClosedBillWithoutCustomer", 640, 1, 3, "", false},
                                           AcikOdemeCase {"CounterReceiptOfACustomer", 815, 3, 3, "C0801", true},
                                           AcikOdemeCase {"CardWithoutCustomer", 815, 3, 1, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdisyonRaporForm, AReportThatFailsSaysWhyAndShowsNoRows)
{
    Open(1);
    ASSERT_GT(form->grdListModel->KayitSayisi(), 0);
    Exec("ALTER TABLE TBL_POS_KREDI RENAME TO TBL_POS_KREDI_ESKI");
    QString shown;

    ModalScript script({Acknowledge(&shown)});
    form->btnRapor->click();

    EXPECT_TRUE(form->lblInfo->text().startsWith("Hata : ")) << form->lblInfo->text().toStdString();
    // The box shows what it can hold of a long error (its end cut with "…"); the line has it whole.
    EXPECT_TRUE(form->lblInfo->text().contains(shown.endsWith(u'…') ? shown.chopped(1) : shown));
    EXPECT_EQ(form->grdListModel->KayitSayisi(), 0);
    EXPECT_TRUE(form->lblNoData->isVisibleTo(form->grdList));
    EXPECT_EQ(form->ReportHeader, " [ 01.04.2025 - 30.04.2025 ]") << "the header of the last good run stays";
}

// The grid's empty text stands whole in the middle of the grid, however the window is sized
// after the run: the till maximises the report a moment after it is shown.
TEST_F(AdisyonRaporForm, TheEmptyTextCoversTheGridWhateverSizeTheWindowTakes)
{
    Open();
    form->edtTarihIlk->setDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 1)));
    form->edtTarihSon->setDateTime(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)));
    form->btnRapor->click();
    ASSERT_EQ(form->grdListModel->KayitSayisi(), 0);

    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(800, 600)}) {
        form->resize(size);
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(form->lblNoData->isVisibleTo(form->grdList));
        EXPECT_EQ(form->lblNoData->geometry(), form->grdList->viewport()->rect()) << size.width();
    }
}

TEST_F(AdisyonRaporForm, TheKeyboardPageStartsTheKeyboardAndLeavesThePageAsItWas)
{
    Ayar("EKRANKLAVYESI", "1");
    Open();
    form->pgMain->setCurrentWidget(form->tbsVeresiye);

    form->pgMain->setCurrentWidget(form->tbsKlavye);

    EXPECT_EQ(form->pgMain->currentWidget(), form->tbsVeresiye);
}

// How a cashier opens the grid's menu on a bill's row (At: the row's centre in the rows' area):
// a right click, which Qt turns into a context-menu event to the rows' area, and the keyboard's
// menu key, whose event goes to the focused grid itself.
struct GridMenuCase {
    const char* name;
    void (*open)(QTreeView& Grid, const QPoint& At);
};
using CaseNames::PrintTo;

class AdisyonRaporGridMenu : public AdisyonRaporForm, public ::testing::WithParamInterface<GridMenuCase> {
protected:
    static QStringList Captions(const QMenu& Menu)
    {
        QStringList texts;
        for (const QAction* action : Menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + u' ' + action->shortcut().toString());
        return texts;
    }
};

TEST_P(AdisyonRaporGridMenu, TheMenuOpensOnTheRowAndStaysInFrontOfTheReportUntilAnItemIsChosen)
{
    Open(0, Qt::ApplicationModal);
    QTreeView& grid = *form->grdList;
    ASSERT_GT(form->grdListModel->rowCount(), 1);
    const QModelIndex bill = form->grdListModel->index(1, form->grdListModel->Sutun("MASAADI"));
    grid.setFocus();
    grid.setCurrentIndex(bill);

    GetParam().open(grid, grid.visualRect(bill).center());

    QMenu& menu = *form->popMenu;
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    EXPECT_TRUE(QRect(grid.viewport()->mapToGlobal(QPoint(0, 0)), grid.viewport()->size()).contains(menu.pos()));
    EXPECT_EQ(Captions(menu),
              QStringList({"Ödeme Tipini Değiştir Ctrl+O", "Tümünü Göster Ctrl+G", "Tümünü Gizle Ctrl+H",
                           "Sütun Göster / Gizle Ctrl+U", "-", "Bu Sütuna Göre Grupla ", "Gruplamayı Kaldır ",
                           "Bu Değere Göre Filtrele ", "Filtreyi Kaldır ", "-", "Excel Export Et ",
                           "CSV Dosyası Olarak Export Et "}));

    const RestackCounter restacked(form.get());
    form->Timer1Timer();
    EXPECT_EQ(restacked.Count(), 0) << "the report was raised over its own open menu";
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);

    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(form->actSutunlar).center());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(form->SutunSecici().lstColumns->isVisible()) << "the menu's item does what Ctrl+U does";
    form->SutunSecici().btnColumnsOk->click();
    QTest::keyClick(&grid, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(form->SutunSecici().lstColumns->isVisible());
    form->Timer1Timer();
    EXPECT_EQ(restacked.Count(), 1) << "with its menu closed the report keeps itself in front again";
}

INSTANTIATE_TEST_SUITE_P(Acilis, AdisyonRaporGridMenu,
                         ::testing::Values(GridMenuCase {"RightClick",
                                                         [](QTreeView& Grid, const QPoint& At) {
                                                             // to the window, as X delivers it: Qt makes the
                                                             // menu's event of the press itself
                                                             QTest::mouseClick(
                                                                 Grid.window()->windowHandle(), Qt::RightButton, {},
                                                                 Grid.viewport()->mapTo(Grid.window(), At));
                                                         }},
                                           GridMenuCase {"MouseMenuEvent",
                                                         [](QTreeView& Grid, const QPoint& At) {
                                                             QContextMenuEvent event(QContextMenuEvent::Mouse, At,
                                                                                     Grid.viewport()->mapToGlobal(At));
                                                             QApplication::sendEvent(Grid.viewport(), &event);
                                                         }},
                                           GridMenuCase {"MenuKey",
                                                         [](QTreeView& Grid, const QPoint& At) {
                                                             QContextMenuEvent event(QContextMenuEvent::Keyboard, At,
                                                                                     Grid.mapToGlobal(At));
                                                             QApplication::sendEvent(&Grid, &event);
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a cashier reads which group a group row is: the report's own first column is its hidden
// record number, so the caption follows the first column the grid shows, after the columns were
// grouped, hidden in the chooser, moved or restored from the layout kept at the last close. A
// summary of that column follows the caption.
struct GroupCaptionCase {
    const char* name;
    bool stored;  // the layout kept at the last close hides the date and groups on the table
    void (*change)(TfrmAdisyonRapor& Form);  // after grouping on the table from the menu
    const char* first;  // the first column shown
    QStringList rows;  // per group row: the text at the grid's left edge | its sum of amounts
};

TRaporDuzeni DateHiddenGroupedOnTables()
{
    TRaporDuzeni duzen;
    duzen.Gizli = QStringList({"ID", "BELGETIPI", "TARIH", "ACIKLAMA", "FISID"});
    duzen.Gruplama = "MASAADI";
    duzen.Toplamlar = QStringList({"COUNT:BELGEKODU", "SUM:KISISAYISI", "SUM:TUTAR", "SUM:INDTUTAR"});
    return duzen;
}

void MoveToFront(TfrmAdisyonRapor& Form, const char* Field)
{
    QHeaderView* header = Form.grdList->header();
    header->moveSection(header->visualIndex(Form.grdListModel->Sutun(Field)), 0);
}

// Shows or hides a column as the cashier does: the chooser (Ctrl+U), its box, "Tamam".
void ChooseColumn(TfrmAdisyonRapor& Form, const char* Caption, Qt::CheckState Shown)
{
    QTest::keyClick(Form.grdList, Qt::Key_U, Qt::ControlModifier);
    Form.SutunSecici().lstColumns->findItems(Caption, Qt::MatchExactly).value(0)->setCheckState(Shown);
    QTest::mouseClick(Form.SutunSecici().btnColumnsOk, Qt::LeftButton);
}

class AdisyonRaporGroupCaption : public AdisyonRaporForm, public ::testing::WithParamInterface<GroupCaptionCase> {
protected:
    void GroupOnTables()
    {
        form->grdList->setCurrentIndex(form->grdListModel->index(0, form->grdListModel->Sutun("MASAADI")));
        form->actGrupla->trigger();
    }
    // What each group row shows at the left edge of the rows' area, and under "Tutar".
    QStringList GroupRows() const
    {
        QStringList rows;
        const TRaporIzgarasi& grid = *form->grdListModel;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QModelIndex sum = grid.index(row, grid.Sutun("TUTAR"));
            const QModelIndex left = form->grdList->indexAt(QPoint(1, form->grdList->visualRect(sum).center().y()));
            EXPECT_EQ(left.row(), row);
            rows << left.data().toString() + u'|' + sum.data().toString();
        }
        return rows;
    }
};

TEST_P(AdisyonRaporGroupCaption, EachGroupRowNamesItsValueInTheFirstColumnShown)
{
    const GroupCaptionCase& c = GetParam();
    if (c.stored) {
        WriteIniValue("frmAdisyonRapor", "Version", "1");
        ASSERT_TRUE(SaveRaporDuzeni("frmAdisyonRapor", DateHiddenGroupedOnTables()).isEmpty());
    }
    Open(1);
    if (!c.stored)
        GroupOnTables();
    if (c.change)
        c.change(*form);

    EXPECT_EQ(HeaderOrder().value(0), c.first);
    EXPECT_EQ(GroupRows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Sutunlar, AdisyonRaporGroupCaption,
    ::testing::Values(
        GroupCaptionCase {"AsDesigned",
                          false,
                          nullptr,
                          "TARIH",
                          {"Masa : BAHÇE 2|1.250,00", "Masa : SALON 1|300,00", "Masa : SALON 3|80,00"}},
        GroupCaptionCase {"DateHiddenInTheChooser",
                          false,
                          [](TfrmAdisyonRapor& Form) { ChooseColumn(Form, "Tarih", Qt::Unchecked); },
                          "BELGEKODU",
                          {"Masa : BAHÇE 2 (1)|1.250,00", "Masa : SALON 1 (1)|300,00", "Masa : SALON 3 (1)|80,00"}},
        GroupCaptionCase {"WaiterMovedToTheFront",
                          false,
                          [](TfrmAdisyonRapor& Form) { MoveToFront(Form, "KASIYERADI"); },
                          "KASIYERADI",
                          {"Masa : BAHÇE 2|1.250,00", "Masa : SALON 1|300,00", "Masa : SALON 3|80,00"}},
        GroupCaptionCase {"DateShownAgainBehindTheWaiter",
                          true,
                          [](TfrmAdisyonRapor& Form) {
                              MoveToFront(Form, "KASIYERADI");
                              MoveToFront(Form, "TARIH");
                              ChooseColumn(Form, "Tarih", Qt::Checked);
                          },
                          "TARIH",
                          {"Masa : BAHÇE 2|1.250,00", "Masa : SALON 1|300,00", "Masa : SALON 3|80,00"}},
        GroupCaptionCase {"LayoutRestoredWithTheDateHidden",
                          true,
                          nullptr,
                          "BELGEKODU",
                          {"Masa : BAHÇE 2 (1)|1.250,00", "Masa : SALON 1 (1)|300,00", "Masa : SALON 3 (1)|80,00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid's columns take the widths the report gives them, its hidden ones stay hidden, and a
// width or a column the cashier hid comes back at the next open.
TEST_F(AdisyonRaporForm, TheColumnsTakeTheirWidthsAndThoseTheCashierLeftComeBack)
{
    const auto width
        = [this](const char* Field) { return form->grdList->columnWidth(form->grdListModel->Sutun(Field)); };
    const auto hidden
        = [this](const char* Field) { return form->grdList->isColumnHidden(form->grdListModel->Sutun(Field)); };
    Open();
    const std::pair<const char*, int> designed[] {{"TARIH", 150}, {"BELGEKODU", 90}, {"MASAADI", 110}, {"TUTAR", 100}};
    for (const auto& [field, designedWidth] : designed)
        EXPECT_EQ(width(field), designedWidth) << field;
    EXPECT_TRUE(hidden("ID"));
    EXPECT_TRUE(hidden("ACIKLAMA"));
    EXPECT_FALSE(hidden("KASANO"));

    form->grdList->setColumnWidth(form->grdListModel->Sutun("MASAADI"), 230);
    ChooseColumn(*form, "Kasa No", Qt::Unchecked);
    form->btnKapat->click();
    form.reset();
    Open();

    EXPECT_EQ(width("MASAADI"), 230);
    EXPECT_EQ(width("TARIH"), 150);
    EXPECT_TRUE(hidden("KASANO"));
    EXPECT_TRUE(hidden("ID"));
}

// The filters' drop-down list is a pop-up over the report as well.
TEST_F(AdisyonRaporForm, AnOpenDropDownListStaysInFrontOfTheReport)
{
    Open(0, Qt::ApplicationModal);
    form->cbxIslemTipi->showPopup();
    ASSERT_TRUE(form->cbxIslemTipi->view()->isVisible());
    const RestackCounter restacked(form.get());

    form->Timer1Timer();

    EXPECT_EQ(restacked.Count(), 0);
    EXPECT_TRUE(form->cbxIslemTipi->view()->isVisible());
}

class VeresiyeForm : public AdisyonRaporForm {
protected:
    void SetUp() override
    {
        AdisyonRaporForm::SetUp();
        AddFatura(31, 801, "F-031", "1500", "1450.75");
        AddFatura(47, 801, "F-047", "99.25", "99.25");
        WriteProgramIniValue("KREDI", "ADI1", "KREDİ KARTI");
        WriteProgramIniValue("KREDI", "BKM1", "46");
        WriteProgramIniValue("KREDI", "ADI3", "VERESİYE");
        Ayar("KASANO", "3");
        Ayar("KASATIP", "4");
        Open();
        ModalScript script({ChooseCustomer("C0801")});
        form->Veresiye().btnMusteriler->click();
    }
    QStringList Marks() const
    {
        QStringList marks;
        for (int row = 0; row < form->grdVeresiye->rowCount(); ++row)
            marks << form->grdVeresiye->item(row, TfrmAdisyonRapor::colBelgeKodu)->text() + u'='
                    + (form->grdVeresiye->item(row, TfrmAdisyonRapor::colSec)->checkState() == Qt::Checked ? "X" : "-");
        return marks;
    }
};

TEST_F(VeresiyeForm, TheCustomersInvoicesComeChosenAndTheMarksCount)
{
    EXPECT_EQ(form->Veresiye().edtCariAdi->text(), "İlker Şahin");
    EXPECT_EQ(Marks(), QStringList({"F-031=X", "F-047=X"}));
    EXPECT_EQ(form->Veresiye().lblSeciliSayi->text(), "Seçilen Belge Sayısı : 2 Adet");
    EXPECT_EQ(form->Veresiye().lblSeciliTutar->text(), "Seçilen Belge Tutarı : 1.550,00 TL");

    emit form->grdVeresiye->horizontalHeader()->sectionClicked(TfrmAdisyonRapor::colSec);
    EXPECT_EQ(Marks(), QStringList({"F-031=-", "F-047=-"}));
    EXPECT_EQ(form->Veresiye().lblSeciliTutar->text(), "Seçilen Belge Tutarı : 0,00 TL");

    emit form->grdVeresiye->cellClicked(1, TfrmAdisyonRapor::colSec);
    EXPECT_EQ(Marks(), QStringList({"F-031=-", "F-047=X"}));
    EXPECT_EQ(form->Veresiye().lblSeciliSayi->text(), "Seçilen Belge Sayısı : 1 Adet");
}

TEST_F(VeresiyeForm, AnOpenAccountTypeIsRefusedBeforeTheSerialIsAsked)
{
    QString shown;
    ModalScript script({PayWith(3), Acknowledge(&shown)});
    form->Veresiye().btnTahsilEt->click();

    EXPECT_EQ(shown, "Açık Ödeme Seçilemez.!");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_TRUE(CallsOf("SP_FATURA_TAHSILAT").isEmpty());
}

TEST_F(VeresiyeForm, ACardCollectionGoesToTheDeviceThenSettlesTheInvoicesAndTheListEmpties)
{
    InposResponder peer({"OK"});
    Ayar("ARABIRIMPORTNO", QString::number(peer.port()));

    ModalScript script({PayWith(1), Serial("ABC1234")});
    form->Veresiye().btnTahsilEt->click();

    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_TRUE(peer.Requests()[0].contains("{\"IsTicket\":false,\"KrediNo\":1,\"Tutar\":155000,\"BkmNo\":\"46\"}"))
        << peer.Requests()[0].toStdString();
    EXPECT_EQ(CallsOf("SP_FATURA_TAHSILAT").size(), 1);
    EXPECT_TRUE(CallsOf("SP_FATURA_TAHSILAT").value(0).contains("@KREDINO=1 @KASAKODU=003 @CARIID=801"));
    EXPECT_EQ(form->grdVeresiye->rowCount(), 0) << "the settled invoices are no longer due";
    EXPECT_EQ(form->Veresiye().lblSeciliSayi->text(), "Seçilen Belge Sayısı : 0 Adet");
}

TEST_F(VeresiyeForm, ATillWithAnotherDeviceSaysCollectionNeedsInposAndSendsNothing)
{
    Ayar("KASATIP", "1");
    QString shown;

    ModalScript script({PayWith(0), Serial("ABC1234"), Acknowledge(&shown)});
    form->Veresiye().btnTahsilEt->click();

    EXPECT_EQ(shown, QString::fromUtf8(InposGerekirMesaji));
    EXPECT_TRUE(CallsOf("SP_FATURA_TAHSILAT").isEmpty());
    EXPECT_EQ(Marks(), QStringList({"F-031=X", "F-047=X"}));
}

TEST_F(VeresiyeForm, TheChosenRowPrintsItsInvoiceOnTheBillPrinterByName)
{
    ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA"));
    Ayar("ADISYONPRINTER", "kasa");
    Exec("INSERT INTO TBL_FATURA_DETAY (FATURAID, SATIRNO, STOKID, STOKADI, MIKTAR, FIYAT, KDV, TUTAR) "
         "VALUES (31, 1, 801, 'Şiş Köfte', 5, 300, 10, 1500)");
    form->grdVeresiye->selectRow(0);
    QString question;

    ModalScript script({AnswerYesNo(true, &question)});
    form->Veresiye().btnVeresiyeYazdir->click();

    EXPECT_EQ(question, "Onay|Seçilen Belgeleri Yazdırmak İstiyor musunuz?");
    const QStringList journal
        = QString::fromUtf8(app->readFile("VirtualPrinters/KASA/journal.txt")).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(journal.size(), 1) << "only the row chosen in the grid prints";
    EXPECT_EQ(journal[0].section(u'\t', 2, 2), "VERESIYEFATURA.FR3");
}

}  // namespace
