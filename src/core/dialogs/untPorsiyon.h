#pragma once
// Chooses a portion of a product: one orange button per portion of "SP_STOK_PORSIYON_LIST;1",
// and one for the whole portion at the product's price when no row is the whole portion. The
// caller reads Porsiyon and PorsiyonFiyati afterwards; closed without a choice they are 1 and 0.

#include "platform/Currency.h"

#include <QDialog>

#include <memory>
#include <vector>

class TColorButton;

// One portion button's data: the portion size (0.5, 1.5, ...) and its own price (0 = none).
class TPorsiyon {
public:
    TPorsiyon(Currency APorsiyon, Currency AFiyat)
        : FPorsiyon(APorsiyon)
        , FFiyat(AFiyat)
    {
    }
    Currency Porsiyon() const { return FPorsiyon; }
    Currency Fiyat() const { return FFiyat; }

private:
    Currency FPorsiyon;
    Currency FFiyat;
};

class TfrmPorsiyon : public QDialog {
    Q_OBJECT
public:
    // Database errors while listing the portions pass to the caller.
    explicit TfrmPorsiyon(const QString& Barkod, QWidget* parent = nullptr);

    Currency Porsiyon = Currency(1);
    Currency PorsiyonFiyati;

    // The portion buttons in row order ("btn1", "btn2", ...).
    const std::vector<TColorButton*>& Buttons() const { return fButtons; }

private:
    void addButton(int RecNo, int Rows, Currency Miktar, Currency Fiyat);

    std::vector<std::unique_ptr<TPorsiyon>> fPorsiyonlar;
    std::vector<TColorButton*> fButtons;
};
