#pragma once
// The keys of the line edits that stand on the form's own panels: the discount, surcharge,
// subtotal, round-down and receipt-note keys in a column beside the keypad (`pnlIndirim`), and
// the table-bill panel's subtotal and note keys. Made by the line edits; the form puts them in
// its layouts. The object names are the ones the skin and the tests look for.

#include <QObject>

class QFrame;
class QPushButton;
class QWidget;

class LineEditKeys : public QObject {
    Q_OBJECT
public:
    // The keys are made as children of Owner until the form lays them out.
    explicit LineEditKeys(QWidget* Owner);

    // Beside the keypad, on `pnlIndirim`: "-%", "-TL", "+ %", "+ TL" (their Tag 0 to 3 as the
    // "tag" property), "TOPLAM", the round-down key and "FİŞ NOTU".
    QFrame* pnlIndirim;
    QPushButton* btnIndYuzde;
    QPushButton* btnIndTutar;
    QPushButton* btnArttirimYuzde;
    QPushButton* btnArttirimTutar;
    QPushButton* btnAraToplam;
    QPushButton* btnYuvarlama;
    QPushButton* btnFisNotu;
    // For the table-bill panel: "ARA TOPLAM" and "ADİSYON NOTU".
    QPushButton* btnAdisyonAraToplam;
    QPushButton* btnAdisyonFisNotu;

private:
    void CreateKeypadKeys(QWidget* Owner);
    void CreateAdisyonKeys(QWidget* Owner);
};
