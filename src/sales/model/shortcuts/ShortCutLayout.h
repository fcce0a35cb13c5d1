#pragma once
// Where the shortcut buttons of a page go. The free grid spreads the page's buttons over as many
// rows of a fixed column count as they need; the classic grid is the designed one: six columns
// of buttons 1 to 30 row by row and a seventh column of buttons 31 to 35 from top to bottom.

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The designed buttons of every page; [ZENTORIA] BUTTONSAYISI may ask for more.
constexpr int DesignedShortCutCount = 35;
constexpr int DefaultShortCutColumns = 7;

// [ZENTORIA] BUTTONSAYISI read as a whole number; 35 when empty or not a number.
int ShortCutButtonCount(const QString& ButtonSayisi);
// [ZENTORIA] SUTUNSAYISI read as a whole number; 7 when not a number.
int ShortCutColumnCount(const QString& SutunSayisi);

struct TShortCutGrid {
    int Rows = 0;
    int Columns = 0;
    // Button n (from 1) at index n - 1.
    std::vector<QRect> Buttons;
};

// ButtonCount buttons in Columns columns (fewer when there are fewer buttons); nothing when
// either is 0.
TShortCutGrid FreeShortCutGrid(QSize Page, int ButtonCount, int Columns);
// The 35 designed buttons; each leaves a pixel of gap to its right and below.
TShortCutGrid ClassicShortCutGrid(QSize Page);
