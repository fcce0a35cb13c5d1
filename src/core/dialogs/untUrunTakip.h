#pragma once
// The product check of a stored receipt: each scanned barcode ticks one line not yet ticked
// (a product on three lines needs three scans); "Kaydet" stores which lines were read. The lines
// and their marks live in a TUrunTakipModel (untUrunTakipData), which the grid shows.

#include "core/data/untUrunTakipData.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TfrmUrunTakip : public QDialog {
    Q_OBJECT
public:
    // Reads the receipt's header and lines; database errors pass to the caller.
    explicit TfrmUrunTakip(int AFisId, QWidget* parent = nullptr);

    static constexpr int colBarkod = TUrunTakipModel::colBarkod;
    static constexpr int colStokAdi = TUrunTakipModel::colStokAdi;
    static constexpr int colMiktar = TUrunTakipModel::colMiktar;
    static constexpr int colTutar = TUrunTakipModel::colTutar;
    static constexpr int colOkundu = TUrunTakipModel::colOkundu;

    QLineEdit* edtTarih;
    QLineEdit* edtCariAdi;
    QLineEdit* edtTutar;
    QLineEdit* edtAciklama;
    QLineEdit* edtBarkod;
    QLabel* lblInfo;
    QTableView* grdMain;
    TUrunTakipModel* Lines;
    QPushButton* btnOk;  // "Kaydet"
    QPushButton* btnCancel;  // "Kapat"

    bool IsTicked(int Row) const;

public slots:
    void edtBarkodEnter();
    void grdMainCheckColumnClick();
    void btnOkClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadHeader();

    int fFisId;
    bool fTickAll = true;  // what the next click on the check column does
};
