#include "sales/forms/keypad/TillQuestionModes.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/untMain.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/till/KapatmaKomutu.h"
#include "sales/model/till/SayimFile.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untMessage.h"
#include "platform/AppDir.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

using M = TKeypadMode;

const QString SayimFile = QStringLiteral("Sayim.Txt");

IItemEntry& QuestionEntry(TfrmMain& Form) { return ServiceOrNone(Form.Services().ItemEntry); }

void Leave(TfrmMain& Form, M Mode)
{
    if (QuestionEntry(Form).Mode(Mode) != 0)
        QuestionEntry(Form).SetMode(Form.Session(), Mode, 0);
}

void NotAvailable(const QString& Text) { ShowMessageForm(Text, mtWarning, true); }

// The day's count file over the count being resumed; false when there is none to copy or it
// could not be copied (an older "Sayim.Txt" is then not taken for today's).
bool CopyOver(const QString& From, const QString& To)
{
    if (!QFileInfo::exists(From))
        return false;
    QFile::remove(To);
    return QFile::copy(From, To);
}

// The keys of a numbered menu, in the order the menu made them.
QList<QAbstractButton*> MenuKeys(TfrmMain& Form, const QString& Holder)
{
    const QWidget* holder = Form.findChild<QWidget*>(Holder);
    return holder ? holder->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)
                  : QList<QAbstractButton*>();
}

// A menu key answers to the number its caption starts with: "1 - KASA GİRİŞ" to "1", never to
// "10".
bool Chosen(const QAbstractButton& Key, const QString& Choice) { return Key.text().left(2).trimmed() == Choice; }

int KrediMenuNo(TfrmMain& Form)
{
    const QAbstractButton* key = FormKey(Form, QStringLiteral("btnKrediMenu"));
    return key ? key->property("Tag").toInt() : 0;
}

void SetKrediMenuNo(TfrmMain& Form, int KrediNo)
{
    if (QAbstractButton* key = FormKey(Form, QStringLiteral("btnKrediMenu")))
        key->setProperty("Tag", KrediNo);
}

}  // namespace

void TillQuestionModes::btnEnterClick(TfrmMain& Form, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsSayimLoadSoru: SayimLoadSoru(Form); return;
    case M::IsRestartPCSoru: RestartPCSoru(Form); return;
    case M::IsPosRaporuSoru: PosRaporuSoru(Form); return;
    case M::IsXRaporu:
    case M::IsZRaporu: XZRaporu(Form, Mode); return;
    case M::IsShowMenu: ShowMenu(Form); return;
    case M::IsShowRapor: ShowRapor(Form); return;
    case M::IsKrediMenu: KrediMenu(Form); return;
    default: return;
    }
}

// Yes to loading the earlier count of today: the count goes on from the day's count file.
void TillQuestionModes::SayimLoadSoru(TfrmMain& Form)
{
    Leave(Form, M::IsSayimLoadSoru);
    const QString gunluk = AppFile(QStringLiteral("HAREKET/")
                                   + GetSymFileName(ReadIniValue("SETTINGS", "KASANO"), GetServerDate().date()));
    const QString sayim = AppFile(SayimFile);
    std::optional<std::vector<TSayimSatiri>> satirlar;
    if (CopyOver(gunluk, sayim))
        satirlar = ReadSayimFile(sayim);
    if (satirlar)
        Form.Clear();
    QuestionEntry(Form).SetMode(Form.Session(), M::IsSayim, 1);
    if (satirlar) {
        ServiceOrNone(Form.Services().HeadOffice).LoadSayim(Form.Session());
        QuestionEntry(Form).ShowSayim(Form.Session(), *satirlar);
    }
    Form.ShowMyMessage(QStringLiteral("*   SAYIM İŞLEMİ   *"), QStringLiteral("*   DEVAM EDİYOR   *"));
}

// Yes to shutting the computer down: the cashier goes offline and the till runs the shut-down
// command of its settings. Without one nothing happens but the message saying so.
void TillQuestionModes::RestartPCSoru(TfrmMain& Form)
{
    const QStringList komut = KapatmaKomutu();
    if (komut.isEmpty()) {
        Form.ShowSatisIslemi();
        Leave(Form, M::IsRestartPCSoru);
        NotAvailable(KapatmaKomutuYok());
        return;
    }
    SetAktifKasiyerOffline();
    const QString bos(20, u' ');
    Form.ShowMyMessage(bos, bos);
    const std::optional<QString> hata = RunKapatmaKomutu(komut);
    Leave(Form, M::IsRestartPCSoru);
    if (hata)
        ShowMessageForm(*hata, mtError, true);
}

// Yes to the card terminal's end-of-day report: its key runs the end of day when its Tag is 1.
void TillQuestionModes::PosRaporuSoru(TfrmMain& Form)
{
    Leave(Form, M::IsPosRaporuSoru);
    QAbstractButton* key = FormKey(Form, QStringLiteral("btnPosGunSonu"));
    if (!key)
        return;
    key->setProperty("Tag", 1);
    const auto back = qScopeGuard([key] { key->setProperty("Tag", 0); });
    PressFormKey(Form, key->objectName(), true);
}

// The X or Z report came out right: it is recorded for today.
void TillQuestionModes::XZRaporu(TfrmMain& Form, TKeypadMode Mode)
{
    Form.lstSatisModel->SetItems({});
    const QString tip = Mode == M::IsXRaporu ? QStringLiteral("X") : QStringLiteral("Z");
    const QDate bugun = GetServerDate().date();
    if (!ServiceOrNone(Form.Services().SettingsCommands).SaveXZLog(Form.Session(), tip, bugun, bugun))
        Leave(Form, Mode);
}

// The function menu's command with the typed number. The number is used up by the choice, so
// that it does not lead the next entry (a count resumed by "14" scans on an empty buffer); a
// number no key carries, or whose key is off just now, presses nothing.
void TillQuestionModes::ShowMenu(TfrmMain& Form)
{
    const QString choice = Form.Session().Barkod.trimmed();
    Form.ResetBarkod();
    for (QAbstractButton* key : MenuKeys(Form, QStringLiteral("tsIslemler"))) {
        if (Chosen(*key, choice)) {
            key->click();
            return;
        }
    }
}

// Every report-menu command with the typed number; then the idle lines, unless the command
// started an entry of its own (a cash movement or a date range).
void TillQuestionModes::ShowRapor(TfrmMain& Form)
{
    const QString choice = Form.Session().Barkod.trimmed();
    for (QAbstractButton* key : MenuKeys(Form, QStringLiteral("pnlRapor"))) {
        if (Chosen(*key, choice))
            key->click();
    }
    for (const M mode : {M::IsKasaGiris, M::IsKasaCikis, M::IsTahsilat, M::IsOdeme, M::HareketDosyaOlusturma,
                         M::EArsivDosyaOlusturma}) {
        if (QuestionEntry(Form).Mode(mode) != 0)
            return;
    }
    Form.ShowSatisIslemi();
    Form.ResetBarkod();
}

// The payment type typed (or, with nothing typed, the one the menu shows) takes the payment; a
// number without a name in [KREDI] is refused. The typed number is no amount: the payment takes
// the menu's amount or the amount due.
void TillQuestionModes::KrediMenu(TfrmMain& Form)
{
    const QString number = Form.Session().Barkod.isEmpty() ? QString::number(KrediMenuNo(Form)) : Form.Session().Barkod;
    if (ReadProgramIniValue("KREDI", QStringLiteral("ADI") + number).isEmpty()) {
        RefuseOnLines(Form, QStringLiteral(" TANIMSIZ KREDİ  NO "), QString());
        return;
    }
    const int krediNo = number.toInt();
    SetKrediMenuNo(Form, krediNo);
    Form.ResetBarkod();
    ServiceOrNone(Form.Services().PaymentKeys).OdemeAl(Form.Session(), krediNo);
    Leave(Form, M::IsKrediMenu);
}
