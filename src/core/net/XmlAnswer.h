#pragma once
// A web service's XML answer read whole into a small tree of its elements with Qt Core's stream
// reader, for the answers the till picks values out of by name (the SOAP services, the central
// bank's rate bulletin). The tree holds what a DOM reader's document would give for the same
// bytes: a run of text that is only white space is no text (an indented answer reads like an
// unindented one), CDATA is text, comments, processing instructions and entity references an
// answer's own DTD does not define add nothing, and bytes that are no well-formed document give no
// tree at all, nor do bytes that nest elements deeper than XmlAnswerMaxDepth or whose elements'
// texts hold more than XmlAnswerMaxTextCharacters together.

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

// The most levels of elements an answer may nest, its document element the first. The deepest
// answer a service sends nests about ten (envelope, body, response, result, an array, its items
// and their fields); a few hundred leave every service room to grow. Deeper bytes come from a
// broken or spoofed service, and a tree as deep as a few megabytes can nest would exhaust the
// stack when it is freed or searched, which both go down the tree one call a level.
inline constexpr int XmlAnswerMaxDepth = 256;

// The most characters the texts of an answer's elements may hold together, every element's text
// counted whole though it repeats the texts below it. A service's answer is a few kilobytes and the
// central bank's rate bulletin about twenty, whose texts together stay well under a hundred
// thousand characters; four million (8 MB) leave every answer ample room. More comes only from a
// broken or spoofed service, and without a bound a block of text under a few hundred levels would
// be held again by every level above it: a 4 MB answer would make the tree some 2 GB.
inline constexpr qsizetype XmlAnswerMaxTextCharacters = 4'000'000;

class XmlElement {
public:
    // The element's local name when the answer was read with its namespaces, else its name as
    // written, with its prefix.
    QString Name;
    // By their names as written.
    QXmlStreamAttributes Attributes;
    std::vector<XmlElement> Children;
    // The text of the element and of every element below it, in document order.
    QString Text;

    // The value of the attribute written with that name; Default when the element has none.
    QString Attribute(const QString& Name, const QString& Default = QString()) const;
    // The first child element of that name; nullptr when there is none.
    const XmlElement* Child(const QString& Name) const;
    // The first element of that name below this one, at any depth, depth first.
    const XmlElement* Find(const QString& Name) const;
};

// The document element of an answer, its names read with their namespaces (local names); none
// when the bytes are not a well-formed document with well-formed namespaces.
std::optional<XmlElement> ReadXmlAnswer(const QByteArray& Bytes);
// The document element of a text read without namespaces: names with their prefixes, as written.
std::optional<XmlElement> ReadXmlAnswerByWrittenNames(const QString& Text);
