/*
 * Loads the command column and forwards its ENTER, drawer and table-list clicks as signals.
 */
#include "sales/forms/keypad/KomutPanel.h"

#include "ui_KomutPanel.h"

KomutPanel::KomutPanel(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::KomutPanel>())
{
    ui->setupUi(this);
    connect(ui->btnEnter, &QPushButton::clicked, this, &KomutPanel::enterPressed);
    connect(ui->btnCekmeceAc, &QPushButton::clicked, this, &KomutPanel::cekmecePressed);
    connect(ui->btnMasaListesi, &QPushButton::clicked, this, &KomutPanel::masaListesiPressed);
}

KomutPanel::~KomutPanel() = default;

QPushButton* KomutPanel::Enter() const { return ui->btnEnter; }
QPushButton* KomutPanel::Cekmece() const { return ui->btnCekmeceAc; }
QPushButton* KomutPanel::MasaListesi() const { return ui->btnMasaListesi; }

void KomutPanel::AddAboveEnter(QPushButton* Key)
{
    // Inserting at ENTER's current index pushes ENTER down. Keys added one after another therefore
    // stack in order above it: [K1, ENTER] becomes [K1, K2, ENTER].
    ui->layKomut->insertWidget(ui->layKomut->indexOf(ui->btnEnter), Key);
}
