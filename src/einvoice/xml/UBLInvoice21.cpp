/*
 * Builds the view types once from the text rows of UblTypeRows and uses them to check each element
 * added to the invoice tree. BuildTypes parses each row's children with ParseChild, then turns
 * each "-> Y" into a pointer into the same vector, which ViewTypes keeps in a function-local
 * static. A UblNode owns its children; Get, Set and List look the local name up in the node's
 * TypeDef through Declared, which throws when the name is missing or of another kind. UblList has
 * no storage of its own: its items are the owner's children with the item name, found again on
 * every call.
 */
#include "einvoice/xml/UBLInvoice21.h"

#include "einvoice/xml/UblTypeTable.h"

#include <algorithm>
#include <stdexcept>

namespace ubl {

namespace {

// Keeps the type name after "->" until every TypeDef exists, so it can then become a pointer.
struct ParsedChild {
    ChildDef Def;
    QString TypeName;
};

// Example: "BillingReference[] -> BillingReference" gives name "BillingReference", kind
// ComplexList and type name "BillingReference"; "Note[]" has no arrow, so the type name is empty
// and the kind is TextList.
ParsedChild ParseChild(const QString& Text)
{
    ParsedChild parsed;
    QString name = Text.section(QStringLiteral("->"), 0, 0).trimmed();
    parsed.TypeName = Text.section(QStringLiteral("->"), 1).trimmed();
    const bool repeated = name.endsWith(QStringLiteral("[]"));
    if (repeated)
        name.chop(2);
    parsed.Def.Name = name;
    if (parsed.TypeName.isEmpty())
        parsed.Def.Kind = repeated ? ChildKind::TextList : ChildKind::Text;
    else
        parsed.Def.Kind = repeated ? ChildKind::ComplexList : ChildKind::Complex;
    return parsed;
}

// Runs in two passes so that a child may name a type whose row comes later, or its own type
// (Party's AgentParty). The second pass pushes only into each TypeDef's Children, never into
// types, so the pointers it takes stay valid.
std::vector<TypeDef> BuildTypes()
{
    std::vector<TypeDef> types(UblTypeRowCount);
    std::vector<std::vector<ParsedChild>> children(UblTypeRowCount);
    for (size_t i = 0; i < UblTypeRowCount; ++i) {
        types[i].Name = QString::fromLatin1(UblTypeRows[i].Name);
        for (const QString& name : QString::fromLatin1(UblTypeRows[i].ElementNames).split(u','))
            types[i].ElementNames << name.trimmed();
        for (const QString& child : QString::fromLatin1(UblTypeRows[i].Children).split(u';'))
            children[i].push_back(ParseChild(child.trimmed()));
    }
    auto typeNamed = [&types](const QString& name) -> const TypeDef* {
        for (const TypeDef& type : types) {
            if (type.Name == name)
                return &type;
        }
        // A type name with no row throws from the first call to ViewTypes.
        throw std::logic_error("UBL view type without definition: " + name.toStdString());
    };
    for (size_t i = 0; i < UblTypeRowCount; ++i) {
        for (ParsedChild& child : children[i]) {
            if (!child.TypeName.isEmpty())
                child.Def.Type = typeNamed(child.TypeName);
            types[i].Children.push_back(child.Def);
        }
    }
    return types;
}

// A prefixed name such as "ext:UBLExtensions" is kept as it is; otherwise "InvoicePeriod ->
// Period" becomes "cac:InvoicePeriod" and "Note[]" becomes "cbc:Note".
QString QualifiedName(const ChildDef& Def)
{
    if (Def.Name.contains(u':'))
        return Def.Name;
    const bool aggregate = Def.Kind == ChildKind::Complex || Def.Kind == ChildKind::ComplexList;
    return (aggregate ? QStringLiteral("cac:") : QStringLiteral("cbc:")) + Def.Name;
}

const char* KindText(ChildKind Kind)
{
    switch (Kind) {
    case ChildKind::Text: return "text";
    case ChildKind::Complex: return "aggregate";
    case ChildKind::TextList: return "repeated text";
    case ChildKind::ComplexList: return "repeated aggregate";
    }
    return "";
}

}  // namespace

const ChildDef* TypeDef::Child(const QString& Name) const
{
    for (const ChildDef& child : Children) {
        if (child.Name == Name)
            return &child;
    }
    return nullptr;
}

const std::vector<TypeDef>& ViewTypes()
{
    static const std::vector<TypeDef> types = BuildTypes();
    return types;
}

const TypeDef& InvoiceType() { return ViewTypes().front(); }

// Matches the type name ("Party"), not an element name viewed as that type ("AgentParty").
const TypeDef* FindViewType(const QString& Name)
{
    for (const TypeDef& type : ViewTypes()) {
        if (type.Name == Name)
            return &type;
    }
    return nullptr;
}

UblNode::UblNode(QString QualifiedName, const TypeDef* Type)
    : m_name(std::move(QualifiedName))
    , m_type(Type)
{
}

// An existing name keeps its position, so attributes stay in the order they were first set.
UblNode& UblNode::SetAttribute(const QString& Name, const QString& Value)
{
    for (Attribute& attribute : m_attributes) {
        if (attribute.first == Name) {
            attribute.second = Value;
            return *this;
        }
    }
    m_attributes.emplace_back(Name, Value);
    return *this;
}

// Example: Get("Note") on the root throws "Invoice has no aggregate child Note", because Note is a
// text list there; a text element has no type, so every name fails.
const ChildDef& UblNode::Declared(const QString& Child, ChildKind Kind) const
{
    const ChildDef* def = m_type ? m_type->Child(Child) : nullptr;
    if (!def || def->Kind != Kind) {
        throw std::invalid_argument(QStringLiteral("%1 has no %2 child %3")
                                        .arg(m_name, QString::fromLatin1(KindText(Kind)), Child)
                                        .toStdString());
    }
    return *def;
}

UblNode& UblNode::Insert(std::unique_ptr<UblNode> Node, size_t Index)
{
    Index = std::min(Index, m_children.size());
    // Children are held by unique_ptr, so the returned reference survives later inserts that move
    // the vector's slots.
    return **m_children.insert(m_children.begin() + std::ptrdiff_t(Index), std::move(Node));
}

// Matches among all children by qualified name, so repeated calls return the same node; only the
// first call creates it.
UblNode& UblNode::Get(const QString& Child)
{
    const ChildDef& def = Declared(Child, ChildKind::Complex);
    const QString name = QualifiedName(def);
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return *child;
    }
    return Insert(std::make_unique<UblNode>(name, def.Type), m_children.size());
}

UblNode& UblNode::Set(const QString& Child, const QString& Value)
{
    const ChildDef& def = Declared(Child, ChildKind::Text);
    // The new node has no type, so Get, Set or List on it throws.
    UblNode& node = Insert(std::make_unique<UblNode>(QualifiedName(def), nullptr), m_children.size());
    node.m_text = Value;
    return node;
}

UblList UblNode::List(const QString& Child)
{
    const ChildDef* def = m_type ? m_type->Child(Child) : nullptr;
    if (def && def->Kind == ChildKind::TextList)
        return UblList(*this, *def);
    // A missing or single child falls through to here and is reported as having no "repeated
    // aggregate" child.
    return UblList(*this, Declared(Child, ChildKind::ComplexList));
}

std::vector<UblNode*> UblNode::ChildrenNamed(const QString& QualifiedName) const
{
    std::vector<UblNode*> found;
    for (const auto& child : m_children) {
        if (child->m_name == QualifiedName)
            found.push_back(child.get());
    }
    return found;
}

// Keeps references: Owner must outlive the list, while Def points into the ViewTypes table, which
// lives for the whole program.
UblList::UblList(UblNode& Owner, const ChildDef& Def)
    : m_owner(Owner)
    , m_def(Def)
    , m_itemName(QualifiedName(Def))
{
}

std::unique_ptr<UblNode> UblList::NewItem() const { return std::make_unique<UblNode>(m_itemName, m_def.Type); }

UblNode& UblList::Add() { return Insert(int(m_owner.m_children.size())); }

UblNode& UblList::Add(const QString& Value) { return Insert(int(m_owner.m_children.size()), Value); }

// Index counts all of the owner's children, not just the items: Insert(0) puts the item before
// every sibling.
UblNode& UblList::Insert(int Index)
{
    if (m_def.Kind != ChildKind::ComplexList)
        throw std::invalid_argument("a text list item needs its value: " + m_itemName.toStdString());
    return m_owner.Insert(NewItem(), size_t(std::max(Index, 0)));
}

UblNode& UblList::Insert(int Index, const QString& Value)
{
    if (m_def.Kind != ChildKind::TextList)
        throw std::invalid_argument("an aggregate list item has no value: " + m_itemName.toStdString());
    UblNode& node = m_owner.Insert(NewItem(), size_t(std::max(Index, 0)));
    node.m_text = Value;
    return node;
}

int UblList::Count() const { return int(m_owner.ChildrenNamed(m_itemName).size()); }

// An index at or past Count, or a negative one (which converts to a huge size_t), makes at() throw
// std::out_of_range.
UblNode& UblList::Item(int Index) const { return *m_owner.ChildrenNamed(m_itemName).at(size_t(Index)); }

UblDocument::UblDocument()
    : m_root(QStringLiteral("Invoice"), &InvoiceType())
{
}

void UblDocument::DeclareNamespace(const QString& Prefix, const QString& Uri)
{
    m_namespaces.emplace_back(Prefix, Uri);
}

UblNode& GetInvoice(UblDocument& Document) { return Document.Invoice(); }

}  // namespace ubl
