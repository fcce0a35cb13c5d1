#pragma once
// The sales form on the demo branch for the form tests: a fresh application folder and
// database with the demo data, a window registry of its own, a shell that starts nothing, the
// demo's administrator logged in, and seams that record what the form asks of them, but for the
// parts a test puts in their place; items rung on it and the lines it sold.

#include "fixtures/AppFolderFixture.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/RecordingShell.h"
#include "fixtures/ScopedRuntimeDir.h"
#include "fixtures/UiHelpers.h"

#include "sales/forms/TillParts.h"
#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/SettingsKeys.h"
#include "core/data/SettingsStore.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/widgets/untPrintHelpers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The sales form that is open now (a test opens one at a time), or nullptr.
inline TfrmMain* ScreenForm()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TfrmMain*>(window))
            return form;
    }
    return nullptr;
}

// The receipt on the sales form that is open now.
inline TFis* ScreenFis() { return ScreenForm()->Session().Fis.get(); }

// A setting of the form's settings panel changed as a saved panel changes it: in the settings
// file, and in the sale's settings read from it again. The panel itself is not made for it.
class SavedSetting {
public:
    SavedSetting(TfrmMain& f, const char* name)
        : m_form(f)
        , m_key(SettingKeyOfControl(QString::fromLatin1(name)))
    {
        EXPECT_NE(m_key, nullptr) << name;
    }
    SavedSetting* operator->() { return this; }
    void setChecked(bool on) { save(on ? "1" : "0"); }
    void setText(const QString& text) { save(text); }
    // The item of a choice or printer list by its index in the list the panel shows.
    void setCurrentIndex(int index)
    {
        if (!m_key)
            return;
        switch (m_key->kind) {
        case SettingKind::ChoiceText: save(m_key->items.value(index)); break;
        case SettingKind::ChoiceNumber: save(QString::number(ChoiceNumberOf(m_key->items.value(index)))); break;
        case SettingKind::PrinterName:
            save(index == 0 ? QString::fromUtf8(NoPrinter) : printers().value(index - 1));
            break;
        default: save(QString::number(index)); break;
        }
    }
    // How many items the panel's list offers.
    int count() const
    {
        if (!m_key)
            return 0;
        const bool printer = m_key->kind == SettingKind::PrinterIndex || m_key->kind == SettingKind::PrinterName;
        return int(printer ? printers().size() + 1 : m_key->items.size());
    }

private:
    static QStringList printers() { return InstalledPrinters(); }
    void save(const QString& value)
    {
        if (!m_key)
            return;
        WriteIniValue(QString::fromLatin1(m_key->section), QString::fromLatin1(m_key->key), value);
        m_form.Session().Ayarlar = TTillSettings::FromLoaded(SettingsStore().load(), printers());
    }

    TfrmMain& m_form;
    const SettingKey* m_key;
};
inline SavedSetting SettingsCheck(TfrmMain& f, const char* name) { return SavedSetting(f, name); }
inline SavedSetting SettingsCombo(TfrmMain& f, const char* name) { return SavedSetting(f, name); }
inline SavedSetting SettingsText(TfrmMain& f, const char* name) { return SavedSetting(f, name); }

// The settings panel as the administrator opens it ("6 - AYARLAR"): made on its first opening.
inline SettingsPanel* OpenSettingsPanel(TfrmMain& f)
{
    f.btnSettingsClick();
    return f.findChild<SettingsPanel*>(QStringLiteral("pnlSettings"));
}

// Clicks the keypad key of each character: digits, "," the decimal point, "X" the quantity key,
// "<" SİL.
inline void TypeOnKeypad(TfrmMain& f, const QString& keys)
{
    const KeypadPanel& keypad = f.Keypad();
    for (const QChar key : keys) {
        if (key == u'X')
            keypad.Key(KeypadPanel::XKey)->click();
        else if (key == u',')
            keypad.Key(KeypadPanel::NoktaKey)->click();
        else if (key == u'<')
            keypad.Key(KeypadPanel::BackKey)->click();
        else if (key.isDigit())
            keypad.Key(key.digitValue())->click();
        else
            ADD_FAILURE() << "no keypad key for " << QString(key).toStdString();
    }
}

// A control of the sales screen by its name in the screen's layout; a missing one fails the test.
template <class W = QWidget> W* ScreenControl(const TfrmMain& f, const char* name)
{
    W* found = f.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The text a label, field or key of the sales screen shows ("" when there is none by that name).
inline QString ScreenText(const TfrmMain& f, const char* name)
{
    const QWidget* control = ScreenControl(f, name);
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* key = qobject_cast<const QAbstractButton*>(control))
        return key->text();
    if (const auto* number = qobject_cast<const QAbstractSpinBox*>(control))
        return number->text();
    ADD_FAILURE() << name << " shows no text";
    return {};
}

// The two message lines above the keypad, as shown (padded as the screen pads them).
inline QStringList MessageLines(const TfrmMain& f) { return {ScreenText(f, "lblMesaj1"), ScreenText(f, "lblMesaj2")}; }

// The amount due under the receipt list.
inline QString ToplamTutar(const TfrmMain& f) { return ScreenText(f, "edtToplamTutar"); }

// ENTER, as the cashier presses it.
inline void PressEnter(TfrmMain& f) { f.Komut().Enter()->click(); }

// The customer, the table and the salesperson beside the receipt list, as the cashier sees them.
struct ShownBesideList {
    QString CariAdi;
    bool CariAdiShown = false;
    bool MusteriPicture = false;
    QString MasaAdi;
    // The caption of the simple screen's table-list key, which names the table too.
    QString MasaListesiKey;
    QString Plasiyer;
};

inline ShownBesideList BesideList(const TfrmMain& f)
{
    return {ScreenText(f, "lblCariAdi"),
            !ScreenControl(f, "lblCariAdi")->isHidden(),
            !ScreenControl(f, "imgMusteri")->isHidden(),
            ScreenText(f, "lblMasaAdi"),
            ScreenText(f, "btnAdisyonMasaListesiSimple"),
            ScreenText(f, "lblPlasiyer")};
}

// Every seam at once; each call is recorded as one line ("LoadKrediButtons", "btnEnterClick ...")
// in the order the form made them. A test may hang an action on a call.
class RecordingServices : public IPaymentKeys,
                          public IItemEntry,
                          public ILineEdits,
                          public ITableBill,
                          public IParkedReceipts,
                          public IShortCuts,
                          public ILoyaltyCard,
                          public ICustomerScreen,
                          public IPoleDisplay,
                          public ITablePlan,
                          public ICallerId,
                          public IOnlineOrders,
                          public IEInvoiceUsers,
                          public IHeadOffice,
                          public ISettingsCommands {
public:
    TSalesFormServices services()
    {
        return {this, this, this, this, this, this, this, this, this, this, this, this, this, this, this};
    }
    // The calls whose line starts with the prefix.
    QStringList callsOf(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                found << call;
        }
        return found;
    }

    void LoadKrediButtons(TSaleSession&) override { record("LoadKrediButtons", *ScreenForm(), onLoadKrediButtons); }
    void FillDovizTipleri(TSaleSession&, const std::vector<TDoviz>& Dovizler) override
    {
        QStringList codes;
        for (const TDoviz& doviz : Dovizler)
            codes << doviz.DovizKodu();
        calls << "FillDovizTipleri " + codes.join(u',');
    }
    double GetStokKalan(const TFis*, int PluNo) override
    {
        calls << QStringLiteral("GetStokKalan %1").arg(PluNo);
        return stokKalan;
    }
    void SetBelgeFiyatTipId(TSaleSession&, int FiyatTipId) override
    {
        calls << QStringLiteral("SetBelgeFiyatTipId %1").arg(FiyatTipId);
    }
    void SetIsAdisyon(TSaleSession&, bool Value) override { calls << QStringLiteral("SetIsAdisyon %1").arg(Value); }
    void SetIsKrediMenu(TSaleSession&, bool Value) override { calls << QStringLiteral("SetIsKrediMenu %1").arg(Value); }
    void SetWarningMessage(TSaleSession&, const QString& Text) override { calls << "SetWarningMessage " + Text; }
    void SetIsFiyatliSatis(TSaleSession&, bool Value, Currency Fiyat) override
    {
        calls << QStringLiteral("SetIsFiyatliSatis %1 %2").arg(Value).arg(Fiyat.display(2));
    }
    void btnEnterClick(TSaleSession& Session) override
    {
        calls << QStringLiteral("btnEnterClick %1 x%2").arg(Session.Barkod, Session.Miktar.toString());
        if (onEnter)
            onEnter(*ScreenForm());
    }
    void SetTeraziMiktar(Currency Value) override { calls << "SetTeraziMiktar " + Value.toString(); }
    void ClearDara() override { calls << "ClearDara"; }
    void ClearPendingEntry(TSaleSession&) override { calls << "ClearPendingEntry"; }
    void SaveAski(TSaleSession&, bool AIsShare) override { calls << QStringLiteral("SaveAski %1").arg(AIsShare); }
    void SetCariBakiye(TSaleSession&) override { calls << "SetCariBakiye"; }
    bool ShowOzellik(TSaleSession&, TSatisRow&, bool IsShow, bool IsShowPorsiyon) override
    {
        calls << QStringLiteral("ShowOzellik %1 %2").arg(IsShow).arg(IsShowPorsiyon);
        return hasOzellik;
    }
    void KuverHesapla(TSaleSession&) override { calls << "KuverHesapla"; }
    void ClearPendingEdits(TSaleSession&) override { calls << "ClearPendingEdits"; }
    bool SetAdisyon(TSaleSession&, TAdisyon* Adisyon) override
    {
        calls << (Adisyon ? QStringLiteral("SetAdisyon bill") : QStringLiteral("SetAdisyon none"));
        return true;
    }
    void ClearAktifBekletmeKodu(TSaleSession&) override { calls << "ClearAktifBekletmeKodu"; }
    bool SavePosBekletmeMain(TSaleSession&) override
    {
        calls << "SavePosBekletmeMain";
        return true;
    }
    void SavePosBekletmeDetay(TSaleSession&) override { calls << "SavePosBekletmeDetay"; }
    void tmrAskiTimer(TSaleSession&) override { calls << "tmrAskiTimer"; }
    void CreateShortCuts(TSaleSession&, ShortCutPanel&) override { calls << "CreateShortCuts"; }
    void ArrangeScreen(TSaleSession&) override { calls << "ArrangeScreen"; }
    void LoadShortCuts(TSaleSession&) override { calls << "LoadShortCuts"; }
    void ShowLetterKeys(TSaleSession&) override { calls << "ShowLetterKeys"; }
    void LoadActiveShortCuts(TSaleSession&) override { calls << "LoadActiveShortCuts"; }
    void Reset() override { calls << "Puvenix Reset"; }
    void ShowCustomerScreen(TSaleSession&, const QRect& Area) override
    {
        calls << QStringLiteral("ShowCustomerScreen %1,%2 %3x%4")
                     .arg(Area.left())
                     .arg(Area.top())
                     .arg(Area.width())
                     .arg(Area.height());
    }
    void GostergeYaz(const QString& Mesaj1, const QString& Mesaj2, bool) override
    {
        calls << "GostergeYaz " + Mesaj1 + "|" + Mesaj2;
    }
    void tmrGostergeTimer(TSaleSession&, const TGostergePort&) override { calls << "tmrGostergeTimer"; }
    void ShowMasa(TSaleSession&, bool IsParcaliTahsilat, const QString& ButtonName) override
    {
        calls << QStringLiteral("ShowMasa %1 %2").arg(IsParcaliTahsilat).arg(ButtonName);
        if (onShowMasa)
            onShowMasa(*ScreenForm());
    }
    bool StartCallerID(TSaleSession&) override
    {
        record("StartCallerID", *ScreenForm(), onStartCallerID);
        return callerIdStarts;
    }
    void StopCallerID() override { calls << "StopCallerID"; }
    void ShowCallerID(TSaleSession&, const QString& PhoneNumber) override { calls << "ShowCallerID " + PhoneNumber; }
    void tmrCallerIDTimer(TSaleSession&) override { record("tmrCallerIDTimer", *ScreenForm(), onCallerIdProbe); }
    void tmrCallerIdWebTimer(TSaleSession&) override { calls << "tmrCallerIdWebTimer"; }
    void LoadPlatformSiparis(TSaleSession&, const QString& SiparisID) override
    {
        calls << "LoadPlatformSiparis " + SiparisID;
        if (onLoadSiparis)
            onLoadSiparis(*ScreenForm(), SiparisID);
    }
    void btnSiparisClick(TSaleSession&) override { calls << "btnSiparisClick"; }
    void EFaturaListesiGuncelle(TSaleSession&) override
    {
        record("EFaturaListesiGuncelle", *ScreenForm(), onEFaturaListesiGuncelle);
    }
    void tmrDataTimer(TSaleSession&) override { calls << "tmrDataTimer"; }
    void tmrPosMesajTimer(TSaleSession&) override { record("tmrPosMesajTimer", *ScreenForm(), onPosMesaj); }
    bool ImportRunning() const override { return importRunning; }
    void SendHareketDosyalari(TSaleSession&) override { calls << "SendHareketDosyalari"; }
    void ShowKuverTanim(TSaleSession&) override { record("ShowKuverTanim", *ScreenForm(), onShowKuverTanim); }
    // The quick customer card saves the customer hizliCariKodu ("": closed without one).
    QString ShowHizliCariTanim(TSaleSession&) override { return hizliCariKodu; }
    void btnPairingClick(TSaleSession&) override { calls << "btnPairingClick"; }
    void btnZSaveClick(TSaleSession&, QDate IlkTarih, QDate SonTarih) override
    {
        calls << "btnZSaveClick " + IlkTarih.toString(Qt::ISODate) + " " + SonTarih.toString(Qt::ISODate);
    }

    QStringList calls;
    double stokKalan = 0;
    bool hasOzellik = false;
    bool callerIdStarts = true;
    QString hizliCariKodu;
    std::function<void(TfrmMain&)> onShowKuverTanim;
    std::function<void(TfrmMain&)> onLoadKrediButtons;
    std::function<void(TfrmMain&)> onEnter;
    std::function<void(TfrmMain&)> onShowMasa;
    std::function<void(TfrmMain&)> onStartCallerID;
    std::function<void(TfrmMain&)> onEFaturaListesiGuncelle;
    std::function<void(TfrmMain&)> onCallerIdProbe;
    std::function<void(TfrmMain&)> onPosMesaj;
    bool importRunning = false;
    std::function<void(TfrmMain&, const QString&)> onLoadSiparis;

private:
    void record(const char* name, TfrmMain& Form, const std::function<void(TfrmMain&)>& action)
    {
        calls << QString::fromLatin1(name);
        if (action)
            action(Form);
    }
};

class SalesFormTest : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::darkGreen);
        icon.save(app->file("Zentoria.ico"), "ICO");
        AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
    }
    void TearDown() override
    {
        form.reset();
        AktifKasiyer = TKasiyer();
        DbTest::TearDown();
    }
    // The test's own parts that take the place of recording seams, wired to each other as the
    // test needs (a real item entry over a live copy, say); none by default.
    virtual TSalesFormServices ownParts() { return {}; }
    // Makes the form (its creation runs now) with the test's own parts and the recording seams.
    TfrmMain& makeForm()
    {
        form.reset();
        form = std::make_unique<TfrmMain>(WithOverrides(services.services(), ownParts()));
        return *form;
    }
    // Makes the form and shows it, as the start-up does, and lets the start-up's first tick run
    // (a millisecond after the show), as it has on a till before the cashier's first touch: left
    // pending, it went off in the middle of whatever the test did next on a fast build.
    TfrmMain& showForm()
    {
        makeForm();
        ShowActive(form.get());
        const QTimer* firstTick = form->findChild<QTimer*>(QStringLiteral("tmrMasa"));
        EXPECT_TRUE(QTest::qWaitFor([firstTick] { return !firstTick->isActive(); }, 5000));
        return *form;
    }
    // Clicks the keypad key of each character on the open form (see TypeOnKeypad), then ENTER.
    void ring(const QString& Keys)
    {
        TypeOnKeypad(*form, Keys);
        PressEnter(*form);
    }
    // A code as a scanner hands it to the open form, with its quantity, then ENTER: for codes and
    // quantities no keypad key types.
    void ringCode(const QString& Barkod, Currency Miktar = Currency(1))
    {
        form->Session().Barkod = Barkod;
        form->Session().Miktar = Miktar;
        PressEnter(*form);
    }
    enum class Porsiyon { Hidden, Shown };
    // The sold lines of the open receipt, each as "code quantity x price = amount"; with the
    // portion shown, "code quantity x price pPORTION = amount".
    QStringList sold(Porsiyon Show = Porsiyon::Hidden) const
    {
        QStringList rows;
        for (const TSatisRow* row : ScreenFis()->SatisRows()) {
            const QString porsiyon = Show == Porsiyon::Shown ? " p" + row->Porsiyon().toString() : QString();
            rows << row->Barkod() + " " + row->Miktar().toString() + " x " + row->Fiyat().toString() + porsiyon + " = "
                    + row->GetTutar().toString();
        }
        return rows;
    }
    // The default templates in "Print" and the virtual receipt printer "KASA".
    void InstallReceiptPrinter()
    {
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA"));
    }
    // The open form prints receipts on "KASA" ([SETTINGS] DEFAULTPRINTERINDEX); its index.
    int ChooseKasaPrinter()
    {
        const int kasa = form->Printer().PrinterIndexOf("KASA");
        EXPECT_GT(kasa, 0);
        WriteIniValue("SETTINGS", "DEFAULTPRINTERINDEX", QString::number(kasa));
        return kasa;
    }
    // The templates "KASA" printed, in order (its journal).
    QStringList PrintedOnKasa() const
    {
        QStringList documents;
        const QStringList journal
            = QString::fromUtf8(app->readFile("VirtualPrinters/KASA/journal.txt")).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : journal)
            documents << line.section(u'\t', 2, 2);
        return documents;
    }
    // A touch on a tab of the shortcut pages.
    void TouchShortCutPage(int Index)
    {
        auto* pages = form->findChild<QTabWidget*>("pgShortCuts");
        ASSERT_NE(pages, nullptr);
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Index).center());
        ASSERT_EQ(pages->currentIndex(), Index);
    }
    QVariant scalar(const QString& sql)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.fields(0).value();
    }

    ScopedRuntimeDir runtime;
    ScopedShell shell;
    RecordingServices services;
    std::unique_ptr<TfrmMain> form;
};
