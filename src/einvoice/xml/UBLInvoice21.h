#pragma once
// The UBL-TR 2.1 "Invoice" document as a small tree of our own, built through typed views.
//
// Every element knows its view type: the table in UblTypeTable.cpp gives, for the root and
// each of the 68 aggregate types the till can express, its children in schema order, each a
// text element ("cbc:" + name), a single aggregate (found or made under "cac:" + name) or a
// repeated one (a list of text or aggregate items). A name that the element's type does not
// declare is refused, so a typo cannot put an element where the schema has none.
//
// Children appear in the order in which they are first made, so a writer that wants the
// schema order makes them in that order. A text child is appended at every write (the
// writer writes each once); an aggregate is found again on every later access.

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace ubl {

inline constexpr char InvoiceNamespace[] = "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2";

enum class ChildKind {
    Text,  // "cbc:" + name, a string
    Complex,  // one aggregate "cac:" + name
    TextList,  // repeated "cbc:" + name
    ComplexList,  // repeated aggregate "cac:" + name
};

struct TypeDef;

struct ChildDef {
    QString Name;  // local name; the root's extension child is "ext:UBLExtensions"
    ChildKind Kind = ChildKind::Text;
    const TypeDef* Type = nullptr;  // the view type of an aggregate child or item
};

struct TypeDef {
    QString Name;  // "Party" for the party view, "Invoice" for the root
    QStringList ElementNames;  // the element names viewed as this type
    std::vector<ChildDef> Children;  // in schema order

    const ChildDef* Child(const QString& Name) const;
};

// The root first, then the aggregate types in the order of the table.
const std::vector<TypeDef>& ViewTypes();
const TypeDef& InvoiceType();
// The view type of that name ("Party"); nullptr when there is none.
const TypeDef* FindViewType(const QString& Name);

class UblList;

class UblNode {
public:
    using Attribute = std::pair<QString, QString>;

    // An element with its qualified name; Type is nullptr for a text element.
    UblNode(QString QualifiedName, const TypeDef* Type);
    UblNode(const UblNode&) = delete;
    UblNode& operator=(const UblNode&) = delete;

    const QString& Name() const { return m_name; }
    const TypeDef* Type() const { return m_type; }
    const QString& Text() const { return m_text; }
    const std::vector<Attribute>& Attributes() const { return m_attributes; }
    const std::vector<std::unique_ptr<UblNode>>& Children() const { return m_children; }

    // Sets or replaces an attribute; returns this element.
    UblNode& SetAttribute(const QString& Name, const QString& Value);

    // The single aggregate child of that name, made as the last child when there is none yet.
    UblNode& Get(const QString& Child);
    // Appends a new text child of that name holding Value and returns it.
    UblNode& Set(const QString& Child, const QString& Value);
    // The repeated child of that name.
    UblList List(const QString& Child);

    // The children with this qualified name, in document order.
    std::vector<UblNode*> ChildrenNamed(const QString& QualifiedName) const;

private:
    friend class UblList;
    const ChildDef& Declared(const QString& Child, ChildKind Kind) const;
    UblNode& Insert(std::unique_ptr<UblNode> Node, size_t Index);

    QString m_name;
    const TypeDef* m_type;
    QString m_text;
    std::vector<Attribute> m_attributes;
    std::vector<std::unique_ptr<UblNode>> m_children;
};

// A repeated child of one element: its items are that element's children of the item name.
class UblList {
public:
    UblList(UblNode& Owner, const ChildDef& Def);

    // A new aggregate item as the last child of the owner.
    UblNode& Add();
    // A new text item holding Value as the last child of the owner.
    UblNode& Add(const QString& Value);
    // A new item placed before the owner's child number Index (last when there are fewer).
    UblNode& Insert(int Index);
    UblNode& Insert(int Index, const QString& Value);
    int Count() const;
    UblNode& Item(int Index) const;

private:
    std::unique_ptr<UblNode> NewItem() const;
    UblNode& m_owner;
    const ChildDef& m_def;
    QString m_itemName;
};

// The extension block the integrator wants as the first child of "Invoice".
enum class ExtensionBlock {
    None,
    EmptyContent,  // an extension content of one line break and one blank
    Wildcard,  // an extension content holding the element "auto-generated-wildcard"
};

// One invoice document: the root "Invoice" in the invoice namespace and its declarations.
class UblDocument {
public:
    UblDocument();

    UblNode& Invoice() { return m_root; }
    const UblNode& Invoice() const { return m_root; }

    // Declares "xmlns:" + Prefix on "Invoice", after the ones declared before.
    void DeclareNamespace(const QString& Prefix, const QString& Uri);
    const std::vector<UblNode::Attribute>& Namespaces() const { return m_namespaces; }

    ExtensionBlock Extension() const { return m_extension; }
    void SetExtension(ExtensionBlock Value) { m_extension = Value; }

private:
    UblNode m_root;
    std::vector<UblNode::Attribute> m_namespaces;
    ExtensionBlock m_extension = ExtensionBlock::None;
};

// The root view of a document: its "Invoice" element.
UblNode& GetInvoice(UblDocument& Document);

}  // namespace ubl
