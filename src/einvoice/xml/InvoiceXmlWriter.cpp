#include "einvoice/xml/InvoiceXmlWriter.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace {

const QString UblExtensions = QStringLiteral("ext:UBLExtensions");

void WriteExtensionBlock(QXmlStreamWriter& Xml, ubl::ExtensionBlock Block)
{
    Xml.writeStartElement(UblExtensions);
    Xml.writeStartElement(QStringLiteral("ext:UBLExtension"));
    Xml.writeStartElement(QStringLiteral("ext:ExtensionContent"));
    if (Block == ubl::ExtensionBlock::Wildcard)
        Xml.writeEmptyElement(QStringLiteral("auto-generated-wildcard"));
    else
        Xml.writeCharacters(QStringLiteral("\r\n "));
    Xml.writeEndElement();
    Xml.writeEndElement();
    Xml.writeEndElement();
    if (Block == ubl::ExtensionBlock::Wildcard)
        Xml.writeCharacters(QStringLiteral("\r\n"));
}

void WriteNode(QXmlStreamWriter& Xml, const ubl::UblNode& Node, ubl::ExtensionBlock Block)
{
    if (Node.Name() == UblExtensions) {
        if (Block != ubl::ExtensionBlock::None)
            WriteExtensionBlock(Xml, Block);
        return;
    }
    Xml.writeStartElement(Node.Name());
    for (const auto& [name, value] : Node.Attributes())
        Xml.writeAttribute(name, value);
    if (Node.Type()) {
        for (const auto& child : Node.Children())
            WriteNode(Xml, *child, Block);
    } else {
        Xml.writeCharacters(Node.Text());
    }
    Xml.writeEndElement();
}

}  // namespace

bool WriteInvoiceXml(const ubl::UblDocument& Document, QIODevice& Device)
{
    QXmlStreamWriter xml(&Device);
    xml.writeStartDocument(QStringLiteral("1.0"));
    const ubl::UblNode& root = Document.Invoice();
    xml.writeStartElement(root.Name());
    xml.writeDefaultNamespace(QString::fromLatin1(ubl::InvoiceNamespace));
    for (const auto& [prefix, uri] : Document.Namespaces())
        xml.writeNamespace(uri, prefix);
    for (const auto& [name, value] : root.Attributes())
        xml.writeAttribute(name, value);
    for (const auto& child : root.Children())
        WriteNode(xml, *child, Document.Extension());
    xml.writeEndDocument();
    return !xml.hasError();
}

QByteArray InvoiceXmlBytes(const ubl::UblDocument& Document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteInvoiceXml(Document, buffer);
    return bytes;
}
