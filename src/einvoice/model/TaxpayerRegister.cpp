#include "einvoice/model/TaxpayerRegister.h"

#include "einvoice/model/EFaturaUserService.h"
#include "einvoice/model/TaxpayerRegisterFile.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/net/JsonPairs.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QFile>
#include <QSet>

#include <filesystem>

namespace {

// The users saved before a failing one stay, as they would row by row.
void KeepSavedSoFar(db::TTransaction& Transaction)
{
    try {
        Transaction.commit();
    } catch (const std::exception&) {
        // Rolled back: they come again with the next run, which asks from the same day.
    }
}

const QString Baslik = QStringLiteral("  EFATURA  LİSTESİ  ");
const QString GuncelTarihKey = QStringLiteral("EFATURAGUNCELTARIH");
constexpr int ProgressStep = 1000;
constexpr int GuncellendiMessageMs = 2000;

// Bounds of one refresh. The whole register is some forty pages; a list of changes that runs
// past a hundred, or past ten minutes of a till whose buttons are off, is no list of changes.
constexpr int EnFazlaSayfa = 100;
constexpr qint64 EnUzunAlimSaniye = 10 * 60;
const QString Alinamadi = QStringLiteral("Efatura Müşterilerinin Alımı Sırasında Hata : ");
const QString SayfaSiniri
    = QStringLiteral("Liste %1 sayfada bitmedi, alım durduruldu. Ertesi alım aynı günden başlar.").arg(EnFazlaSayfa);
const QString SureSiniri
    = QStringLiteral("Liste %1 dakikada alınamadı, alım durduruldu. Ertesi alım aynı günden başlar.")
          .arg(EnUzunAlimSaniye / 60);

// The shipped file's own day: the service is asked for the changes since then.
const QDate ShippedFileDate(2024, 7, 2);
const QDate NeverUpdated(2000, 1, 1);

// The short date as any till writes it: a Windows till leaves out a day's leading zero ("5.03.2025").
QDate LastUpdate()
{
    QDateTime date;
    if (!ParseDateTimeTr(ReadIniValue("EARCHIVE", GuncelTarihKey).replace(u'/', u'.'), date))
        return NeverUpdated;
    return date.date();
}

void SetLastUpdate(QDate Date) { WriteIniValue("EARCHIVE", GuncelTarihKey, FormatDateTr(Date)); }

// Switches a screen part off for the scope and on again however the scope ends.
class Switched {
public:
    using Setter = void (IEInvoiceScreen::*)(bool);
    Switched(IEInvoiceScreen& Screen, Setter Set)
        : m_screen(Screen)
        , m_set(Set)
    {
        (m_screen.*m_set)(false);
    }
    ~Switched() { (m_screen.*m_set)(true); }
    Switched(const Switched&) = delete;
    Switched& operator=(const Switched&) = delete;

private:
    IEInvoiceScreen& m_screen;
    Setter m_set;
};

// The progress number shown at a user of a page: where the next thousand ends.
QString Progress(int PageNumber, int Index, int Size)
{
    const int before = (PageNumber - 1) * EFaturaUserPageSize;
    const int shown = Index == 0 ? before + std::min(Size, ProgressStep) : before + Index + ProgressStep;
    return PadRightSpace(QString::number(shown), 8) + QStringLiteral("KAYDEDİLİYOR");
}

// The mailboxes a page names, each as its tax number and alias.
QSet<QString> UserKeys(const QJsonArray& Users)
{
    QSet<QString> keys;
    for (const QJsonValue& value : Users) {
        const std::optional<EFaturaUser> user = EFaturaUserOf(value);
        keys.insert(user ? user->Identifier + u'\t' + user->Alias : QString());
    }
    return keys;
}

void Insert(db::TDbCall& Call, const EFaturaUser& User)
{
    Call.reset();
    Call.set("@ALIAS", User.Alias)
        .set("@CREATEDATE", Now())
        .set("@IDENTIFIER", User.Identifier)
        .set("@TITLE", User.Title)
        .set("@TYPE", User.Type)
        .execute();
}

}  // namespace

TaxpayerRegister::TaxpayerRegister(db::TDbConnection& Connection, IEInvoiceScreen& Screen)
    : m_connection(Connection)
    , m_screen(Screen)
{
}

void TaxpayerRegister::ImportShippedFile()
{
    const QString file = AppFile(QStringLiteral("EFATURACARILERI.txt"));
    if (!QFile::exists(file))
        return;
    m_screen.ShowMyMessage(Baslik, QStringLiteral(" DOSYADAN  ALINIYOR "));
    m_screen.ServeEvents();
    ImportRegisterFile(m_connection, file);
    // Replaces an earlier imported copy, so the file is not imported again before every table plan.
    std::filesystem::rename(file.toStdString(), AppFile(QStringLiteral("EFATURACARILERI2.txt")).toStdString());
    SetLastUpdate(ShippedFileDate);
}

bool TaxpayerRegister::SavePage(const QJsonArray& Users, int PageNumber)
{
    db::TTransaction transaction(m_connection);
    db::TDbCall call(m_connection, EFaturaStatusInsert);
    for (int i = 0; i < Users.size(); ++i) {
        if (i % ProgressStep == 0)
            m_screen.ShowMyMessage(Baslik, Progress(PageNumber, i, int(Users.size())));
        const std::optional<EFaturaUser> user = EFaturaUserOf(Users[i]);
        try {
            if (!user)
                throw std::runtime_error("eksik ya da geçersiz alan");
            Insert(call, *user);
        } catch (const std::exception& error) {
            KeepSavedSoFar(transaction);
            const auto alias = FindJsonPair(Users[i].toObject(), QStringLiteral("alias"));
            m_screen.ShowErrorAlert(QStringLiteral("EFatura Listesinin Kaydı Sırasında Hata : ")
                                        + (alias ? JsonText(*alias) : QString()),
                                    &error);
            return false;
        }
    }
    transaction.commit();
    return true;
}

bool TaxpayerRegister::FetchChanges(EFaturaUserService& Service, QDate Since)
{
    QString error;
    if (!Service.Login(error)) {
        m_screen.ShowErrorAlert(
            QStringLiteral("Hata : Token Alınamadı. İnternet Bağlantınızı Kontrol Ediniz. ") + error, nullptr);
        return false;
    }
    const QDateTime started = Now();
    QSet<QString> previous;
    bool ok = true;
    for (int page = 1;; ++page) {
        if (page > EnFazlaSayfa || started.secsTo(Now()) >= EnUzunAlimSaniye) {
            m_screen.ShowErrorAlert(Alinamadi + (page > EnFazlaSayfa ? SayfaSiniri : SureSiniri), nullptr);
            return false;
        }
        m_screen.ShowMyMessage(
            Baslik, QStringLiteral("    ALINIYOR ") + PadLeftSpace(QString::number(page), 3) + QStringLiteral("    "));
        const std::optional<QJsonArray> users = Service.Page(Since, page, error);
        if (!users) {
            m_screen.ShowErrorAlert(Alinamadi + error, nullptr);
            return false;
        }
        QSet<QString> keys = UserKeys(*users);
        // The list's end, or a page that brings nothing the one before did not (a service that does
        // not turn its pages): either way the rest brings nothing.
        if (users->isEmpty() || previous.contains(keys))
            return ok;
        ok = SavePage(*users, page) && ok;
        previous = std::move(keys);
    }
}

void TaxpayerRegister::ShowFailure(QDate Since)
{
    const QString days = QString::number(Since.daysTo(Now().date())).left(3);
    m_screen.ShowMyMessage(Baslik, PadRightSpace(days, 3) + QStringLiteral(" GÜNDÜR ALINMIYOR"));
    m_screen.ServeEvents();
}

void TaxpayerRegister::EFaturaListesiGuncelle()
{
    if (ReadIniValue("EARCHIVE", "VKN").trimmed().isEmpty())
        return;
    const Switched dataTimer(m_screen, &IEInvoiceScreen::SetDataTimerEnabled);
    ImportShippedFile();
    const QDate since = LastUpdate();
    if (since == Now().date())
        return;
    bool ok = false;
    {
        const Switched buttons(m_screen, &IEInvoiceScreen::SetButtonsEnabled);
        m_screen.ShowMyMessage(Baslik, QStringLiteral("  GİB.TEN ALINIYOR  "));
        m_screen.ServeEvents();
        EFaturaUserService service(ReadIniValue("EARCHIVE", "EFATURASERVISADRESI"));
        ok = FetchChanges(service, since);
    }
    if (!ok) {
        ShowFailure(since);
        return;
    }
    SetLastUpdate(Now().date());
    m_screen.ShowMyMessage(Baslik, QStringLiteral("GİB.TEN  GÜNCELLENDİ"));
    TimeService::Delay(GuncellendiMessageMs);
    m_screen.ShowMyMessage(QStringLiteral("*** SATIŞ İŞLEMİ ***"), QString());
}

bool TaxpayerRegister::EFaturaMukellefKontrol(const QString& VergiNo)
{
    if (VergiNo.size() < 10)
        return false;
    EFaturaUserService service(ReadIniValue("EARCHIVE", "EFATURASERVISADRESI"));
    QString error;
    if (!service.Login(error))
        return false;
    const std::optional<QJsonArray> users = service.User(VergiNo, error);
    if (!users)
        return false;
    try {
        db::TTransaction transaction(m_connection);
        db::TQuery remove(m_connection);
        remove.setSQL(QStringLiteral("DELETE FROM TBL_CARI_EFATURA_STATUS WHERE IDENTIFIER = @IDENTIFIER"));
        remove.addParam(QStringLiteral("@IDENTIFIER"), VergiNo);
        remove.execSQL();
        db::TDbCall call(m_connection, EFaturaStatusInsert);
        for (const QJsonValue& value : *users) {
            // A mailbox of another taxpayer is no answer to this look-up (a service that ignored
            // the identifier): stored, it would stand as the taxpayer's own or another's twice.
            const std::optional<EFaturaUser> user = EFaturaUserOf(value);
            if (!user || user->Identifier.trimmed() != VergiNo.trimmed())
                return false;
            Insert(call, *user);
        }
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        // The taxpayer keeps the mailboxes it had; the next look-up tries again.
        return false;
    }
}
