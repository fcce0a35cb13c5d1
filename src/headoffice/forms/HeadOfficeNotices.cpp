/*
 * Leads the sales form's timer and its manual menu entry to the modal head-office transfer form.
 * PollPosMesaj takes the first waiting notice and either opens the form for it, at once when the
 * OTOMATIKUPDATE setting is "1" or otherwise after a yes/no question, or declines it.
 * OpenMerkezTransfer first checks the head-office connection setting and reconnects, and only then
 * opens the form with zero ids.
 */
#include "headoffice/forms/HeadOfficeNotices.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untShowMessage.h"
#include "headoffice/forms/untMerkezTransfer.h"
#include "headoffice/model/HeadOfficeConnection.h"
#include "headoffice/model/PosMesaj.h"
#include "headoffice/model/TransferState.h"

#include <QMessageBox>
#include <QPushButton>

namespace headoffice {

namespace {

// Returns true only when Yes is chosen; any other way of closing the box counts as No.
bool AskUyari(const QString& Question, QWidget* Parent)
{
    QMessageBox box(QMessageBox::Question, "Uyarı", Question, QMessageBox::Yes | QMessageBox::No, Parent);
    box.button(QMessageBox::Yes)->setText("Evet");
    box.button(QMessageBox::No)->setText("Hayır");
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

void ShowMerkezTransfer(int MesajID, int MerkezID, int LogID, const QString& MesajNo, QWidget* Parent)
{
    TfrmMerkezTransfer form(MesajID, MerkezID, LogID, MesajNo, Parent);
    form.exec();
}

void PollPosMesaj(QWidget* Parent)
{
    // An import serving its events holds the branch database's transaction: a notice served now
    // would run a second transfer inside it. It waits for the next tick.
    if (!dmdPrj->connDB.connected() || ImportRunning())
        return;
    try {
        TPosMesajlar notices(dmdPrj->connDB, dmdPrj->ConnMrk);
        // Only one notice is served per tick; nullopt means none is waiting.
        const std::optional<TPosMesaj> mesaj = notices.First(NotifyError);
        if (!mesaj)
            return;
        TPosMesajlar::WidenRange(*mesaj);
        // The short-circuit skips the question entirely when automatic update is on.
        if (ReadDBSetting("OTOMATIKUPDATE") == "1" || AskUyari(TPosMesajlar::Question(*mesaj), Parent)) {
            ShowMerkezTransfer(mesaj->id, mesaj->merkezId, mesaj->logId, mesaj->mesajNo, Parent);
            return;
        }
        const QString failure = notices.Decline(*mesaj);
        if (!failure.isEmpty())
            ShowMessage("POS MESAJ SİLİNİRKEN HATA : " + failure, Parent);
    } catch (const std::exception& e) {
        NotifyError(QString::fromUtf8(e.what()));
    }
}

void OpenMerkezTransfer(QWidget* Parent)
{
    if (ReadIniValue("SETTINGS", "CONNSTRMRK").isEmpty()) {
        ShowMessage("Merkez Bağlantı Ayarlarını Kontrol Ediniz.!", Parent);
        return;
    }
    if (!ReconnectHeadOffice(dmdPrj->ConnMrk)) {
        ShowMessage("Merkez Veri Tabanına Bağlanılamadı.!\nLütfen Ayarlardan Bağlantı Ayarlarını Kontrol Ediniz.!",
                    Parent);
        return;
    }
    ShowMerkezTransfer(0, 0, 0, "107100000000000", Parent);
}

}  // namespace headoffice
