#pragma once
// Writes an invoice tree as UTF-8 XML with its declaration: "Invoice" with the invoice
// namespace as default and the document's declarations in their order, aggregates as "cac:",
// text elements as "cbc:", and the integrator's extension block in place of
// "ext:UBLExtensions". Texts are escaped by the stream writer, so a name such as
// "<Person> & Co" stays a name.

#include "einvoice/xml/UBLInvoice21.h"

#include <QByteArray>

class QIODevice;

// False when the device refused a byte; what reached it before stays there.
bool WriteInvoiceXml(const ubl::UblDocument& Document, QIODevice& Device);
// The document's bytes, as WriteInvoiceXml gives them.
QByteArray InvoiceXmlBytes(const ubl::UblDocument& Document);
