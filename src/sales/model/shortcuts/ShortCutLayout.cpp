/*
 * Computes the pixel rectangles of a page's shortcut buttons, in button order, and reads the two
 * layout settings as whole numbers with defaults. The free grid cuts the page into equal cells
 * filled row by row. The classic grid always places exactly the designed 35 buttons in a fixed
 * seven-column arrangement, whatever the settings say.
 */
#include "sales/model/shortcuts/ShortCutLayout.h"

#include <algorithm>

namespace {

constexpr int ClassicColumns = 6;
constexpr int ClassicRows = 5;
constexpr int ClassicGridButtons = ClassicColumns * ClassicRows;

// The text is trimmed before parsing, so " 12 " reads 12; empty text or anything toInt rejects
// gives Default.
int WholeNumber(const QString& Text, int Default)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok ? value : Default;
}

}  // namespace

int ShortCutButtonCount(const QString& ButtonSayisi) { return WholeNumber(ButtonSayisi, DesignedShortCutCount); }

int ShortCutColumnCount(const QString& SutunSayisi) { return WholeNumber(SutunSayisi, DefaultShortCutColumns); }

TShortCutGrid FreeShortCutGrid(QSize Page, int ButtonCount, int Columns)
{
    TShortCutGrid grid;
    if (ButtonCount <= 0 || Columns <= 0)
        return grid;
    // Capping at ButtonCount keeps cells wide when there are few buttons: 3 buttons with 7 columns
    // give one row of three cells instead of four empty ones.
    grid.Columns = std::min(Columns, ButtonCount);
    // Ceiling division: 10 buttons in 4 columns give (10 + 3) / 4 = 3 rows, the last holding 2.
    grid.Rows = (ButtonCount + grid.Columns - 1) / grid.Columns;
    // Integer division leaves the remainder unused: 1000 px over 7 columns gives 142 px cells and
    // 6 px spare at the right.
    const int width = Page.width() / grid.Columns;
    const int height = Page.height() / grid.Rows;
    for (int k = 0; k < ButtonCount; ++k)
        grid.Buttons.emplace_back((k % grid.Columns) * width, (k / grid.Columns) * height, width, height);
    return grid;
}

TShortCutGrid ClassicShortCutGrid(QSize Page)
{
    TShortCutGrid grid;
    grid.Rows = ClassicRows;
    grid.Columns = ClassicColumns + 1;
    // Adding 6 before dividing by 7 rounds the width up, so 1000 px gives 143 rather than 142.
    const int width = (Page.width() + 6) / grid.Columns;
    const int height = Page.height() / ClassicRows;
    for (int k = 0; k < DesignedShortCutCount; ++k) {
        // k from 30 on (buttons 31 to 35) runs down the seventh column: k = 32 lands in column 6,
        // row 2.
        const bool lastColumn = k >= ClassicGridButtons;
        const int column = lastColumn ? ClassicColumns : k % ClassicColumns;
        const int row = lastColumn ? k - ClassicGridButtons : k / ClassicColumns;
        grid.Buttons.emplace_back(width * column, height * row, width - 1, height - 1);
    }
    return grid;
}
