#include "einvoice/xml/InvoiceXmlWriter.h"

#include "platform/ValidText.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace {

const QString UblExtensions = QStringLiteral("ext:UBLExtensions");

// Texts come from names and notes typed, pasted or imported: what XML cannot hold would stop
// the writer.
QString XmlText(const QString& Text) { return ValidXmlText(Text, "an e-document"); }

void WriteAttributes(QXmlStreamWriter& Xml, const std::vector<ubl::UblNode::Attribute>& Attributes)
{
    for (const auto& [name, value] : Attributes)
        Xml.writeAttribute(name, XmlText(value));
}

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
    WriteAttributes(Xml, Node.Attributes());
    if (Node.Type()) {
        for (const auto& child : Node.Children())
            WriteNode(Xml, *child, Block);
    } else {
        Xml.writeCharacters(XmlText(Node.Text()));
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
    WriteAttributes(xml, root.Attributes());
    for (const auto& child : root.Children())
        WriteNode(xml, *child, Document.Extension());
    xml.writeEndDocument();
    return !xml.hasError();
}

InvoiceXml InvoiceXmlBytes(const ubl::UblDocument& Document)
{
    InvoiceXml xml;
    QBuffer buffer(&xml.Bytes);
    buffer.open(QIODevice::WriteOnly);
    if (WriteInvoiceXml(Document, buffer))
        return xml;
    // The stream writer gives no text of its own: with a buffer that takes every byte, only a
    // name it cannot encode stops it, and what it wrote after that is no longer XML.
    xml.Bytes.clear();
    xml.Error = QStringLiteral("E-belge XML olarak yazılamadı: XML yazıcısı bir adı ya da metni kodlayamadı.");
    return xml;
}
