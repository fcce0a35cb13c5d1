#include "core/net/XmlAnswer.h"

#include <QXmlStreamReader>

#include <cstddef>

namespace {

// The elements still open while the document is read, outermost first. The whole text of a
// closed element is added to its parent's, so every element's text stays in document order.
// No more than XmlAnswerMaxDepth are ever open, so no tree is deeper, and the texts of the tree
// never hold more than XmlAnswerMaxTextCharacters together.
class ElementStack {
public:
    explicit ElementStack(bool LocalNames)
        : m_localNames(LocalNames)
    {
    }

    // False when the element would nest deeper than an answer may.
    bool Open(const QXmlStreamReader& Reader)
    {
        if (m_open.size() == std::size_t(XmlAnswerMaxDepth))
            return false;
        XmlElement element;
        element.Name = (m_localNames ? Reader.name() : Reader.qualifiedName()).toString();
        element.Attributes = Reader.attributes();
        m_open.push_back(std::move(element));
        return true;
    }

    // False when the parent's copy of the element's text would pass the texts' budget.
    bool Close()
    {
        XmlElement element = std::move(m_open.back());
        m_open.pop_back();
        if (m_open.empty()) {
            m_root = std::move(element);
            return true;
        }
        if (!Hold(element.Text.size()))
            return false;
        m_open.back().Text += element.Text;
        m_open.back().Children.push_back(std::move(element));
        return true;
    }

    // False for text outside the document element, which no document may have, and for text that
    // would pass the texts' budget.
    bool AddText(const QString& Text)
    {
        if (m_open.empty() || !Hold(Text.size()))
            return false;
        m_open.back().Text += Text;
        return true;
    }

    std::optional<XmlElement> Root() { return m_open.empty() ? std::move(m_root) : std::nullopt; }

private:
    // Counts characters some element's text is to hold; false, counting none, when the texts would
    // then hold more together than XmlAnswerMaxTextCharacters.
    bool Hold(qsizetype Characters)
    {
        if (Characters > XmlAnswerMaxTextCharacters - m_characters)
            return false;
        m_characters += Characters;
        return true;
    }

    bool m_localNames;
    qsizetype m_characters = 0;
    std::vector<XmlElement> m_open;
    std::optional<XmlElement> m_root;
};

// Text that is only white space, in the wide sense of QString::trimmed (a no-break space too),
// is no text; a CDATA section is text whatever it holds.
bool IsBlank(const QXmlStreamReader& Reader)
{
    return !Reader.isCDATA() && (Reader.isWhitespace() || Reader.text().trimmed().isEmpty());
}

// Reads to the end of the document. Before the first element, text or entity reference only the
// declaration, one document type, comments and processing instructions may come; a document
// type after them or a second one is refused, as Qt's DOM reader refuses it.
std::optional<XmlElement> ReadTree(QXmlStreamReader& Reader)
{
    ElementStack elements(Reader.namespaceProcessing());
    bool inBody = false;
    bool documentType = false;
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType token = Reader.readNext();
        if (Reader.hasError())
            return std::nullopt;
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (inBody)
                return std::nullopt;
            break;
        case QXmlStreamReader::DTD:
            if (inBody || documentType)
                return std::nullopt;
            documentType = true;
            break;
        case QXmlStreamReader::StartElement:
            inBody = true;
            if (!elements.Open(Reader))
                return std::nullopt;
            break;
        case QXmlStreamReader::EndElement:
            if (!elements.Close())
                return std::nullopt;
            break;
        case QXmlStreamReader::Characters:
            inBody = true;
            if (!IsBlank(Reader) && !elements.AddText(Reader.text().toString()))
                return std::nullopt;
            break;
        case QXmlStreamReader::EntityReference: inBody = true; break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EndDocument: break;
        case QXmlStreamReader::NoToken:
        case QXmlStreamReader::Invalid: return std::nullopt;
        }
    }
    return elements.Root();
}

}  // namespace

QString XmlElement::Attribute(const QString& Name, const QString& Default) const
{
    return Attributes.hasAttribute(Name) ? Attributes.value(Name).toString() : Default;
}

const XmlElement* XmlElement::Child(const QString& Name) const
{
    for (const XmlElement& child : Children) {
        if (child.Name == Name)
            return &child;
    }
    return nullptr;
}

const XmlElement* XmlElement::Find(const QString& Name) const
{
    for (const XmlElement& child : Children) {
        if (child.Name == Name)
            return &child;
        if (const XmlElement* found = child.Find(Name))
            return found;
    }
    return nullptr;
}

std::optional<XmlElement> ReadXmlAnswer(const QByteArray& Bytes)
{
    QXmlStreamReader reader(Bytes);
    return ReadTree(reader);
}

std::optional<XmlElement> ReadXmlAnswerByWrittenNames(const QString& Text)
{
    QXmlStreamReader reader(Text);
    reader.setNamespaceProcessing(false);
    return ReadTree(reader);
}
