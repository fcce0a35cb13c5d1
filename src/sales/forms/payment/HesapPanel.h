#pragma once
// The payment keys beside the keypad (HesapPanel.ui, `pnlHesap`): the payment-menu key
// "KREDİLER" (`btnKrediMenu`), the three payment-type keys `btnKredi1` to `btnKredi3`, the cash
// key "NAKİT" (`btnNakit`) and the table bill's save key "KAYDET" (`btnAdisyonKaydet`). The
// payment keys make it and the form places it; what a key does is theirs.

#include <QFrame>

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class HesapPanel;
}

class HesapPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int KrediKeyCount = 3;

    explicit HesapPanel(QWidget* parent = nullptr);
    ~HesapPanel() override;

    QPushButton* KrediMenuKey() const;
    // The payment-type key No, 1 to 3.
    QPushButton* KrediKey(int No) const;
    QPushButton* NakitKey() const;
    QPushButton* AdisyonKaydetKey() const;

private:
    std::unique_ptr<Ui::HesapPanel> ui;
    std::array<QPushButton*, KrediKeyCount> m_krediKeys {};
};
