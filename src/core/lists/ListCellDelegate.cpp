#include "core/lists/ListCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

namespace {

// What the style's item painting does something more with than a line of text on a background.
constexpr QStyleOptionViewItem::ViewItemFeatures NotPlain
    = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
constexpr QStyle::State NotPlainState = QStyle::State_HasFocus | QStyle::State_Editing;

// The colour group the style picks the text colour from.
QPalette::ColorGroup TextColorGroup(QStyle::State State)
{
    if (!(State & QStyle::State_Enabled))
        return QPalette::Disabled;
    return State & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!paintPlain(painter, cell))
        QStyledItemDelegate::paint(painter, option, index);
}

bool ListCellDelegate::paintPlain(QPainter* painter, const QStyleOptionViewItem& option) const
{
    if ((option.features & NotPlain) || (option.state & NotPlainState) || !option.showDecorationSelected)
        return false;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || (line.isValid() && line.naturalTextWidth() > textRect.width()))
        return false;

    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    if (line.isValid() && !option.text.isEmpty()) {
        const QPalette::ColorRole role
            = option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(option.palette.color(TextColorGroup(option.state), role));
        const QRect placed = QStyle::alignedRect(option.direction, option.displayAlignment,
                                                 QSize(int(line.width()), int(line.height())), textRect);
        layout.draw(painter, placed.topLeft());
    }
    painter->restore();
    return true;
}
