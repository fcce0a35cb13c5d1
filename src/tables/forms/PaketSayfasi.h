#pragma once
// The delivery page of the table plan ("PAKET SERVİS"): the waiting orders and the orders on the
// road as cards, the menu panel between them with the five delivery buttons and one button per
// active courier with the courier's sales of the day. A courier's button sends the focused order
// on the road and texts the customer; the page's caption shows the SMS credit. Built in code on
// the plan's `tbsPaket` page.

#include "tables/forms/PaketServis.h"
#include "tables/model/PaketServisData.h"

#include <QObject>

#include <optional>
#include <vector>

class KartListesi;
class QLabel;
class QPushButton;
class QWidget;
class TfrmMasa;
class TillPrinter;
struct TSmsGosterim;

class PaketSayfasi : public QObject {
    Q_OBJECT
public:
    // Printer: the till's printer for the delivery slip and the kitchen tickets; none: the
    // delivery slip is refused as without a printer.
    PaketSayfasi(TfrmMasa& Masa, TillPrinter* Printer);

    KartListesi* grdBekleyen;
    KartListesi* grdYolda;
    QWidget* pnlPaketMenu;
    QPushButton* btnPaketYeni;
    QPushButton* btnPaketHesap;
    QPushButton* btnPaketUrunEkle;
    QPushButton* btnPaketPrint;
    QPushButton* btnPaketIptal;
    // The grid whose focused card the buttons act on.
    KartListesi* AktifPaketGrid;

    // The plan's first show: the layout, the couriers, the lists and the totals.
    void CreateKuryeButtons();
    void RefreshPaketList();
    void CalculateKuryeSatisTutar();
    // Widths of the three panels and the buttons' height, from the plan's size.
    void FormResize();
    // The SMS credit on the page's caption, or the problem on the plan's message line.
    bool CheckSms();
    const std::vector<QPushButton*>& KuryeButonlari() const { return fKuryeButonlari; }

    void btnPaketYeniClick();
    void btnPaketHesapClick();
    void btnPaketUrunEkleClick();
    void btnPaketPrintClick();
    void btnPaketIptalClick();
    void KuryeButtonClick(QPushButton* Button);
    void grdBekleyenEnter() { AktifPaketGrid = grdBekleyen; }
    void grdYoldaEnter() { AktifPaketGrid = grdYolda; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* MenuButonu(const char* Name, const QString& Caption);
    QWidget* ListePaneli(const char* Name, const QString& Baslik, KartListesi* Grid);
    // The order of the focused card of the active grid; none without one.
    std::optional<TPaketSiparisi> Odaktaki() const;
    void Goster(const TSmsGosterim& Gosterim);
    // Add items (true) or take payment: the permission, then the hand-over with its lock.
    void Teslim(bool IsAdisyon);
    bool Yetki(const QString& Kod);
    int PageIndex() const;

    TfrmMasa& fMasa;
    TillPrinter* fPrinter;
    TPaketServisData fData;
    QWidget* pnlBekleyen;
    QWidget* pnlYolda;
    std::vector<TPaketSiparisi> fBekleyen;
    std::vector<TPaketSiparisi> fYolda;
    std::vector<QPushButton*> fKuryeButonlari;
};
