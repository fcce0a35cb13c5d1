#pragma once
// The tabs of the shortcut pages: every shown page gets the same share of the pages' width (a
// few pixels less, so the row never needs scroll arrows), and a tab shows its page's name (its
// hint) with every blank a line break, centred, so a two-word name stands on two lines instead
// of being cut; a word wider than its tab is drawn smaller rather than cut.

#include <QTabBar>

class ShortCutTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit ShortCutTabBar(QWidget* parent = nullptr);

    // What a tab shows for a page's name: every blank a line break, no line break at either end.
    static QString Caption(const QString& Hint);

    // The caption of the tab, and the font it is drawn in: the tab bar's own, made smaller (not
    // below a floor a till's screen can still be read at) while the caption's longest word is
    // wider than the tab.
    QString TabCaption(int index) const;
    QFont CaptionFont(int index) const;
    // The part of the tab the caption must fit into.
    QRect CaptionRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int VisibleTabs() const;
    int AreaWidth() const;
};
