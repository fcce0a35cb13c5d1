// The report grid's column header keeps its size hint while the grid is resized, and measures its
// captions again when something they are measured from changes: its height then is what Qt's own
// header measures for the same captions.
#include "tables/forms/RaporBasligi.h"
#include "tables/forms/RaporIzgarasi.h"

#include "fixtures/ModalHelpers.h"

#include <QApplication>
#include <QFont>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// The header as the report grid has it, counting how often it measures a caption.
class CountingHeader : public TRaporBasligi {
public:
    using TRaporBasligi::TRaporBasligi;
    mutable int Measured = 0;

protected:
    QSize sectionSizeFromContents(int Section) const override
    {
        ++Measured;
        return TRaporBasligi::sectionSizeFromContents(Section);
    }
};

class RaporBasligi : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(700, 400);
        grid = new QTreeView(&window);
        header = new CountingHeader(grid);
        grid->setHeader(header);
        grid->setModel(&model);
        (new QVBoxLayout(&window))->addWidget(grid);
        ShowActive(&window);
        Settle();
    }
    static void Settle()
    {
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    }
    // What Qt's own header measures for the captions the grid's header shows, as it shows them.
    QSize QtMeasures()
    {
        QHeaderView plain(Qt::Horizontal, grid);
        plain.setFont(header->font());
        plain.setSortIndicatorShown(header->isSortIndicatorShown());
        plain.setModel(&model);
        for (int s = 0; s < header->count(); ++s)
            plain.setSectionHidden(s, header->isSectionHidden(s));
        return plain.sizeHint();
    }

    TRaporIzgarasi model {{{"TARIH", "Tarih"}, {"KAPANIS", "Kapanış\nTarihi\nSaati"}, {"TUTAR", "Tutar"}}};
    QWidget window;
    QTreeView* grid = nullptr;
    CountingHeader* header = nullptr;
};

TEST_F(RaporBasligi, ResizingTheGridMeasuresNoCaptionAgain)
{
    const QSize hint = header->sizeHint();
    const int measured = header->Measured;
    ASSERT_GT(measured, 0);
    for (const int width : {500, 900, 640}) {
        window.resize(width, 380);
        Settle();
    }
    EXPECT_EQ(header->Measured, measured);
    EXPECT_EQ(header->sizeHint(), hint);
    EXPECT_EQ(hint, QtMeasures());
}

struct Degisiklik {
    const char* Name;
    std::function<void(QTreeView*)> Apply;
};

void PrintTo(const Degisiklik& Case, std::ostream* Os) { *Os << Case.Name; }

class RaporBasligiDegisir : public RaporBasligi, public ::testing::WithParamInterface<Degisiklik> { };

TEST_P(RaporBasligiDegisir, TheHeightFollowsWhatTheCaptionsAreMeasuredFrom)
{
    const QSize before = header->sizeHint();

    GetParam().Apply(grid);
    Settle();

    EXPECT_NE(header->sizeHint(), before) << "the case changes nothing the hint is measured from";
    EXPECT_EQ(header->sizeHint(), QtMeasures());
}

INSTANTIATE_TEST_SUITE_P(
    Baslik, RaporBasligiDegisir,
    ::testing::Values(Degisiklik {"ALargerFont",
                                  [](QTreeView* Grid) {
                                      QFont font = Grid->header()->font();
                                      font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 30);
                                      Grid->header()->setFont(font);
                                  }},
                      Degisiklik {"TheTallestCaptionHidden", [](QTreeView* Grid) { Grid->setColumnHidden(1, true); }},
                      Degisiklik {
                          "AStyleSheetOnTheGrid",
                          [](QTreeView* Grid) { Grid->setStyleSheet("QHeaderView::section { padding: 14px; }"); }}),
    [](const ::testing::TestParamInfo<Degisiklik>& Info) { return std::string(Info.param.Name); });

}  // namespace
