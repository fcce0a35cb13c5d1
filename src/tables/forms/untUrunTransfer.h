#pragma once
// "Ürün Transfer Ekranı": items of one table's bill moved to a bill of another table; TAMAM
// stores both (result 1). Moves go one way only; closing stores nothing.

#include "tables/forms/AktarimPenceresi.h"

class TAdisyon;
class TUrunTransfer;
struct TKasiyer;

class TfrmUrunTransfer : public AktarimPenceresi {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;

    // Reads the cover definition and both bills.
    TfrmUrunTransfer(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer, QWidget* parent = nullptr);

    TUrunTransfer& Transfer() const;

    void btnOkClick();
};
