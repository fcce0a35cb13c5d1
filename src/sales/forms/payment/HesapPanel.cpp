/*
 * Builds the payment-key panel from its generated form and hands its keys to the code that wires
 * them.
 */
#include "sales/forms/payment/HesapPanel.h"

#include "ui_HesapPanel.h"

HesapPanel::HesapPanel(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::HesapPanel>())
{
    ui->setupUi(this);
    m_krediKeys = {ui->btnKredi1, ui->btnKredi2, ui->btnKredi3};
}

HesapPanel::~HesapPanel() = default;

QPushButton* HesapPanel::KrediMenuKey() const { return ui->btnKrediMenu; }

QPushButton* HesapPanel::KrediKey(int No) const
{
    // A number outside 1 to 3 gives nullptr; KrediKey(2) gives btnKredi2.
    return No >= 1 && No <= KrediKeyCount ? m_krediKeys[size_t(No - 1)] : nullptr;
}

QPushButton* HesapPanel::NakitKey() const { return ui->btnNakit; }

QPushButton* HesapPanel::AdisyonKaydetKey() const { return ui->btnAdisyonKaydet; }
