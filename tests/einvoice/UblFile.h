#pragma once
// A written e-document read back with libxml2: values by XPath (prefixes inv, cac, cbc, ext,
// xsi; an expression that gives no node set gives its text)
// and the check against the UBL-TR schemas in tests/fixtures/xsdrt.

#include "sales/model/edocs/EDocumentSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct _xmlDoc;

class UblFile {
public:
    explicit UblFile(const QString& Path);
    ~UblFile();
    UblFile(const UblFile&) = delete;
    UblFile& operator=(const UblFile&) = delete;

    bool IsValidXml() const { return m_doc != nullptr; }
    // The text of every node the expression selects, in document order.
    QStringList Values(const QString& XPath) const;
    // The single value the expression selects; "<none>" or "<n values>" otherwise.
    QString Value(const QString& XPath) const;

    // Validates a copy of the document against UBL-Invoice-2.1.xsd. Before that it adds what
    // the schema requires and the integrator leaves to its own software: one placeholder
    // element (namespace of its own) as the extension content, the extension block around it
    // where the document has none, and the seller's signature block where the document has
    // none (integrators 0, 1 and 4). Empty when valid, else the schema's complaints.
    QString SchemaErrors(const EDocumentSettings& Seller) const;

private:
    _xmlDoc* m_doc;
};

// A document's text without its issue time, which a document written again differs in.
QByteArray WithoutIssueTime(const QByteArray& Xml);
