#include "UblFile.h"

#include "einvoice/model/InvoiceHeader.h"
#include "einvoice/xml/InvoiceXmlWriter.h"

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QFile>

#include <cstdarg>
#include <cstdio>

namespace {

const char* const ExtUri = "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2";
const char* const CacUri = "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
const char* const CbcUri = "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";
const char* const PlaceholderUri = "urn:zentoria:test:placeholder";

const xmlChar* X(const char* Text) { return reinterpret_cast<const xmlChar*>(Text); }

QString Q(const xmlChar* Text) { return QString::fromUtf8(reinterpret_cast<const char*>(Text)); }

struct DocFree {
    void operator()(xmlDoc* Doc) const { xmlFreeDoc(Doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

xmlNode* ChildElement(xmlNode* Parent, const char* Uri, const char* Name)
{
    for (xmlNode* child = xmlFirstElementChild(Parent); child; child = xmlNextElementSibling(child)) {
        if (child->ns && xmlStrEqual(child->ns->href, X(Uri)) && xmlStrEqual(child->name, X(Name)))
            return child;
    }
    return nullptr;
}

void AddPlaceholder(xmlNode* Content)
{
    xmlNode* placeholder = xmlNewChild(Content, nullptr, X("Placeholder"), nullptr);
    xmlSetNs(placeholder, xmlNewNs(placeholder, X(PlaceholderUri), X("ph")));
}

void AddExtension(xmlDoc* Doc, xmlNode* Root)
{
    xmlNode* extensions = ChildElement(Root, ExtUri, "UBLExtensions");
    if (extensions) {
        xmlNode* content = ChildElement(ChildElement(extensions, ExtUri, "UBLExtension"), ExtUri, "ExtensionContent");
        if (!xmlFirstElementChild(content))
            AddPlaceholder(content);
        return;
    }
    xmlNs* ext = xmlSearchNsByHref(Doc, Root, X(ExtUri));
    extensions = xmlNewDocNode(Doc, ext, X("UBLExtensions"), nullptr);
    xmlNode* content
        = xmlNewChild(xmlNewChild(extensions, ext, X("UBLExtension"), nullptr), ext, X("ExtensionContent"), nullptr);
    AddPlaceholder(content);
    xmlAddPrevSibling(xmlFirstElementChild(Root), extensions);
}

// The seller's signature block as our writer makes it for integrators that carry one.
void AddSignature(xmlDoc* Doc, xmlNode* Root, const EDocumentSettings& Seller)
{
    if (ChildElement(Root, CacUri, "Signature"))
        return;
    ubl::UblDocument block;
    block.DeclareNamespace("cbc", CbcUri);
    block.DeclareNamespace("cac", CacUri);
    WriteSignature(block.Invoice(), Seller);
    const QByteArray bytes = InvoiceXmlBytes(block).Bytes;
    const DocPtr source(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8", 0));
    xmlNode* signature = xmlDocCopyNode(ChildElement(xmlDocGetRootElement(source.get()), CacUri, "Signature"), Doc, 1);
    xmlAddPrevSibling(ChildElement(Root, CacUri, "AccountingSupplierParty"), signature);
    xmlReconciliateNs(Doc, signature);
}

void CollectError(void* Context, const char* Format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, Format);
    std::vsnprintf(text, sizeof text, Format, args);
    va_end(args);
    *static_cast<QString*>(Context) += QString::fromUtf8(text);
}

xmlSchema* InvoiceSchema()
{
    static xmlSchema* schema = [] {
        xmlSchemaParserCtxt* parser = xmlSchemaNewParserCtxt(UBL_XSD_DIR "/maindoc/UBL-Invoice-2.1.xsd");
        xmlSchema* parsed = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
        return parsed;
    }();
    return schema;
}

}  // namespace

UblFile::UblFile(const QString& Path)
    : m_doc(xmlReadFile(QFile::encodeName(Path).constData(), nullptr, XML_PARSE_NONET))
{
}

UblFile::~UblFile() { xmlFreeDoc(m_doc); }

QStringList UblFile::Values(const QString& XPath) const
{
    QStringList values;
    if (!m_doc)
        return values;
    xmlXPathContext* context = xmlXPathNewContext(m_doc);
    xmlXPathRegisterNs(context, X("inv"), X("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
    xmlXPathRegisterNs(context, X("cac"), X(CacUri));
    xmlXPathRegisterNs(context, X("cbc"), X(CbcUri));
    xmlXPathRegisterNs(context, X("ext"), X(ExtUri));
    xmlXPathRegisterNs(context, X("xsi"), X("http://www.w3.org/2001/XMLSchema-instance"));
    const QByteArray expression = XPath.toUtf8();
    xmlXPathObject* result = xmlXPathEvalExpression(X(expression.constData()), context);
    if (result && result->type != XPATH_NODESET) {
        xmlChar* text = xmlXPathCastToString(result);
        values << Q(text);
        xmlFree(text);
    } else if (result && result->nodesetval) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
            values << Q(text);
            xmlFree(text);
        }
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    return values;
}

QString UblFile::Value(const QString& XPath) const
{
    const QStringList values = Values(XPath);
    if (values.size() == 1)
        return values.front();
    return values.isEmpty() ? QStringLiteral("<none>") : QStringLiteral("<%1 values>").arg(values.size());
}

QString UblFile::SchemaErrors(const EDocumentSettings& Seller) const
{
    if (!m_doc)
        return QStringLiteral("not well-formed XML");
    if (!InvoiceSchema())
        return QStringLiteral("the UBL-TR schemas could not be read");
    const DocPtr copy(xmlCopyDoc(m_doc, 1));
    xmlNode* root = xmlDocGetRootElement(copy.get());
    AddExtension(copy.get(), root);
    AddSignature(copy.get(), root, Seller);
    QString errors;
    xmlSchemaValidCtxt* validation = xmlSchemaNewValidCtxt(InvoiceSchema());
    xmlSchemaSetValidErrors(validation, CollectError, CollectError, &errors);
    const int result = xmlSchemaValidateDoc(validation, copy.get());
    xmlSchemaFreeValidCtxt(validation);
    if (result != 0 && errors.isEmpty())
        errors = QStringLiteral("invalid (%1)").arg(result);
    return errors;
}

QByteArray WithoutIssueTime(const QByteArray& Xml)
{
    static const QRegularExpression issueTime(QStringLiteral("<cbc:IssueTime>[^<]*</cbc:IssueTime>"));
    return QString::fromUtf8(Xml).remove(issueTime).toUtf8();
}
