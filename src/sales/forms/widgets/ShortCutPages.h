#pragma once
// The shortcut pages of the sales screen (pgShortCuts), with their tabs drawn as the shortcut
// tab bar draws them.

#include <QTabWidget>

class ShortCutPages : public QTabWidget {
    Q_OBJECT
public:
    explicit ShortCutPages(QWidget* parent = nullptr);
};
