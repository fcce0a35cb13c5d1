#pragma once
// The shortcut pages of the sales screen as a panel of their own (ShortCutPanel.ui): the page
// control pgShortCuts, which the shortcuts part fills with its pages and buttons, and the panels
// that lie over it while they are open (the payment-type menu).

#include <QWidget>

#include <memory>

class QTabWidget;

namespace Ui {
class ShortCutPanel;
}

class ShortCutPanel : public QWidget {
    Q_OBJECT
public:
    explicit ShortCutPanel(QWidget* parent = nullptr);
    ~ShortCutPanel() override;

    // pgShortCuts.
    QTabWidget& Pages() const;
    // The page shown (from 0); one out of range leaves the shown page as it is. A page the
    // branch hid is not shown: the next page it shows is, as the first page when the first is
    // hidden.
    void ShowPage(int Index);
    // Panel lies over the pages from now on, as large as they are and where they are, whatever
    // their size becomes; it is hidden until its owner shows it.
    void Cover(QWidget& Panel);

private:
    std::unique_ptr<Ui::ShortCutPanel> ui;
};
