#pragma once
// The payment-type picker of a collection or payment: twenty payment keys of "Program.ini" on
// four pages of five, cash, and cancel. The caller reads SelectedKrediNo, SelectedKredi and
// SelectedBkm after OK.

#include <QDialog>
#include <QString>

#include <array>

class QTabWidget;
class TColorButton;
class TDovizList;

class TfrmOdemeTipleri : public QDialog {
    Q_OBJECT
public:
    // Dovizler: the till's currencies, whose code and rate name the keys of foreign-currency types.
    explicit TfrmOdemeTipleri(const TDovizList& Dovizler, QWidget* parent = nullptr);

    int SelectedKrediNo = -1;  // -1 nothing chosen, 0 cash, n payment type n of "Program.ini"
    QString SelectedKredi;  // the caption of the chosen key
    QString SelectedBkm;  // the bank code of the chosen type

    QTabWidget* pgKredi;  // "MENÜ - 1" .. "MENÜ - 4"
    std::array<TColorButton*, 20> btnMenuKredi {};
    TColorButton* btnNakit;  // "NAKİT"
    TColorButton* btnMenuKrediIptal1;  // "İPTAL" below the pages
    std::array<TColorButton*, 3> btnSayfaIptal {};  // "İPTAL" on pages 2 to 4

public slots:
    void btnMenuKrediClick();
    void btnIptalClick();

private:
    void FormCreate();
    QWidget* BuildPage(int Page);

    const TDovizList& m_dovizler;
};
