#pragma once
// "Masalar": the table plan. Sections as pages with their tables at their places, the open and
// the free tables as cards, the day's dashboard; a touch on a table opens its action panel or
// starts a new bill, and the bill chosen is handed back to the caller as a value. Shown
// modally by the sales screen between bills with what it needs passed in (the database, the
// cashier, the settings); it refreshes itself every 10 seconds.

#include "ui_untMasa.h"

#include "tables/model/MasaPlani.h"
#include "tables/model/MasaSecimi.h"

#include "core/data/untKasiyer.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class IReportOutput;
class KartListesi;
class MasaDuzenMenusu;
class TMasaIslemleri;
class MasaEtiketi;
class MasaKomutlari;
class MessageDialog;
class PaketSayfasi;
class QStandardItemModel;
class QTimer;

struct TMasaPlanBaglami {
    db::TDbConnection* Connection = nullptr;
    TKasiyer Kasiyer;  // the logged-in cashier
    TMasaPlanAyarlari Ayarlar;
    // The split the previous plan handed a part of to the sales screen: this plan continues it
    // on the table of that button name.
    bool IsParcaliTahsilat = false;
    QString ParcaliTahsilatButtonName;
    // The printers the plan prints on; none: the till's own.
    IReportOutput* Output = nullptr;
};

enum class TMasaPlanSonucu {
    Kapat,  // "KAPAT": the sales screen is cleared and holds no bill
    GizliKapat,  // closed from outside (an online order came in): no bill, nothing cleared
    Birakildi,  // closed and forgotten for a phone order: the delivery bill the call gave stays
    Teslim,  // a bill was chosen
};

class TfrmMasa : public QDialog, public Ui::TfrmMasa {
    Q_OBJECT
    friend class TMasaIslemleri;

public:
    explicit TfrmMasa(const TMasaPlanBaglami& Baglam, QWidget* parent = nullptr);
    ~TfrmMasa() override;

    TMasaPlanSonucu Sonuc() const { return fSonuc; }
    // The bill handed over (once); none unless the result is Teslim.
    std::optional<TMasaSecimi> TakeSecim() { return std::move(fSecim); }
    // The cashier at the end: a command with a cashier login may have changed it.
    const TKasiyer& Kasiyer() const { return fKasiyer; }

    KartListesi* grdAcikMasalar;
    KartListesi* grdBosMasa;
    QTimer* tmrRefresh;
    QTimer* tmrBringToFront;
    QTimer* tmrParcali;  // the split continued on the table of the previous plan's split
    MessageDialog* MyDialog;
    MessageDialog* MyOKDialog;
    // Void, merge, move, status and reservations of the action panel and the bottom bar.
    TMasaIslemleri& Islemler() { return *fIslemler; }

    bool IsDialogOpen() const { return fIsDialogOpen; }
    int AcikMasaAdisyonID() const { return fAcikMasaAdisyonID; }
    MasaEtiketi* Etiket(const QString& ButtonName) const;
    // Places the tables of a section page as stored, grown with the page; in the layout mode at
    // their stored size, which is what the mode moves and saves.
    void EtiketleriYerlestir(QWidget& Sayfa);
    TMasaPlani& Plan() { return fPlan; }
    // The table whose action panel is up.
    const QString& SeciliMasa() const { return fSeciliMasa; }
    // The printing and terminal commands.
    MasaKomutlari& Komutlar() { return *fKomutlar; }

    void RefreshMasalar();
    void ReloadMasa(const QString& ButtonName);
    // The floor set-up's menus and layout mode.
    MasaDuzenMenusu* Duzen() const { return fDuzen; }
    // Reads the sections and their tables anew after the floor was set up differently.
    void BolumleriYenile();
    void RefreshAcikMasaList();
    void RefreshBosMasaList();
    void RefreshDashboard();
    int ShowMyOkDialog(const QString& Caption);
    int ShowMyQuestionDialog(const QString& Caption, const QString& Button1Caption, const QString& Button2Caption);

    void MasaClick(const QString& ButtonName);
    void MasaDblClick(const QString& ButtonName);
    void AcikMasaCardClick(int Row);
    void AcikMasaCardDblClick(int Row);
    void BosMasaCardClick(int Row);
    void btnNewAdisyon1Click();
    void btnAdd1Click();
    void btnHesap1Click();
    void btnCancel1Click();
    void btnMasaAcClick();
    void btnParcali1Click();
    void btnTransfer1Click();
    void tmrParcaliTimer();
    // The bill whose items the next table touched receives ("ÜRÜN TRANSFER"), if one is chosen.
    const TAdisyon* KaynakAdisyon() const { return fKaynakAdisyon.get(); }
    void btnCloseClick();
    void btnHideCloseClick();
    // Closes the plan for a phone order, without a question, leaving the sales screen as the
    // call left it.
    void Birak();
    void tmrRefreshTimer();

    // The delivery page.
    PaketSayfasi* Paket() const { return fPaket; }
    db::TDbConnection& Connection() const { return fConnection; }
    // Shows a prompt, question or message with IsDialogOpen set.
    int ShowDialog(const std::function<int()>& Show) { return Dialog(Show); }
    // Hands a stored delivery bill over through the lock's check-and-set; false when another
    // cashier holds it (told).
    bool PaketTeslim(const TAdisyon& Adisyon, bool IsAdisyon) { return Teslim(Adisyon, IsAdisyon, false); }
    // Hands a new delivery bill over and closes.
    void YeniPaketTeslim(TMasaSecimi Secim);
    // Hides or shows the delivery page and stores it; the menu entry's caption afterwards.
    QString mnuHidePaketServisClick();
    QString PaketServisMenuCaption() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    friend class MasaKomutlari;

    void CreateMasalar();
    void CreateSayfa(const TBolumSayfasi& Bolum);
    void CreateEtiketler(const TBolumSayfasi& Bolum);
    void CreateKartlar();
    void Ciz();
    void SizeBottomBar();
    void ShowMenu();
    TMasaDurumu* Secili();
    const TMasaDurumu* MasaSec(const QString& ButtonName);
    bool KasiyerGirisi();
    bool KilitKontrol(const TMasaDurumu& Durum);
    TAdisyon* TekAdisyonSec(TMasaDurumu& Durum);
    // Hands the bill over and closes; false when another cashier holds its table (told). A new
    // bill goes with the open bills the plan showed on its table; refused because another till
    // stored one there since, the table is read again.
    bool Teslim(const TAdisyon& Adisyon, bool IsAdisyon, bool RumuzSor,
                std::optional<int> GorulenAdisyonSayisi = std::nullopt);
    std::unique_ptr<TAdisyon> AktarimKaynagi(const QString& Yetki, const QString& OdemeMesaji);
    void UrunTransferHedefi(TMasaDurumu& Durum);
    void ShowUrunTransfer(const TAdisyon& Hedef);
    // Runs a command; a database error is shown and the plan stays as it was.
    void Komut(const std::function<void()>& Work);
    int Dialog(const std::function<int()>& Show);

    db::TDbConnection& fConnection;
    TKasiyer fKasiyer;
    TMasaPlanAyarlari fAyarlar;
    TMasaPlani fPlan;
    std::map<QString, MasaEtiketi*> fEtiketler;
    QStandardItemModel* fDashboard;
    MasaDuzenMenusu* fDuzen = nullptr;
    std::optional<TMasaSecimi> fSecim;
    std::unique_ptr<TAdisyon> fKaynakAdisyon;
    std::unique_ptr<TMasaIslemleri> fIslemler;
    bool fIsParcaliTahsilat;
    QString fParcaliTahsilatButtonName;
    TMasaPlanSonucu fSonuc = TMasaPlanSonucu::Kapat;
    QString fSeciliMasa;
    int fAcikMasaAdisyonID = 0;
    bool fIsDialogOpen = false;
    bool fGizliKapat = false;
    bool fRefreshHatasi = false;
    std::unique_ptr<MasaKomutlari> fKomutlar;
    PaketSayfasi* fPaket = nullptr;
    bool fPaketHazir = false;
};
