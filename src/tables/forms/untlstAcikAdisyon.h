#pragma once
// "Adisyon Listesi": the open bills of one table as cards, when a command of the table plan
// needs one of them; in its merge variant several, with a button that merges and collects at
// once. Results: 1 "SEÇ", 6 merge and collect, 2 "KAPAT". A touch on a card of the multi-select
// picker adds it to the choice or takes it out.

#include "tables/model/AdisyonSecimi.h"

#include <QDialog>

class KartListesi;
class QItemSelection;
class QPushButton;
class QTimer;
namespace db {
class TDbConnection;
}

class TfrmlstAcikAdisyon : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;

    // Reads the table's open bills once.
    TfrmlstAcikAdisyon(db::TDbConnection& Connection, int AMasaId, bool IsMultiSelect, QWidget* parent = nullptr);

    int AdisyonId() const { return fSecim.AdisyonId; }
    const QString& AdisyonIds() const { return fSecim.AdisyonIds; }
    int iSelectCount() const { return fSecim.iSelectCount; }
    bool MultiSelect() const { return fMultiSelect; }
    bool IsBirlestir() const { return fIsBirlestir; }
    void SetIsBirlestir(bool Value);

    KartListesi* grdAdisyon;
    QPushButton* btnBirlestirHesapAl;
    QPushButton* btnOk;
    QPushButton* btnClose;
    QTimer* tmrBringToFront;

private:
    void SecimDegisti(const QItemSelection& Secilen, const QItemSelection& Birakilan);
    void Topla();
    void btnOkClick();
    void btnBirlestirHesapAlClick();

    bool fMultiSelect;
    bool fIsBirlestir = false;
    QList<int> fSiralama;  // the rows chosen, in the order they were touched
    TAdisyonSecimi fSecim;
};
