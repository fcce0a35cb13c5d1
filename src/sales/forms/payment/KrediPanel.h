#pragma once
// The payment-type menu of the sales screen (KrediPanel.ui, `pnlKredi`): four pages "MENÜ - 1"
// to "MENÜ - 4" (`pgKredi`) of five keys each, `btnMenuKredi1` to `btnMenuKredi20`, one per
// payment type of "Program.ini" [KREDI]. The form makes it over the shortcut pages, hidden; the
// payment keys fill and open it, the keypad's menu mode shows and hides it.

#include <QFrame>

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class KrediPanel;
}

class KrediPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int KeyCount = 20;

    explicit KrediPanel(QWidget* parent = nullptr);
    ~KrediPanel() override;

    // The key of payment type No, 1 to 20.
    QPushButton* Key(int No) const;
    // The first page in front, as the menu opens.
    void ShowFirstPage();

private:
    std::unique_ptr<Ui::KrediPanel> ui;
    std::array<QPushButton*, KeyCount> m_keys {};
};
