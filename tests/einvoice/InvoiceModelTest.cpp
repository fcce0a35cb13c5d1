// The invoice tree: the type table's shape, the find-or-create and append rules of the views,
// and the text the tree is written as.
#include "einvoice/xml/InvoiceXmlWriter.h"
#include "einvoice/xml/UBLInvoice21.h"

#include <QSet>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ubl;

namespace {

// Tests for the UBL invoice view: the type table's counts and names, how views find or add
// children, the errors for names a type lacks, and the XML the writer produces. Each test builds
// its own UblDocument, takes its root through GetInvoice, and then checks child order, text or the
// written bytes. ChildCounts and Count tally child definitions by kind, and Names lists a node's
// children as the qualified names they are written with.
struct ChildCounts {
    int text = 0;
    int complex = 0;
    int textLists = 0;
    int complexLists = 0;
};

// Adds up every ChildDef of every type passed in, so a child type used under several parents is
// counted once for each parent that lists it.
ChildCounts Count(const std::vector<TypeDef>& Types)
{
    ChildCounts counts;
    for (const TypeDef& type : Types) {
        for (const ChildDef& child : type.Children) {
            switch (child.Kind) {
            case ChildKind::Text: ++counts.text; break;
            case ChildKind::Complex: ++counts.complex; break;
            case ChildKind::TextList: ++counts.textLists; break;
            case ChildKind::ComplexList: ++counts.complexLists; break;
            }
        }
    }
    return counts;
}

// Gives each child's qualified name in child order, such as "cbc:ID" or "cac:LegalMonetaryTotal",
// so tests can compare order and prefixes together.
QStringList Names(const UblNode& Node)
{
    QStringList names;
    for (const auto& child : Node.Children())
        names << child->Name();
    return names;
}

}  // namespace

TEST(InvoiceTypeTable, HasTheViewTypesAndChildrenOfTheInvoice)
{
    const std::vector<TypeDef>& types = ViewTypes();
    // The totals pin the table's shape, so adding or dropping any type or child entry fails here.
    EXPECT_EQ(types.size(), 69u);
    const ChildCounts counts = Count(types);
    EXPECT_EQ(counts.text, 273);
    EXPECT_EQ(counts.complex, 103);
    EXPECT_EQ(counts.textLists + counts.complexLists, 75);
    EXPECT_EQ(counts.textLists, 15);
    EXPECT_EQ(counts.complexLists, 60);

    // Counting a one-element vector that holds only the root's TypeDef gives the root's own
    // children without those of the types below it.
    const ChildCounts root = Count({InvoiceType()});
    EXPECT_EQ(root.text, 17);
    EXPECT_EQ(root.complex, 13);
    EXPECT_EQ(root.textLists + root.complexLists, 14);
    // Worked through: 26 − 13 single aggregates leaves 13 aggregate lists on the root, so 14 − 13
    // leaves exactly 1 text list.
    EXPECT_EQ(root.complex + root.complexLists, 26);  // the names the root views as aggregates
}

TEST(InvoiceTypeTable, ListsAreThe36ItemTypes)
{
    // A set collapses duplicates, so the 60 aggregate-list children of the whole table come down
    // to 36 distinct item type names.
    QSet<QString> itemTypes;
    for (const TypeDef& type : ViewTypes()) {
        for (const ChildDef& child : type.Children) {
            if (child.Kind == ChildKind::ComplexList)
                itemTypes.insert(child.Type->Name);
        }
    }
    const QStringList expected = {"Address",
                                  "AllowanceCharge",
                                  "BillingReference",
                                  "BillingReferenceLine",
                                  "CommodityClassification",
                                  "Communication",
                                  "Consignment",
                                  "CustomsDeclaration",
                                  "Delivery",
                                  "DeliveryTerms",
                                  "Dimension",
                                  "DocumentReference",
                                  "GoodsItem",
                                  "GoodsItemContainer",
                                  "HazardousGoodsTransit",
                                  "InvoiceLine",
                                  "Item",
                                  "ItemIdentification",
                                  "ItemInstance",
                                  "ItemProperty",
                                  "ItemPropertyGroup",
                                  "LineReference",
                                  "OrderLineReference",
                                  "Package",
                                  "PartyIdentification",
                                  "PartyLegalEntity",
                                  "PaymentMeans",
                                  "Person",
                                  "ShipmentStage",
                                  "Signature",
                                  "TaxSubtotal",
                                  "TaxTotal",
                                  "Temperature",
                                  "TransportEquipment",
                                  "TransportHandlingUnit",
                                  "TransportMeans"};
    // Comparing sets ignores order; any extra or missing item type fails.
    EXPECT_EQ(itemTypes, QSet<QString>(expected.begin(), expected.end()));
}

// Every aggregate child is viewed by a type that lists its name, and every name a type lists
// is used by some child: an element is never viewed as the wrong type.
TEST(InvoiceTypeTable, ElementNamesMatchTheChildrenThatUseThem)
{
    QHash<QString, QSet<QString>> used;
    for (const TypeDef& type : ViewTypes()) {
        for (const ChildDef& child : type.Children) {
            // Children with no Type are skipped, so only aggregate children are checked against
            // element names.
            if (!child.Type)
                continue;
            EXPECT_TRUE(child.Type->ElementNames.contains(child.Name))
                << qPrintable(type.Name + "." + child.Name + " -> " + child.Type->Name);
            // Records, for each viewed type, the element names its parents really use, for the
            // reverse check below.
            used[child.Type->Name].insert(child.Name);
        }
    }
    for (const TypeDef& type : ViewTypes()) {
        // The root is not a child of any type, so none of its element names would appear in used.
        if (&type == &InvoiceType())
            continue;
        for (const QString& name : type.ElementNames)
            EXPECT_TRUE(used[type.Name].contains(name)) << qPrintable(type.Name + " " + name);
    }
}

// Get finds an existing aggregate or creates it, and later calls return the same node.
TEST(InvoiceView, FindsAnAggregateAgainOnEveryAccess)
{
    UblDocument document;
    UblNode& invoice = GetInvoice(document);
    // A fresh document's root starts with no children.
    EXPECT_TRUE(invoice.Children().empty());

    UblNode& first = invoice.Get("AccountingSupplierParty");
    first.Get("Party").Set("WebsiteURI", "a");
    UblNode& again = invoice.Get("AccountingSupplierParty");
    EXPECT_EQ(&first, &again);
    // The Party found through the second Get still holds the WebsiteURI set through the first, so
    // nothing was re-created.
    EXPECT_EQ(again.Get("Party").Children().size(), 1u);
}

TEST(InvoiceView, TextWritesAppendInCallOrderAndChildrenKeepCreationOrder)
{
    UblDocument document;
    UblNode& invoice = GetInvoice(document);
    // Set appends a new text child on every call instead of replacing, and children stay in call
    // order rather than schema order: the second ID lands after LegalMonetaryTotal.
    invoice.Set("ID", "1");
    invoice.Get("LegalMonetaryTotal");
    invoice.Set("ID", "2");
    invoice.Set("UBLVersionID", "2.1");
    EXPECT_EQ(Names(invoice), QStringList({"cbc:ID", "cac:LegalMonetaryTotal", "cbc:ID", "cbc:UBLVersionID"}));
    // ChildrenNamed matches the prefixed name, so "cbc:ID" and not "ID".
    const std::vector<UblNode*> ids = invoice.ChildrenNamed("cbc:ID");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0]->Text(), "1");
    EXPECT_EQ(ids[1]->Text(), "2");
}

TEST(InvoiceView, ListsAddAtTheEndAndInsertBeforeAChild)
{
    UblDocument document;
    UblNode& invoice = GetInvoice(document);
    invoice.Set("UBLVersionID", "2.1");
    UblList lines = invoice.List("InvoiceLine");
    // Add appends at the end of the invoice's children, so the second line goes after the ID set
    // between the two Adds and is the last child.
    lines.Add().Set("ID", "1");
    invoice.Set("ID", "X");
    lines.Add().Set("ID", "2");
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(1).ChildrenNamed("cbc:ID")[0]->Text(), "2");
    EXPECT_EQ(Names(invoice).last(), "cac:InvoiceLine");

    UblList notes = invoice.List("Note");
    notes.Add("A");
    notes.Add("B");
    // After Insert(0, ...) the invoice's first child is a Note, ahead of the UBLVersionID set at
    // the start, and the list reads first, A, B.
    notes.Insert(0, "first");
    EXPECT_EQ(notes.Count(), 3);
    EXPECT_EQ(Names(invoice).first(), "cbc:Note");
    EXPECT_EQ(notes.Item(0).Text(), "first");
    EXPECT_EQ(notes.Item(2).Text(), "B");
}

TEST(InvoiceView, RefusesNamesTheTypeDoesNotHave)
{
    UblDocument document;
    UblNode& invoice = GetInvoice(document);
    // Each misuse throws std::invalid_argument: a name from another type, Set on a repeated name,
    // Get on a text, List on a single text, and a text Add on an aggregate list.
    EXPECT_THROW(invoice.Get("Party"), std::invalid_argument);  // not a child of Invoice
    EXPECT_THROW(invoice.Set("Note", "x"), std::invalid_argument);  // repeated, not single
    EXPECT_THROW(invoice.Get("ID"), std::invalid_argument);  // text, not aggregate
    EXPECT_THROW(invoice.List("UBLVersionID"), std::invalid_argument);
    EXPECT_THROW(invoice.List("InvoiceLine").Add("text"), std::invalid_argument);
    // None of the refused calls leaves a child behind, not even the List call whose Add threw.
    EXPECT_TRUE(invoice.Children().empty());
}

// Aggregates are "cac:", texts "cbc:", declarations only on the root, texts escaped and kept
// as typed: a product called "Person <Menü> & TaxTotal" is not markup.
TEST(InvoiceXml, WritesPrefixesDeclarationsAndEscapedUtf8Text)
{
    UblDocument document;
    // The prefixes are declared on the document, and the writer puts them on the root next to the
    // default Invoice-2 namespace.
    document.DeclareNamespace("cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    document.DeclareNamespace("cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
    UblNode& invoice = GetInvoice(document);
    // Add returns the new node, so an attribute can be set on it in the same expression.
    invoice.List("Note").Add("Ayşe").SetAttribute("languageID", "tr-TR");
    UblNode& item = invoice.List("InvoiceLine").Add().Get("Item");
    item.Set("Name", "Person <Menü> & TaxTotal");

    const QByteArray xml = InvoiceXmlBytes(document).Bytes;
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(
        xml.contains("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                     "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\" "
                     "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\">"));
    // The non-ASCII letters are written as their UTF-8 bytes, not as character references.
    EXPECT_TRUE(xml.contains("<cbc:Note languageID=\"tr-TR\">Ay\xC5\x9F"
                             "e</cbc:Note>"));
    // Only the markup characters are escaped, as &lt;, &gt; and &amp;; element names inside the
    // text stay plain text.
    EXPECT_TRUE(xml.contains("<cac:InvoiceLine><cac:Item><cbc:Name>Person &lt;Men\xC3\xBC&gt; &amp; TaxTotal</cbc:Name>"
                             "</cac:Item></cac:InvoiceLine>"));
    // Appearing exactly once shows the prefix is declared only on the root.
    EXPECT_EQ(xml.count("xmlns:cbc"), 1);
}
