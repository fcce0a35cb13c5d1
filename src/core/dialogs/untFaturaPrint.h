#pragma once
// The bulk invoice-lines editor: the lines a summary invoice prints instead of the sold items
// (description, VAT rate, amount), prefilled from the lines used last time. OK leaves the lines
// in TBL_FATURA_PRINT for the invoice template (untFaturaPrintData stores them). The form frees
// itself when it closes.

#include "core/data/untFaturaPrintData.h"
#include "platform/Currency.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class TTouchKeyboard;

class TfrmFaturaPrint : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaPrint(Currency ATutar, QWidget* parent = nullptr);
    ~TfrmFaturaPrint() override;

    Currency Tutar() const { return fTutar; }

    static constexpr int colNo = 0;
    static constexpr int colAciklama = 1;
    static constexpr int colKdv = 2;
    static constexpr int colTutar = 3;
    static constexpr int LineCount = FaturaKalemSayisi;

    QLabel* lblFaturaTutari;  // the invoice amount
    QLabel* lblToplam;  // the sum of the lines
    QTableWidget* grdMain;
    QPushButton* btnSave;  // "KAYDET VE YAZDIR"
    QPushButton* btnClear;  // "TEMİZLE"
    TTouchKeyboard* TouchKeyboard1;

public slots:
    void btnSaveClick();
    void btnClearClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void LoadStoredLines();
    void SetCell(int Row, int Column, const QString& Text);
    QString CellText(int Row, int Column) const;
    void Renumber();
    void ShowTotal();
    void MoveToNextCell();
    // Every row of the grid; false (after telling the cashier why) when an amount is no number.
    bool CollectRows(std::vector<TFaturaKalemi>& Rows);

    Currency fTutar;
};
