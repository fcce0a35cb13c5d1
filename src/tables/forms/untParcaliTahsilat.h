#pragma once
// "Parçalı Hesap Alma Ekranı": the split payment of a table bill. The items one guest pays are
// moved to "TAHSİL EDİLECEK ÜRÜNLER"; TAMAM stores both bills (result 1, the new bill to be
// collected) or, with every item moved, takes the whole bill (result 8). The window holds the
// table while it is open.

#include "tables/forms/AktarimPenceresi.h"

#include <optional>

class TAdisyon;
class TParcaliTahsilat;
struct TKasiyer;

class TfrmParcaliTahsilat : public AktarimPenceresi {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;
    static constexpr int mrAll = 8;

    TfrmParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer,
                        QWidget* parent = nullptr);

    // Takes the table and reads the bill; the lock message when another cashier holds it (the
    // window is then not to be shown).
    std::optional<QString> Ac();
    TParcaliTahsilat& Tahsilat() const;

    QPushButton* btnAllLeft;

    void btnAllLeftClick();
    void btnOkClick();
    void done(int Result) override;
};
