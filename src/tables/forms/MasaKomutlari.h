#pragma once
// The table plan's printing and terminal commands: "ADİSYON YAZDIR", "HESAP YAZDIR" and
// "MUTFAKTAN YAZDIR" on the action panel; "KİLİTLE", "PROGRAMDAN ÇIKIŞ", "KASAYI KAPAT" and
// "ONLINE SİPARİŞ" on the bottom bar with the button's blinking while a new online order
// waits; the release of a table another cashier left locked; and the plan's message window,
// on which a companion program announces a new online order (message 10900). Made by the plan
// at the end of its creation; the plan's menus call these commands.

#include "tables/model/MasaYazdirma.h"

#include "core/dialogs/untMessage.h"
#include "platform/WindowMessages.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class IReportOutput;
class QTimer;
class TfrmMasa;

class MasaKomutlari : public QObject {
    Q_OBJECT
public:
    // Output: the printers the plan prints on; none: the till's own.
    MasaKomutlari(TfrmMasa& Plan, IReportOutput* Output);
    ~MasaKomutlari() override;

    static constexpr quint32 WM_YENISIPARIS = 10900;

    // The plan's report routines (`SendPrint`, `PrintAdisyonGrup`).
    TMasaYazdirma& Yazdirma() { return fYazdirma; }
    // The plan's message window; 0 when it could not be registered.
    HWND Handle() const;

    QTimer* tmrSiparisButton;  // 500 ms, blinks the online-order button
    int SiparisButtonPhase() const { return fSiparisButtonPhase; }

    void btnPrint1Click();
    void btnPrintHesap1Click();
    void btnPrintMutfak1Click();
    void btnKilit1Click();
    void btnProgramCikisClick();
    void btnKasaKapatClick();
    // "Masadaki Aktif Kullanıcıyı Çıkart" on the table of that button name.
    void M5Click(const QString& ButtonName);
    void btnSiparisClick();
    void tmrSiparisButtonTimer();
    void WndProc(quint32 Msg, qint64 WParam, qint64 LParam);
    // With IsLock, "KİLİTLE": the screen is locked until a cashier logs in.
    void Kilitle(bool IsLock);

private:
    void SiparisButonunuHazirla();
    bool OnlineSayfaReddi(int Index) const;
    void pgMasaCurrentChanged(int Index);
    // The permission, or the supervisor's; refused: the action panel hidden and, with ISLOCK,
    // the screen locked.
    bool PrintYetkisi(const QString& YetkiKodu, bool IsLock);
    // The permission, or the supervisor's; refused: nothing.
    bool Yetki(const QString& YetkiKodu);
    std::optional<QString> GarsonSec();
    // The till's message window.
    void Uyari(const QString& Mesaj, TMessageType Tip = mtWarning);
    void Hata(const QString& Mesaj);
    bool Onay(const QString& Soru);
    // The order program's window: the program (a path: that file; a bare name: in any folder)
    // running, with a window. Raised and told that the user switched to it ([ORDER] NEWORDER "0").
    bool SiparisPrograminiOneGetir(const QString& Program);

    TfrmMasa& fPlan;
    std::unique_ptr<IReportOutput> fTillOutput;
    TMasaYazdirma fYazdirma;
    std::unique_ptr<TMessageWindow> fWindow;
    int fSiparisButtonPhase = 0;
    int fOncekiSayfa = -1;
};
