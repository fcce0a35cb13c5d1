#pragma once
// "Parçalı Hesap Alma Ekranı": the split payment of a table bill. The items one guest pays are
// moved to "TAHSİL EDİLECEK ÜRÜNLER"; TAMAM stores both bills (result 1, the new bill to be
// collected) or, with every item moved, takes the whole bill (result 8). The window holds the
// table while it is open. A till with a second screen shows the guests the split there.

#include "tables/forms/AktarimPenceresi.h"

#include <memory>
#include <optional>

class TAdisyon;
class TParcaliTahsilat;
class TfrmParcaliTahsilat2;
struct TKasiyer;

class TfrmParcaliTahsilat : public AktarimPenceresi {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;
    static constexpr int mrAll = 8;

    TfrmParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer,
                        QWidget* parent = nullptr);
    ~TfrmParcaliTahsilat() override;

    // Takes the table and reads the bill, and shows the mirror on a second screen; the lock
    // message when another cashier holds it (the window is then not to be shown).
    std::optional<QString> Ac();
    TParcaliTahsilat& Tahsilat() const;
    // The guests' window on the second screen; none with one screen.
    TfrmParcaliTahsilat2* Ayna() const { return fAyna.get(); }

    QPushButton* btnAllLeft;

    void btnAllLeftClick();
    void btnOkClick();
    void done(int Result) override;

private:
    std::unique_ptr<TfrmParcaliTahsilat2> fAyna;
};
