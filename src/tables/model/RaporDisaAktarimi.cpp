/*
 * Turns a report table into bytes, either CSV in Windows-1254 or a SpreadsheetML workbook in
 * UTF-8, and writes them to disk. CsvMetni and ExcelMetni only build bytes; DosyayaYaz does the
 * writing. DosyayaYaz goes through QSaveFile, so a failed write leaves any earlier file as it was.
 */
#include "tables/model/RaporDisaAktarimi.h"

#include "platform/TurkishLocale.h"
#include "platform/ValidText.h"

#include <QSaveFile>

namespace {

QByteArray Windows1254(const QString& Text)
{
    // When the whole text encodes, it is used as is. Otherwise each character is tried alone, and
    // those outside the code page become '?' before the text is encoded again.
    if (const std::optional<QByteArray> bytes = EncodeWindows1254(Text))
        return *bytes;
    QString yerine;
    for (const QChar c : Text)
        yerine += EncodeWindows1254(QString(c)) ? c : u'?';
    // Empty only if even the replaced text cannot be encoded.
    return EncodeWindows1254(yerine).value_or(QByteArray());
}

// A cell's text as the workbook's XML can hold it: a control character or half an emoji, which
// would leave the whole file unreadable, becomes U+FFFD.
QString Xml(const QString& Text) { return ValidXmlText(Text, "Excel export").toHtmlEscaped(); }

QString ExcelSatiri(const QStringList& Degerler)
{
    QString satir = QStringLiteral("   <Row>\n");
    for (const QString& deger : Degerler)
        satir += QStringLiteral("    <Cell><Data ss:Type=\"String\">%1</Data></Cell>\n").arg(Xml(deger));
    return satir + QStringLiteral("   </Row>\n");
}

}  // namespace

QString CsvDosyaAdi(const QString& SecilenAd) { return SecilenAd + QStringLiteral(".csv"); }

QByteArray CsvMetni(const TRaporTablosu& Tablo)
{
    QByteArray metin = Windows1254(Tablo.Basliklar.join(u';')) + "\r\n";
    for (const QStringList& satir : Tablo.Satirlar)
        metin += Windows1254(satir.join(u';')) + "\r\n";
    return metin;
}

QByteArray ExcelMetni(const TRaporTablosu& Tablo, const QString& SayfaAdi)
{
    QString xml
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
                         "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                         " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n");
    // The name is cut to 31 characters, Excel's limit for a sheet name.
    xml += QStringLiteral(" <Worksheet ss:Name=\"%1\">\n  <Table>\n").arg(Xml(SayfaAdi.left(31)));
    xml += ExcelSatiri(Tablo.Basliklar);
    for (const QStringList& satir : Tablo.Satirlar)
        xml += ExcelSatiri(satir);
    xml += QStringLiteral("  </Table>\n </Worksheet>\n</Workbook>\n");
    return xml.toUtf8();
}

QString DosyayaYaz(const QString& DosyaAdi, const QByteArray& Icerik)
{
    QSaveFile dosya(DosyaAdi);
    // A short write also counts as a failure. commit() replaces the target only after every byte
    // is written; otherwise the temporary file is discarded.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(Icerik) != Icerik.size() || !dosya.commit())
        return DosyaAdi + QStringLiteral(" yazılamadı: ") + dosya.errorString();
    return QString();
}
