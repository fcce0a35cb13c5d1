#include "headoffice/model/MerkezTransfer.h"

#include "core/data/untIniSettings.h"
#include "headoffice/model/HeadOfficeConnection.h"
#include "headoffice/model/HeadOfficeListing.h"
#include "headoffice/model/TransferPages.h"
#include "headoffice/model/TransferState.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

namespace headoffice {

TMerkezTransfer::TMerkezTransfer(int AMesajID, int AMerkezID, int ALogID, const QString& AMesajNo,
                                 db::TDbConnection& Branch, db::TDbConnection& Merkez, ITransferView& View)
    : m_branch(Branch)
    , m_merkez(Merkez)
    , m_view(View)
    , m_mesajId(AMesajID)
    , m_merkezId(AMerkezID)
    , m_logId(ALogID)
    , m_mesajNo(AMesajNo)
    , m_gunSayisi(ReadDBSetting("MERKEZTRANSFERGUN").trimmed().toInt())
    , m_stokAktifSube(ReadDBSetting("STOKAKTIFSUBE") == "1")
    , m_otomatik(ReadDBSetting("OTOMATIKUPDATE") == "1")
{
    SetSonHata(QString());
    const int kind = KindOfMesajNo(AMesajNo);
    setRangeFromKeys(kind);
    if (AMesajID < 1)
        return;
    if (AMesajNo.mid(3, 1) == "0")
        SetRange(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2050, 1, 1), QTime(0, 0)));
    for (int page = 0; page < PageCount; ++page)
        m_visible.at(size_t(page)) = TransferKind(page).code == kind;
    m_page = std::max(0, PageOfKind(kind));
    m_pickersVisible = !PageWithoutDates(m_page);
    // A kind no page takes is none of the first page's business: nothing is listed or imported,
    // and the head office is told why when the notice is answered.
    if (PageOfKind(kind) < 0) {
        m_kindKnown = false;
        SetSonHata("Tanınmayan Aktarım Türü : " + AMesajNo.left(3));
        m_view.AddLog(SonHata());
    }
}

void TMerkezTransfer::SetRange(const QDateTime& Ilk, const QDateTime& Son)
{
    m_ilkTarih = Ilk;
    m_sonTarih = Son;
}

// A range announced by notices of the kind is taken as it stands; otherwise the last
// `GunSayisi` days, from the first second of the first to the last second of today.
void TMerkezTransfer::setRangeFromKeys(int Kind)
{
    const QString code = QString::number(Kind);
    const QDate today = Now().date();
    if (!ReadIniValue("MESAJ", code + "_ILKTARIH").isEmpty()) {
        SetRange(ReadMesajDate(code + "_ILKTARIH").value_or(QDateTime(today.addDays(-m_gunSayisi), QTime(0, 0))),
                 ReadMesajDate(code + "_SONTARIH").value_or(QDateTime(today, QTime(0, 0))));
        m_pickersEnabled = false;
        return;
    }
    SetRange(QDateTime(today.addDays(-m_gunSayisi), QTime(0, 0, 1)), QDateTime(today, QTime(23, 59, 59)));
    m_pickersEnabled = true;
}

void TMerkezTransfer::PageChanged(int Page)
{
    m_page = Page;
    m_pickersVisible = Page != pgPromosyon;
    if (Page == pgPromosyon && ReadIniValue("SETTINGS", "SUBEID").isEmpty()) {
        m_view.ShowWarning("Lütfen Yönetim Programında Şube ID Bilgisini Belirtiniz.!");
        return;
    }
    // Pages 3 to 7 look their range up under their own kind code, the key notices write.
    setRangeFromKeys(TransferKind(Page).code);
}

void TMerkezTransfer::List()
{
    if (!m_kindKnown)
        return;
    THeadOfficeListing(m_branch, m_merkez, m_lists, m_view).List(m_page, m_ilkTarih, m_sonTarih);
}

void TMerkezTransfer::Import()
{
    if (!m_kindKnown)
        return;
    if (!m_otomatik && !m_view.Confirm("Aktarım İşlemine Başlamak İstiyor musunuz?"))
        return;
    if (m_logId > 0 && !writeStatus(1))
        return;
    if (m_merkezId == 0 && !logBranchRequest())
        return;
    m_view.SetControlsEnabled(false);
    const TImportOutcome outcome = TImportRun(m_branch, m_merkez, m_lists, m_view)
                                       .Run(m_page, {m_ilkTarih, m_sonTarih, m_stokAktifSube, m_otomatik});
    m_view.SetControlsEnabled(true);
    if (outcome != TImportOutcome::Committed && outcome != TImportOutcome::Empty)
        return;
    m_served = true;
    // The announced range is done with only once it was taken in: after a failure the next
    // transfer of the kind lists it again.
    if (ReadDBSetting("MERKEZTRANSFERTARIH") == "1") {
        const QString code = QString::number(TransferKind(m_page).code);
        WriteIniValue("MESAJ", code + "_ILKTARIH", QString());
        WriteIniValue("MESAJ", code + "_SONTARIH", QString());
    }
}

bool TMerkezTransfer::writeStatus(int Durum)
{
    try {
        db::TDbCall(m_merkez, "SP_POS_SUBE_GONDERIM_LOG_DURUM_UPDATE;1")
            .setCommandTimeout(TransferCommandTimeout)
            .set("@ID", m_logId)
            .set("@DURUM", Durum)
            .execute();
        m_logId = 0;
        return true;
    } catch (const std::exception& e) {
        m_view.ShowError("MERKEZ POS ŞUBE GÖNDERİM LOG GÜNCELLENİRKEN HATA : " + ErrorText(e));
        return false;
    }
}

// A transfer the branch started itself is logged at the head office under the branch's name.
bool TMerkezTransfer::logBranchRequest()
{
    try {
        const QString subeText = ReadIniValue("SETTINGS", "SUBEID").trimmed();
        bool isNumber = false;
        const int subeId = subeText.toInt(&isNumber);
        if (!isNumber)
            throw std::runtime_error(QStringLiteral("Şube ID \"%1\" bir sayı değil.").arg(subeText).toStdString());
        db::TQuery query(m_merkez);
        query.setCommandTimeout(TransferCommandTimeout);
        query.setSQL("SELECT SUBEADI FROM TBL_SUBE_MAIN WITH (NOLOCK) WHERE ID = @ID");
        query.addParam("@ID", subeId);
        query.open();
        const QString subeAdi = query.isEmpty() ? QString() : query.fieldByName("SUBEADI").asString();
        db::TDbCall(m_merkez, "SP_POS_SUBE_GONDERIM_LOG_INSERT;1")
            .setCommandTimeout(TransferCommandTimeout)
            .set("@ILKTARIH", m_ilkTarih)
            .set("@SONTARIH", m_sonTarih)
            .set("@DOSYATURU", QString::fromUtf8(TransferKind(m_page).dosyaTuru))
            .set("@SUBEADI", subeAdi + " ADLI ŞUBE TALEP ETTİ")
            .set("@CREATEUSERNAME", subeAdi)
            .set("@DURUM", 3)
            .execute();
        return true;
    } catch (const std::exception& e) {
        m_view.ShowWarning("Şube Gönderim Logu Merkeze Yazılamadı. Hata : " + ErrorText(e));
        return false;
    }
}

void TMerkezTransfer::RunAutomatic()
{
    List();
    Import();
    answerNotice(false);
    if (m_logId > 0) {
        try {
            db::TDbCall(m_merkez, "SP_POS_SUBE_GONDERIM_LOG_DURUM_UPDATE;1")
                .setCommandTimeout(TransferCommandTimeout)
                .set("@ID", m_logId)
                .set("@DURUM", 2)
                .execute();
        } catch (const std::exception&) {
        }
        m_logId = 0;
    }
}

void TMerkezTransfer::AnswerOnClose()
{
    answerNotice(true);
    if (m_logId <= 0)
        return;
    try {
        db::TDbCall(m_merkez, "SP_POS_SUBE_GONDERIM_LOG_DURUM_UPDATE;1")
            .setCommandTimeout(TransferCommandTimeout)
            .set("@ID", m_logId)
            .set("@DURUM", 2)
            .execute();
    } catch (const std::exception&) {
        ReconnectHeadOffice(m_merkez);
    }
    m_logId = 0;
}

// The notice is removed from the branch; the head office's message is deleted when the transfer
// is done with (an import committed, or found nothing to do) and otherwise answered with the
// failure, or with the user's not having updated.
void TMerkezTransfer::answerNotice(bool Reconnect)
{
    if (m_mesajId <= 0)
        return;
    try {
        db::TDbCall(m_branch, "SP_POS_MESAJ_DELETE;1")
            .setCommandTimeout(TransferCommandTimeout)
            .set("@ID", m_mesajId)
            .execute();
    } catch (const std::exception&) {
    }
    try {
        if (!SonHata().isEmpty())
            db::TDbCall(m_merkez, "SP_POS_MESAJ_UPDATE;1")
                .setCommandTimeout(TransferCommandTimeout)
                .set("@ID", m_merkezId)
                .set("@HATA", SonHata())
                .execute();
        else if (m_served)
            db::TDbCall(m_merkez, "SP_POS_MESAJ_DELETE;1")
                .setCommandTimeout(TransferCommandTimeout)
                .set("@ID", m_merkezId)
                .execute();
        else
            db::TDbCall(m_merkez, "SP_POS_MESAJ_UPDATE;1")
                .setCommandTimeout(TransferCommandTimeout)
                .set("@ID", m_merkezId)
                .set("@HATA", QStringLiteral("Kullanıcı Güncelleme Yapmadı.!"))
                .execute();
    } catch (const std::exception&) {
        if (Reconnect)
            ReconnectHeadOffice(m_merkez);
    }
}

}  // namespace headoffice
