// The e-document text writer on any text a name or a note may bring (lone surrogates, control
// characters, U+FFFE, markup): it always writes a well-formed document, never stops, and every
// text reads back as written, with U+FFFD for what XML cannot hold and line ends as XML reads
// them; the elements after it keep their names.

#include "FuzzCheck.h"

#include "einvoice/xml/InvoiceXmlWriter.h"
#include "einvoice/xml/UBLInvoice21.h"
#include "platform/ValidText.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The input as UTF-16 code units (lone surrogates included), cut into a note and an attribute
// value at the first 0.
struct Texts {
    QString note;
    QString value;
};

Texts textsOf(const uint8_t* data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const qsizetype cut = text.indexOf(QChar(0));
    return cut < 0 ? Texts {text, QString()} : Texts {text.left(cut), text.mid(cut + 1)};
}

// What a reader gives back of text written as content: XML reads CR LF and a lone CR as LF.
QString asRead(const QString& text)
{
    QString read = text;
    read.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    read.replace(u'\r', u'\n');
    return read;
}

struct ReadBack {
    QStringList notes;
    QString value;
    QString copyIndicator;
};

ReadBack readBack(const QByteArray& bytes)
{
    ReadBack read;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.qualifiedName() == QLatin1String("cbc:Note")) {
            read.value = xml.attributes().value(QStringLiteral("languageID")).toString();
            read.notes << xml.readElementText();
        } else if (xml.qualifiedName() == QLatin1String("cbc:CopyIndicator")) {
            read.copyIndicator = xml.readElementText();
        }
    }
    check(!xml.hasError());
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Texts texts = textsOf(data, size);
    ubl::UblDocument document;
    ubl::UblNode& invoice = ubl::GetInvoice(document);
    document.DeclareNamespace(QStringLiteral("cbc"),
                              QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"));
    invoice.Set(QStringLiteral("UBLVersionID"), QStringLiteral("2.1"));
    invoice.List(QStringLiteral("Note")).Add(texts.note).SetAttribute(QStringLiteral("languageID"), texts.value);
    invoice.Set(QStringLiteral("CopyIndicator"), QStringLiteral("false"));

    const InvoiceXml xml = InvoiceXmlBytes(document);
    check(xml.Error.isEmpty() && !xml.Bytes.isEmpty());
    const ReadBack read = readBack(xml.Bytes);
    check(read.notes == QStringList {asRead(ValidXmlText(texts.note, "a fuzz input"))});
    check(read.value == ValidXmlText(texts.value, "a fuzz input"));
    check(read.copyIndicator == QLatin1String("false"));
    return 0;
}
