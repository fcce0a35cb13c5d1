/*
 * TPosMesajlar works through the branch's pending head-office notices and answers them on both
 * databases. First walks SP_POS_MESAJ_LIST and hands back the first notice whose two dates parse.
 * Each notice before it with a bad date is reported, answered at the head office and deleted from
 * the branch. WidenRange merges a notice's range into the [MESAJ] keys of its kind. Decline
 * removes a notice the user refused.
 */
#include "headoffice/model/PosMesaj.h"

#include "core/data/untIniSettings.h"
#include "headoffice/model/HeadOfficeConnection.h"
#include "headoffice/model/TransferPages.h"
#include "headoffice/model/TransferState.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

namespace headoffice {

namespace {

// Gives none when ParseDateTimeTr rejects the text.
std::optional<QDateTime> ReadDate(const QString& Text)
{
    QDateTime moment;
    if (!ParseDateTimeTr(Text, moment))
        return std::nullopt;
    return moment;
}

}  // namespace

int TPosMesaj::kind() const { return KindOfMesajNo(mesajNo); }

TPosMesajlar::TPosMesajlar(db::TDbConnection& Branch, db::TDbConnection& Merkez)
    : m_branch(Branch)
    , m_merkez(Merkez)
{
}

std::optional<TPosMesaj> TPosMesajlar::First(const std::function<void(const QString&)>& Report)
{
    db::TDbCall call(m_branch, "SP_POS_MESAJ_LIST;1");
    db::TStoredProc& list = call.open();
    for (; !list.eof(); list.next()) {
        TPosMesaj mesaj;
        mesaj.id = list.fieldByName("ID").asInteger();
        mesaj.merkezId = list.fieldByName("MERKEZID").asInteger();
        // LOGID is read as text, so an empty or non-numeric value becomes 0.
        mesaj.logId = list.fieldByName("LOGID").asString().trimmed().toInt();
        mesaj.mesajNo = list.fieldByName("MESAJNO").asString();
        const QString ilk = list.fieldByName("ILKTARIH").asString();
        const QString son = list.fieldByName("SONTARIH").asString();
        const std::optional<QDateTime> ilkTarih = ReadDate(ilk);
        const std::optional<QDateTime> sonTarih = ReadDate(son);
        if (ilkTarih && sonTarih) {
            mesaj.ilkTarih = *ilkTarih;
            mesaj.sonTarih = *sonTarih;
            return mesaj;
        }
        // Names the first date that failed: ILKTARIH's text when it is bad, otherwise SONTARIH's.
        const QString text = QStringLiteral("Geçersiz Tarih : ") + (ilkTarih ? son : ilk);
        Report(text);
        answerHeadOffice(mesaj.merkezId, text, mesaj.logId);
        // Deleting the notice keeps the next call from meeting it again. This call is unguarded,
        // so its failure leaves First by exception.
        db::TDbCall(m_branch, "SP_POS_MESAJ_DELETE;1").set("@ID", mesaj.id).execute();
    }
    // None when the list holds no notice with two valid dates.
    return std::nullopt;
}

QString TPosMesajlar::Question(const TPosMesaj& Mesaj)
{
    return KindWord(Mesaj.kind()) + " Bilgileri Geldi. Güncellemek İstiyor musunuz?";
}

void TPosMesajlar::WidenRange(const TPosMesaj& Mesaj)
{
    // The keys are named by the first three characters of the notice number.
    const QString code = Mesaj.mesajNo.left(3);
    const QDateTime ilk = ReadMesajDate(code + "_ILKTARIH").value_or(Mesaj.ilkTarih);
    const QDateTime son = ReadMesajDate(code + "_SONTARIH").value_or(Mesaj.sonTarih);
    // The stored range grows to cover both. For example, a stored range of days 1 to 10 and a
    // notice of days 5 to 20 leave days 1 to 20.
    WriteIniValue("MESAJ", code + "_ILKTARIH", FormatDateTimeTr(std::min(ilk, Mesaj.ilkTarih)));
    WriteIniValue("MESAJ", code + "_SONTARIH", FormatDateTimeTr(std::max(son, Mesaj.sonTarih)));
}

QString TPosMesajlar::Decline(const TPosMesaj& Mesaj)
{
    QString failure;
    try {
        db::TDbCall(m_branch, "SP_POS_MESAJ_DELETE;1").set("@ID", Mesaj.id).execute();
    } catch (const std::exception& e) {
        failure = ErrorText(e);
    }
    // The branch's notice is deleted even when the head office is not connected. Only a failure of
    // that deletion is returned.
    if (m_merkez.connected())
        answerHeadOffice(Mesaj.merkezId, "Kullanıcı Güncelleme Yapmadı.!", Mesaj.logId);
    return failure;
}

// Both statements run whatever the first did; a failure opens the connection anew for the next
// tick, never a message.
void TPosMesajlar::answerHeadOffice(int MerkezId, const QString& Hata, int LogId)
{
    bool failed = false;
    try {
        db::TDbCall(m_merkez, "SP_POS_MESAJ_UPDATE;1").set("@ID", MerkezId).set("@HATA", Hata).execute();
    } catch (const std::exception&) {
        failed = true;
    }
    try {
        db::TDbCall(m_merkez, "SP_POS_SUBE_GONDERIM_LOG_DURUM_UPDATE;1").set("@ID", LogId).set("@DURUM", 2).execute();
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed)
        ReconnectHeadOffice(m_merkez);
}

}  // namespace headoffice
