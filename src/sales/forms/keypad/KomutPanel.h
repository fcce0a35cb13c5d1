#pragma once
// The command column beside the keypad (KomutPanel.ui, `pnlKomut`): the drawer key `btnCekmeceAc`,
// the table-list key `btnMasaListesi` and ENTER `btnEnter`, with room above ENTER for the keys
// of the keypad modes.

#include <QFrame>

#include <memory>

class QPushButton;

namespace Ui {
class KomutPanel;
}

class KomutPanel : public QFrame {
    Q_OBJECT
public:
    explicit KomutPanel(QWidget* parent = nullptr);
    ~KomutPanel() override;

    QPushButton* Enter() const;
    QPushButton* Cekmece() const;
    QPushButton* MasaListesi() const;
    // A key of a keypad mode, put in the column right above ENTER.
    void AddAboveEnter(QPushButton* Key);

signals:
    void enterPressed();
    void cekmecePressed();
    void masaListesiPressed();

private:
    std::unique_ptr<Ui::KomutPanel> ui;
};
