/*
 * Reads and writes a form's grid layout as one JSON object whose keys match the TRaporDuzeni
 * fields, and builds the printout's title. Reading is lenient: a missing key or a value of the
 * wrong type leaves an empty, 0 or false field. Only an unreadable file or a document that is not
 * an object gives none. Saving writes the whole document through DosyayaYaz after making the
 * folder.
 */
#include "tables/model/RaporDuzeni.h"

#include "tables/model/RaporDisaAktarimi.h"

#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// One overload for each of the two maps in the layout; QJsonObject keeps keys sorted, so the
// hash's order does not matter.
QJsonObject Nesne(const QHash<QString, int>& Degerler)
{
    QJsonObject nesne;
    for (auto it = Degerler.begin(); it != Degerler.end(); ++it)
        nesne.insert(it.key(), it.value());
    return nesne;
}

QJsonObject Nesne(const QHash<QString, QString>& Degerler)
{
    QJsonObject nesne;
    for (auto it = Degerler.begin(); it != Degerler.end(); ++it)
        nesne.insert(it.key(), it.value());
    return nesne;
}

QStringList Liste(const QJsonValue& Deger)
{
    QStringList liste;
    // An element that is not a string becomes an empty string; anything that is not an array gives
    // an empty list.
    for (const QJsonValue& v : Deger.toArray())
        liste << v.toString();
    return liste;
}

}  // namespace

QString RaporDuzeniDosyasi(const QString& FormAdi)
{
    return AppFile(QStringLiteral("Layouts/") + FormAdi + QStringLiteral(".json"));
}

std::optional<TRaporDuzeni> ReadRaporDuzeni(const QString& FormAdi)
{
    QFile dosya(RaporDuzeniDosyasi(FormAdi));
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Malformed JSON yields a null document, which is not an object, so none is returned.
    const QJsonDocument belge = QJsonDocument::fromJson(dosya.readAll());
    if (!belge.isObject())
        return std::nullopt;
    const QJsonObject kok = belge.object();
    TRaporDuzeni duzen;
    duzen.Sira = Liste(kok.value("Sira"));
    const QJsonObject genislik = kok.value("Genislik").toObject();
    for (auto it = genislik.begin(); it != genislik.end(); ++it)
        duzen.Genislik.insert(it.key(), it.value().toInt());
    duzen.Gizli = Liste(kok.value("Gizli"));
    duzen.Gruplama = kok.value("Gruplama").toString();
    duzen.Siralama = kok.value("Siralama").toString();
    duzen.Azalan = kok.value("Azalan").toBool();
    const QJsonObject filtre = kok.value("Filtre").toObject();
    for (auto it = filtre.begin(); it != filtre.end(); ++it)
        duzen.Filtre.insert(it.key(), it.value().toString());
    duzen.Toplamlar = Liste(kok.value("Toplamlar"));
    return duzen;
}

QString SaveRaporDuzeni(const QString& FormAdi, const TRaporDuzeni& Duzen)
{
    QJsonObject kok;
    kok.insert("Sira", QJsonArray::fromStringList(Duzen.Sira));
    kok.insert("Genislik", Nesne(Duzen.Genislik));
    kok.insert("Gizli", QJsonArray::fromStringList(Duzen.Gizli));
    kok.insert("Gruplama", Duzen.Gruplama);
    kok.insert("Siralama", Duzen.Siralama);
    kok.insert("Azalan", Duzen.Azalan);
    kok.insert("Filtre", Nesne(Duzen.Filtre));
    kok.insert("Toplamlar", QJsonArray::fromStringList(Duzen.Toplamlar));
    const QString dosya = RaporDuzeniDosyasi(FormAdi);
    // The result of mkpath is not checked; if the folder cannot be made, DosyayaYaz reports the
    // failed write.
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    return DosyayaYaz(dosya, QJsonDocument(kok).toJson());
}

QString BaskiBasligi(const QString& Baslik, const QString& ReportHeader)
{
    // "Rapor" and "Ozet" give "RAPOR", an empty line, then "OZET".
    return TurkishToAscii(Baslik).toUpper() + QStringLiteral("\n\n") + TurkishToAscii(ReportHeader).toUpper();
}
