#pragma once
// One bill's lines in the split-payment and item-transfer windows: the 32-letter lines of the
// bill's receipt in a fixed-pitch font, options teal, discounts purple; each item gives back
// the receipt row it shows.

#include <QListWidget>

class TFis;
class TRow;

class AdisyonListesi : public QListWidget {
    Q_OBJECT
public:
    explicit AdisyonListesi(QWidget* parent = nullptr);

    // Fills the list anew from the receipt; nothing is selected.
    void Doldur(const TFis& Fis);
    // The same items as another list: texts, looks and rows.
    void Kopyala(const AdisyonListesi& Kaynak);
    // The receipt row of the item in the row, or nullptr.
    TRow* Row(int Index) const;
};
