/*
 * Builds the payment-type menu from its generated form and collects its twenty keys in order, so a
 * payment-type number finds its key. ShowFirstPage turns the menu back to page one.
 */
#include "sales/forms/payment/KrediPanel.h"

#include "ui_KrediPanel.h"

KrediPanel::KrediPanel(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::KrediPanel>())
{
    ui->setupUi(this);
    m_keys = {ui->btnMenuKredi1,  ui->btnMenuKredi2,  ui->btnMenuKredi3,  ui->btnMenuKredi4,  ui->btnMenuKredi5,
              ui->btnMenuKredi6,  ui->btnMenuKredi7,  ui->btnMenuKredi8,  ui->btnMenuKredi9,  ui->btnMenuKredi10,
              ui->btnMenuKredi11, ui->btnMenuKredi12, ui->btnMenuKredi13, ui->btnMenuKredi14, ui->btnMenuKredi15,
              ui->btnMenuKredi16, ui->btnMenuKredi17, ui->btnMenuKredi18, ui->btnMenuKredi19, ui->btnMenuKredi20};
}

KrediPanel::~KrediPanel() = default;

// No 7 gives m_keys[6], btnMenuKredi7; 0 or 21 gives nullptr.
QPushButton* KrediPanel::Key(int No) const { return No >= 1 && No <= KeyCount ? m_keys[size_t(No - 1)] : nullptr; }

void KrediPanel::ShowFirstPage() { ui->pgKredi->setCurrentIndex(0); }
