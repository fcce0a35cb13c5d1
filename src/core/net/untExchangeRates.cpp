#include "core/net/untExchangeRates.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/net/XmlAnswer.h"
#include "core/net/untHttpClients.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QHash>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct KurSatiri {
    int dovizId = 0;
    Currency dovizAlis;
    Currency dovizSatis;
    Currency efektifAlis;
    Currency efektifSatis;
};

class BadBulletin : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QHash<QString, int> knownCurrencies()
{
    db::TDbCall call(dmdPrj->connDB, "SP_DOVIZ_MAIN_LIST;1");
    db::TStoredProc& sp = call.open();
    QHash<QString, int> codes;
    for (; !sp.eof(); sp.next())
        codes.insert(sp.fieldByName("DOVIZKODU").asString(), sp.fieldByName("ID").asInteger());
    return codes;
}

// The bank writes rates with a decimal point; an empty element is a rate of 0. A rate below 0 is
// no rate: the till would count a payment in that currency as money paid out.
Currency rate(const XmlElement& element)
{
    const QString text = element.Text.trimmed();
    Currency value;
    if (text.isEmpty())
        return value;
    if (!Currency::tryParse(text, value) || text.contains(u','))
        throw BadBulletin("rate is not a number: " + element.Name.toStdString());
    if (value < Currency())
        throw BadBulletin("rate is below 0: " + element.Name.toStdString());
    return value;
}

// The bulletin day: the root's "Tarih" (dd.mm.yyyy), or the server's day when it is empty.
QDate bulletinDate(const XmlElement& root)
{
    const QString text = root.Attribute(QStringLiteral("Tarih")).trimmed();
    if (text.isEmpty())
        return GetServerDate().date();
    QDateTime parsed;
    if (!ParseDateTimeTr(text, parsed))
        throw BadBulletin("bulletin date is not a date");
    return parsed.date();
}

// A currency node with its code and all four rates, or none when it lacks one of them or names a
// currency the till does not know.
std::optional<KurSatiri> readCurrency(const XmlElement& node, const QHash<QString, int>& codes)
{
    const QString code
        = node.Attribute(QStringLiteral("Kod"), node.Attribute(QStringLiteral("CurrencyCode"))).trimmed();
    const auto known = codes.constFind(code);
    if (code.isEmpty() || known == codes.cend())
        return std::nullopt;
    const XmlElement* forexBuying = node.Child(QStringLiteral("ForexBuying"));
    const XmlElement* forexSelling = node.Child(QStringLiteral("ForexSelling"));
    const XmlElement* banknoteBuying = node.Child(QStringLiteral("BanknoteBuying"));
    const XmlElement* banknoteSelling = node.Child(QStringLiteral("BanknoteSelling"));
    if (!forexBuying || !forexSelling || !banknoteBuying || !banknoteSelling)
        return std::nullopt;
    return KurSatiri {*known, rate(*forexBuying), rate(*forexSelling), rate(*banknoteBuying), rate(*banknoteSelling)};
}

std::vector<KurSatiri> readBulletin(const XmlElement& root, const QHash<QString, int>& codes)
{
    std::vector<KurSatiri> rows;
    for (const XmlElement& node : root.Children) {
        if (node.Name != QLatin1String("Currency"))
            continue;
        if (const auto row = readCurrency(node, codes))
            rows.push_back(*row);
    }
    return rows;
}

// The day goes as a typed date-time (its midnight), never as text: a server login with a
// day-month date order would read "2025-03-14" as the 3rd of a 14th month.
void storeRates(const QDate& day, const std::vector<KurSatiri>& rows)
{
    db::TDbCall call(dmdPrj->connDB, "SP_DOVIZ_KUR_INSERT;1");
    for (const KurSatiri& row : rows) {
        call.set("@TARIH", QDateTime(day, QTime(0, 0)))
            .set("@DOVIZID", row.dovizId)
            .set("@DOVIZALIS", row.dovizAlis)
            .set("@DOVIZSATIS", row.dovizSatis)
            .set("@EFEKTIFALIS", row.efektifAlis)
            .set("@EFEKTIFSATIS", row.efektifSatis)
            .execute();
    }
}

// The bulletin is some twenty kilobytes: a bank that sends nothing for this long is not answering,
// and the settings load, the till's start among them, waits for the download.
constexpr int BulletinIdleTimeoutMs = 10000;

QString feedUrl()
{
    const QString configured = ReadIniValue("SETTINGS", "DOVIZKURADRESI").trimmed();
    return configured.isEmpty() ? QString::fromLatin1(DefaultExchangeRateUrl) : configured;
}

}  // namespace

bool UpdateExchangeRates()
{
    try {
        const QHash<QString, int> codes = knownCurrencies();
        QByteArray bytes;
        QString error;
        if (!HttpsDownload(feedUrl(), RateBulletinMaxBytes, bytes, error, BulletinIdleTimeoutMs)) {
            WriteLog(QStringLiteral("Döviz kurları alınamadı: ") + error);
            return false;
        }
        const QString text = QString::fromUtf8(bytes);
        if (text.isEmpty())
            return false;
        const std::optional<XmlElement> root = ReadXmlAnswerByWrittenNames(text);
        if (!root || root->Name != QLatin1String("Tarih_Date"))
            return false;
        const QDate day = bulletinDate(*root);
        const std::vector<KurSatiri> rows = readBulletin(*root, codes);
        db::TTransaction transaction(dmdPrj->connDB);
        storeRates(day, rows);
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Döviz kurları güncellenemedi: ") + QString::fromUtf8(e.what()));
        return false;
    }
}
