/*
 * Gives the pages a shortcut tab bar, which sizes and draws their tabs.
 */
#include "sales/forms/widgets/ShortCutPages.h"

#include "sales/forms/widgets/ShortCutTabBar.h"

ShortCutPages::ShortCutPages(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new ShortCutTabBar(this));
}
