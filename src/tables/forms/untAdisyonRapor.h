#pragma once
// The bill report ("Adisyon Raporu"). Its first page lists the bills and counter receipts of a
// time range and lets an authorised cashier open a closed bill again or change how a bill or
// receipt was paid; its second page lists one customer's open-account invoices, prints them
// and collects a selection of them through the Inpos fiscal device. The sales screen shows it
// modally from its reports menu; the receipt on the sales screen names the customer of a
// collection sent to the device, and device errors are shown as the sales screen shows them.

#include "tables/forms/untRaporTanim.h"
#include "tables/model/AdisyonRaporu.h"
#include "tables/model/Veresiyeler.h"

#include <functional>
#include <optional>

class IReportOutput;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QTableWidget;
class TSaleSession;

class TfrmAdisyonRapor : public TfrmRaporTanim {
    Q_OBJECT
public:
    TfrmAdisyonRapor(TSaleSession& Session, QWidget* parent = nullptr);
    ~TfrmAdisyonRapor() override;

    // The invoice grid's columns.
    enum { colId, colSec, colBelgeKodu, colBelgeTarihi, colBelgeTutari, colKalanTutar };

    bool IsFirstRapor = true;  // the first show still runs the report
    // While one of the form's dialogs, lists, messages or print jobs is up: the form then stays
    // behind it instead of coming to the front.
    bool IsDialogOpen = false;

    // The open-account page's controls, made when first asked for: most opens never turn to the
    // page. They join the page when it is first shown.
    struct TVeresiyeKontrolleri {
        QPushButton* btnMusteriler;  // "Müşteriler"
        QLineEdit* edtCariId;  // hidden
        QLineEdit* edtCariAdi;
        QPushButton* btnVeresiyeRapor;  // "Rapor"
        QLabel* lblSeciliSayi;  // "Seçilen Belge Sayısı : …"
        QLabel* lblSeciliTutar;  // "Seçilen Belge Tutarı : …"
        QLabel* lblVeresiyeFooter;
        QPushButton* btnVeresiyeYazdir;  // "Yazdır"
        QPushButton* btnTahsilEt;  // "Tahsil" / "Et"
    };

    QWidget* tbsVeresiye;  // "Veresiyeler"
    QDateTimeEdit* edtTarihIlk;
    QDateTimeEdit* edtTarihSon;
    QComboBox* cbxIslemTipi;  // "TÜMÜ", "ADİSYON", "PAKET", "TEZGAH"
    QComboBox* cbxAdisyon;  // "TÜMÜ", "AÇIK", "KAPALI"
    QCheckBox* chkKapanis;  // "Kapanış Tarihini Baz Al"
    QPushButton* btnAdisyonAc;  // "Belgeyi Açık Duruma Getir"
    QPushButton* btnOdemeDegistir;  // "Ödeme Tipini Değiştir" (also Ctrl+O on the grid's menu)
    QAction* actOdemeDegistir;
    QTableWidget* grdVeresiye = nullptr;  // made when the page is first shown or first lists invoices
    QTimer* Timer1;  // keeps the form in front

    TVeresiyeKontrolleri& Veresiye();
    const TVeresiyeListesi& Veresiyeler() const { return fVeresiyeler; }
    // Where the invoices print; the till's printers unless a caller sets its own.
    void SetReportOutput(IReportOutput* Output) { fOutput = Output; }

public slots:
    void btnRaporClick() override;
    void btnAdisyonAcClick();
    void btnOdemeDegistirClick();
    void btnMusterilerClick();
    void btnVeresiyeRaporClick();
    void btnVeresiyeYazdirClick();
    void btnTahsilEtClick();
    void Timer1Timer();

protected:
    void FormShow() override;

private:
    QWidget* BuildFilters();
    QWidget* BuildCommands();
    void BuildVeresiyePage(QWidget* Page);
    QTableWidget* VeresiyeIzgarasi();
    void BuildVeresiyeGrid();
    void ShowVeresiyePage(int Index);
    TAdisyonRaporKriteri Kriter() const;
    // The focused row's values; none without rows or on a group row.
    std::optional<TAdisyonRaporSatiri> FocusedRow();
    void ShowVeresiyeler();
    void FillVeresiyeGrid();
    void ShowVeresiyeEtiketleri();
    void grdVeresiyeCellClicked(int Row, int Column);
    void PrintReport(int AID);
    void SendTahsilat();
    void SoruylaUygula(const QString& Soru, const QString& Komut, const std::function<void()>& Islem,
                       const QString& Yapildi);

    TSaleSession& fSession;
    TSonradanKatilan::TYer fVeresiyeYeri;
    std::optional<TSonradanKatilan> fVeresiyeParcasi;
    std::optional<TVeresiyeKontrolleri> fVeresiye;
    TVeresiyeListesi fVeresiyeler;
    IReportOutput* fOutput = nullptr;
    std::unique_ptr<IReportOutput> fTillOutput;
};
