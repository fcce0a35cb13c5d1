#include "payments/forms/TillDevices.h"

#include "payments/model/FiscalDispatch.h"
#include "payments/model/IngenicoTransport.h"
#include "payments/model/InposClient.h"
#include "payments/model/InposRequests.h"

#include "sales/forms/untMain.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untQuestion.h"
#include "core/system/untProcessHelpers.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QFileInfo>

namespace {

constexpr int ProgramEndMs = 1000;

class FormScreen : public IFiscalScreen {
public:
    explicit FormScreen(ISalesScreen& Screen)
        : m_screen(Screen)
    {
    }

    bool TekrarYazdir() override
    {
        TfrmQuestion question(
            QStringLiteral("YAZARKASA"),
            QStringLiteral("BELGEYİ YAZARKASAYA\r\n\r\nGÖNDERMEK İSTİYOR MUSUNUZ ?\r\n\r\nMALİ FİŞ İPTAL "
                           "OLDUYSA TEKRAR YAZDIR\r\n\r\nFİŞ DÜZGÜN ÇIKTI VE\r\nÖDEME TAMAMLANDIYSA "
                           "İŞLEMİ BİTİR"),
            QStringLiteral("TEKRAR YAZDIR (Nakit)"), QStringLiteral("İŞLEMİ BİTİR (İptal)"), m_screen.Form());
        return question.exec() == TfrmQuestion::Accepted;
    }

    QString SendMessageToIngenico(const QString& Record) override
    {
        return ::SendMessageToIngenico(Record, m_screen.Handle(), {IngenicoCevap, IngenicoCevapBuffer});
    }

private:
    ISalesScreen& m_screen;
};

}  // namespace

bool TillDevices::Show(TSaleSession& Session, const FiscalResult& Result)
{
    if (Result.Ok)
        return true;
    Buzzer();
    if (!Result.Line1.isEmpty())
        Session.Screen().ShowMyMessage(Result.Line1, Result.Line2);
    if (!Result.ErrorText.isEmpty())
        Session.Screen().ShowErrorDialog(Result.ErrorText);
    if (Result.ClearEntry)
        Session.Screen().ResetBarkod();
    return false;
}

bool TillDevices::SendToPOS(TSaleSession& Session)
{
    FormScreen screen(Session.Screen());
    return Show(Session, ::SendToPOS(*Session.Fis, ReadFiscalSettings(KuverStokKodu), screen));
}

bool TillDevices::SendToPOSRow(TSaleSession& Session) { return Session.Fis->SendToPOSRow(nullptr); }

bool TillDevices::SendInposTahsilat(TSaleSession& Session, int KrediNo, const QString& SeriNo, const QString& Bkm,
                                    QDate Tarih, Currency Tutar)
{
    const QString request = GetInposTahsilatRequest(*Session.Fis, KrediNo, SeriNo, Bkm, FormatDateTr(Tarih), Tutar);
    return Show(Session, SendInposRequest(*Session.Fis, request, true, ReadFiscalSettings(KuverStokKodu)));
}

bool TillDevices::RunDeviceCommand(TSaleSession&, TDeviceCommand Command)
{
    if (Command != TDeviceCommand::PosProgram)
        return false;
    const QString program = YazarKasaProgram(ReadIniValue("SETTINGS", "KASATIP").trimmed().toInt());
    if (program.isEmpty())
        return true;
    if (IsProcessRunning(program)) {
        KillProcess(program);
        TimeService::Delay(ProgramEndMs);
    }
    const QString file = AppFile(program);
    if (QFileInfo::exists(file))
        Shell().shellExecute(QStringLiteral("open"), file, QString(), QString(), TShowMode::Minimized);
    return true;
}
