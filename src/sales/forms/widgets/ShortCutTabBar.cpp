#include "sales/forms/widgets/ShortCutTabBar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace {

// What each tab gives up of its share, so that the shares never add up to more than the row.
constexpr int TabGap = 3;
// The caption keeps clear of the tab's edges by this much on each side.
constexpr int CaptionMargin = 4;
// The smallest caption a till's screen can still be read at, in pixels.
constexpr int MinCaptionPixels = 10;

int PixelSize(const QFont& Font, const QWidget& Widget)
{
    return Font.pixelSize() > 0 ? Font.pixelSize() : qRound(Font.pointSizeF() * Widget.logicalDpiY() / 72.0);
}

}  // namespace

ShortCutTabBar::ShortCutTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
}

QString ShortCutTabBar::Caption(const QString& Hint)
{
    QString caption = Hint;
    return caption.replace(QLatin1Char(' '), QLatin1Char('\n')).trimmed();
}

int ShortCutTabBar::VisibleTabs() const
{
    int visible = 0;
    for (int i = 0; i < count(); ++i)
        visible += isTabVisible(i) ? 1 : 0;
    return std::max(visible, 1);
}

// The row the tabs share: the pages' width.
int ShortCutTabBar::AreaWidth() const { return parentWidget() ? parentWidget()->width() : width(); }

QString ShortCutTabBar::TabCaption(int index) const
{
    const QString hint = tabToolTip(index);
    return hint.isEmpty() ? tabText(index) : Caption(hint);
}

QRect ShortCutTabBar::CaptionRect(int index) const
{
    return tabRect(index).adjusted(CaptionMargin, 0, -CaptionMargin, 0);
}

QFont ShortCutTabBar::CaptionFont(int index) const
{
    QFont shown = font();
    const int room = CaptionRect(index).width();
    const QString caption = TabCaption(index);
    for (int pixels = PixelSize(shown, *this); pixels > MinCaptionPixels; --pixels) {
        if (QFontMetrics(shown).boundingRect(QRect(0, 0, room, height()), Qt::AlignCenter, caption).width() <= room)
            break;
        shown.setPixelSize(pixels - 1);
    }
    return shown;
}

QSize ShortCutTabBar::sizeHint() const { return {AreaWidth(), QTabBar::sizeHint().height()}; }

// The pages may be made narrower: the tabs share whatever width they get.
QSize ShortCutTabBar::minimumSizeHint() const { return {0, QTabBar::sizeHint().height()}; }

QSize ShortCutTabBar::tabSizeHint(int index) const
{
    return {std::max(AreaWidth() / VisibleTabs() - TabGap, 1), QTabBar::tabSizeHint(index).height()};
}

QSize ShortCutTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void ShortCutTabBar::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    const auto draw = [&](int index) {
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        tab.text = TabCaption(index);
        painter.setFont(CaptionFont(index));
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    };
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i) && i != currentIndex())
            draw(i);
    }
    // The chosen tab last, over its neighbours' edges.
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
        draw(currentIndex());
}
