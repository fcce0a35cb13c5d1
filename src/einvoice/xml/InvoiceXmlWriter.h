#pragma once
// Writes an invoice tree as UTF-8 XML with its declaration: "Invoice" with the invoice
// namespace as default and the document's declarations in their order, aggregates as "cac:",
// text elements as "cbc:", and the integrator's extension block in place of
// "ext:UBLExtensions". Texts are escaped by the stream writer, so a name such as
// "<Person> & Co" stays a name. Texts and attribute values are made valid XML first (see
// ValidXmlText): a lone surrogate or a control character becomes U+FFFD.

#include "einvoice/xml/UBLInvoice21.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// False when the device refused a byte; what reached it before stays there.
bool WriteInvoiceXml(const ubl::UblDocument& Document, QIODevice& Device);
struct InvoiceXml {
    QByteArray Bytes;
    QString Error;  // why the writer stopped, for the alert; Bytes are then empty
};

// The document's bytes, as WriteInvoiceXml gives them, or the writer's error.
InvoiceXml InvoiceXmlBytes(const ubl::UblDocument& Document);
