/*
 * Checks, builds, sends and stores a Derinova firm registration. DerinovaRed gives the first
 * reason the form cannot be sent. DerinovaJson writes the request body by hand in a fixed field
 * order. DerinovaAdresi picks the service address from the settings file. DerinovaKaydet posts
 * that body and decides from the status and body whether the answer is a firm id or a message.
 * SaveDerinovaAyarlari then writes the id and the entered values back under [DERINOVA] in a single
 * write.
 */
#include "tables/model/DerinovaKaydi.h"

#include "core/data/untIniSettings.h"
#include "core/net/untHttpClients.h"
#include "platform/AppDir.h"
#include "platform/Currency.h"
#include "platform/IniFile.h"

#include <QStringList>

#include <algorithm>

namespace {

QString JsonMetni(const QString& Deger)
{
    QString metin;
    for (const QChar c : Deger) {
        switch (c.unicode()) {
        case '"': metin += QStringLiteral("\\\""); break;
        case '\\': metin += QStringLiteral("\\\\"); break;
        case '\n': metin += QStringLiteral("\\n"); break;
        case '\r': metin += QStringLiteral("\\r"); break;
        case '\t': metin += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                metin += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                metin += c;
        }
    }
    return u'"' + metin + u'"';
}

QString Bayrak(bool Deger) { return Deger ? QStringLiteral("true") : QStringLiteral("false"); }

// Every dot becomes a comma before parsing, so "12.50" and "12,50" reach Currency::fromString in
// the same form. A thousands dot is turned into a comma as well.
Currency EnAzSiparis(const QString& Metin)
{
    return Currency::fromString(QString(Metin).trimmed().replace(u'.', u','));
}

// Hundredths rounded half away from zero.
qint64 Kurus(Currency Tutar)
{
    // If Scale were 10000, birim would be 100. Raw 12345 then gives (12345 + 50) / 100 = 123, raw
    // 12350 gives 124, and raw -12350 gives (-12350 - 50) / 100 = -124.
    const qint64 birim = Currency::Scale / 100;
    const qint64 raw = Tutar.raw();
    return (raw + (raw >= 0 ? birim / 2 : -birim / 2)) / birim;
}

// The settings file keeps flags as 1 or 0, while the JSON body uses true or false.
QString Bir(bool Deger) { return Deger ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// The checks run in this order and the first failing one is returned, so a missing name hides a
// missing address.
QString DerinovaRed(const TDerinovaFirma& Firma, const QString& FirmaID)
{
    if (Firma.StoreName.trimmed().isEmpty())
        return QStringLiteral("Lütfen Firma Adı / Ünvanı Bilgisini Giriniz.!");
    if (Firma.Address.trimmed().isEmpty())
        return QStringLiteral("Lütfen Adres Bilgisini Giriniz.!");
    if (!FirmaID.isEmpty())
        return QStringLiteral("Kayıtlı Bir Firmanız Varken Yeni Bir Firma Açılamaz Yada Mevcut Firmada Değişiklik "
                              "Yapılamaz.!");
    return QString();
}

QString DerinovaJson(const TDerinovaFirma& Firma)
{
    // ExternalId, Latitude and Longitude are always sent as empty strings, and the list order is
    // the order of the fields in the body.
    const QList<QPair<const char*, QString>> alanlar = {
        {"ExternalId", JsonMetni(QString())},
        {"CategoryId", JsonMetni(Firma.CategoryId)},
        {"StoreName", JsonMetni(Firma.StoreName)},
        {"UserFullName", JsonMetni(Firma.UserFullName)},
        {"TaxName", JsonMetni(Firma.TaxName)},
        {"TaxNo", JsonMetni(Firma.TaxNo)},
        {"MinOrderPrice", QString::number(Kurus(EnAzSiparis(Firma.MinOrderPrice)))},
        {"PaymentTypeCash", Bayrak(Firma.PaymentTypeCash)},
        {"PaymentTypeCreditCard", Bayrak(Firma.PaymentTypeCreditCard)},
        {"PaymentTypeOnlineCreditCard", Bayrak(Firma.PaymentTypeOnlineCreditCard)},
        {"IsDelivery", Bayrak(Firma.IsDelivery)},
        {"Iban", JsonMetni(Firma.Iban)},
        {"GsmNumber", JsonMetni(Firma.GsmNumber)},
        {"Address", JsonMetni(Firma.Address)},
        {"BuildingNo", JsonMetni(Firma.BuildingNo)},
        {"DoorNo", JsonMetni(Firma.DoorNo)},
        {"Latitude", JsonMetni(QString())},
        {"Longitude", JsonMetni(QString())},
    };
    QStringList parcalar;
    for (const auto& [ad, deger] : alanlar)
        parcalar << u'"' + QString::fromLatin1(ad) + QStringLiteral("\": ") + deger;
    // No blank is put before the closing brace.
    return QStringLiteral("{ ") + parcalar.join(QStringLiteral(", ")) + u'}';
}

QString DerinovaAdresi()
{
    QString taban;
    // TEST = "1" takes priority over any URL set.
    if (ReadIniValue("DERINOVA", "TEST").trimmed() == QLatin1String("1"))
        taban = QStringLiteral("http://127.0.0.1:2545/");
    else
        taban = ReadIniValue("DERINOVA", "URL").trimmed();
    // Used both when URL is missing and when it is set but blank.
    if (taban.isEmpty())
        taban = QStringLiteral("http://api.derinova.com:8090/");
    // Ensures exactly one slash ends the base, so the path joins cleanly whether or not URL ends
    // in "/".
    if (!taban.endsWith(u'/'))
        taban += u'/';
    return taban + QStringLiteral("api/order/InsertPartnerShip");
}

TDerinovaCevabi DerinovaKaydet(const TDerinovaFirma& Firma)
{
    // The answer body is read up to ServiceAnswerMaxBytes.
    const THttpCevap cevap = PostJsonText(DerinovaAdresi(), DerinovaJson(Firma), ServiceAnswerMaxBytes);
    // A transport error is reported before the status is looked at.
    if (!cevap.Error.isEmpty())
        return {false, QString(), QStringLiteral("Error on request: \r\n") + cevap.Error};
    // Every quote is removed, not just the outer ones, so a JSON string answer "abc" becomes abc.
    const QString metin = QString(cevap.Body).remove(u'"');
    const QString id = metin.trimmed();
    // An id is one word: an answer with a blank, a line break or another control character in it is
    // a message, and could not be kept on the settings file's one line either.
    const bool birKelime = std::none_of(id.cbegin(), id.cend(),
                                        [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    // "hata" is matched case-insensitively at the start, and a "<" rejects an HTML page. For
    // example, status 200 with body "Hata: eksik alan" is returned as a message, not as an id.
    const bool kayitli = cevap.Status == 200 && !id.isEmpty() && !id.left(4).toLower().startsWith(QLatin1String("hata"))
        && !id.contains(u'<') && birKelime;
    if (kayitli)
        return {true, id, QStringLiteral("Derinova Firma Kaydı Tamamlandı")};
    // With an empty body, only the HTTP status can be reported.
    if (metin.trimmed().isEmpty())
        return {false, QString(), QStringLiteral("Error on request: \r\nHTTP %1").arg(cevap.Status)};
    // The body, with its quotes removed but untrimmed, is shown as is.
    return {false, QString(), metin};
}

bool SaveDerinovaAyarlari(const TDerinovaFirma& Firma, const QString& FirmaID)
{
    const auto d = [](const char* Anahtar, const QString& Deger) {
        return IniEntry {QStringLiteral("DERINOVA"), QString::fromLatin1(Anahtar), Deger};
    };
    // The minimum order is stored as the normalised Currency text, not as typed, and flags are
    // stored as 1 or 0.
    return IniWriteMany(AppFile(QString::fromLatin1(ZentoriaIni)),
                        {d("FIRMAID", FirmaID), d("STORENAME", Firma.StoreName), d("USERFULLNAME", Firma.UserFullName),
                         d("TAXNAME", Firma.TaxName), d("TAXNO", Firma.TaxNo),
                         d("MINORDERPRICE", EnAzSiparis(Firma.MinOrderPrice).toString()),
                         d("PAYMENTTYPECASH", Bir(Firma.PaymentTypeCash)),
                         d("PAYMENTTYPECREDITCARD", Bir(Firma.PaymentTypeCreditCard)),
                         d("PAYMENTTYPEONLINECREDITCARD", Bir(Firma.PaymentTypeOnlineCreditCard)),
                         d("ISDELIVERY", Bir(Firma.IsDelivery)), d("IBAN", Firma.Iban), d("GSMNUMBER", Firma.GsmNumber),
                         d("ADDRESS", Firma.Address), d("BUILDINGNO", Firma.BuildingNo), d("DOORNO", Firma.DoorNo)});
}
