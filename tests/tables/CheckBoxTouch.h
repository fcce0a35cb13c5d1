#pragma once
// A touch on the check box of a list item itself, where the style draws it before the text: the
// waiter's finger lands there as often as on the text.

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

inline void TouchCheckBox(QTreeWidget& List, QTreeWidgetItem* Item)
{
    QStyleOptionViewItem option;
    option.initFrom(List.viewport());
    option.rect = List.visualItemRect(Item);
    option.rect.setWidth(List.columnWidth(0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = Item->text(0);
    const QRect box = List.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &List);
    ASSERT_TRUE(box.isValid());
    ASSERT_TRUE(List.viewport()->rect().contains(box.center()));
    QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, box.center());
}
