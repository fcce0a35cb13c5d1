#pragma once
// The keys and panel parts of the line edits on the sales form: the discount, surcharge,
// subtotal, round-down and receipt-note keys beside the keypad; the table-bill panel's subtotal
// and note keys; the void, price and note keys of the line pop-up; the reason panel
// (`pnlAciklama`); the title and the two keys of the option panel. Made once on the form,
// which owns every widget; the object names are the ones the line edits and the tests look for.

#include <QObject>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TfrmMain;

class LineEditKeys : public QObject {
    Q_OBJECT
public:
    explicit LineEditKeys(TfrmMain& Form);

    // Beside the keypad: "-%", "-TL", "+ %", "+ TL" (their Tag 0 to 3 as the "tag" property),
    // "TOPLAM", the round-down key and "FİŞ NOTU".
    QPushButton* btnIndYuzde;
    QPushButton* btnIndTutar;
    QPushButton* btnArttirimYuzde;
    QPushButton* btnArttirimTutar;
    QPushButton* btnAraToplam;
    QPushButton* btnYuvarlama;
    QPushButton* btnFisNotu;
    // On the table-bill panel: "ARA TOPLAM" and "ADİSYON NOTU".
    QPushButton* btnAdisyonAraToplam;
    QPushButton* btnAdisyonFisNotu;
    // On the line pop-up: "Ürün İptal", "Fiyat Değ", "Tutar Değ", "Ürün Notu".
    QPushButton* btnSatirIptal;
    QPushButton* btnFiyatDegistir;
    QPushButton* btnTutarDegistir;
    QPushButton* btnUrunNotu;
    // The reason panel: the product name, the reasons, a free-text reason, "TAMAM", "VAZGEÇ".
    QLabel* lblAciklama;
    QListWidget* lstAciklama;
    QLineEdit* edtAciklama;
    QPushButton* btnAciklamaOk;
    QPushButton* btnAciklamaVazgec;
    // The option panel: its title (the product name), "TAMAM" and "KAPAT".
    QLabel* lblOzellikBaslik;
    QPushButton* btnOzellikOk;
    QPushButton* btnOzellikClose;

signals:
    // A double click (or double touch) on the free-text reason or on the reason list.
    void edtAciklamaDoubleClicked();
    void lstAciklamaDoubleClicked();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateKeypadKeys(TfrmMain& Form);
    void CreateAdisyonKeys(TfrmMain& Form);
    void CreatePopupKeys(TfrmMain& Form);
    void CreateAciklamaPanel(TfrmMain& Form);
    void CreateOzellikKeys(TfrmMain& Form);
};
