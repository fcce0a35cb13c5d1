#pragma once
// The cover and service charge definition ("Kuver - Servis Tanımlama"): the cover type and its
// rate or fee, the cover, tip and table-fee products, and whether a product of a group or
// special code is given with the service. "Kaydet" checks and stores the one definition and
// keeps the window open; "Kapat" closes it.

#include "tables/model/KuverTanimi.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TCurrencyEdit;

class TfrmKuverTanim : public QDialog {
    Q_OBJECT
public:
    // Reads the stored definition; database errors pass to the caller.
    explicit TfrmKuverTanim(QWidget* parent = nullptr);

    QGroupBox* rgpKuverTipi;  // "Kuver Tipi"
    QButtonGroup* grpKuverTipi;  // ids 0, 1, 2
    QLabel* lblTutarOran;
    TCurrencyEdit* edtOranTutar;
    QLineEdit* edtStokAdi;  // "Kuver Ürünü"
    QLineEdit* edtStokId;
    QPushButton* btnStok;
    QLineEdit* edtBahsisStokAdi;  // "Bahşiş Ürünü"
    QLineEdit* edtBahsisStokID;
    QPushButton* btnBahsisStok;
    QLineEdit* edtMasaBedeliStokAdi;  // "Masa Bedeli Ürünü"
    QLineEdit* edtMasaBedeliStokId;
    QPushButton* btnMasaBedeliStok;
    QCheckBox* chkServis;  // "Serviste Ürün Verilecek"
    QGroupBox* gbxServis;  // "Servis Bilgileri"
    QComboBox* cbxGrupTipi;  // "GRUP ADI", "ÖZEL KOD 1" .. "ÖZEL KOD 10"
    QLineEdit* edtGrupAdi;
    QLineEdit* edtGrupID;
    QPushButton* btnGrup;
    QSpinBox* edtUrunAdedi;
    QPushButton* btnKaydet;
    QPushButton* btnKapat;

    int KuverTipi() const;
    void SetKuverTipi(int Tip);
    // The definition as the controls hold it.
    TKuverTanimKaydi Tanim() const;

public slots:
    void rgpKuverTipiClick();
    void btnStokClick(QLineEdit* IdEdit, QLineEdit* NameEdit);
    void btnGrupClick();
    void chkServisClick();
    void cbxGrupTipiChange();
    void btnKaydetClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildKuverTipi();
    QWidget* BuildUrunler();
    QWidget* BuildServis();
    void Goster(const TKuverTanimKaydi& Tanim);
    QLineEdit* NameEditOf(QObject* Watched) const;
};
