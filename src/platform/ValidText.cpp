/*
 * Makes outgoing text valid by replacing lone UTF-16 surrogates with U+FFFD, and for XML also the
 * characters XML 1.0 forbids. Both entry points first check the whole text and return it unchanged
 * when nothing needs replacing. Only otherwise does replaced() build a copy; it keeps surrogate
 * pairs and logs one warning with the count.
 */
#include "platform/ValidText.h"

#include <algorithm>

namespace {

constexpr char16_t Replacement = 0xFFFD;

bool pairedAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

bool allowedInXml(QChar c)
{
    const char16_t code = c.unicode();
    // U+FFFE and U+FFFF fall outside this range. Surrogates fall inside it, but replaced() catches
    // lone ones first.
    return (code >= 0x20 && code < 0xFFFE) || code == u'\t' || code == u'\n' || code == u'\r';
}

// Replaces every character that fails allowed() and every lone surrogate; a surrogate pair is
// always allowed.
template <typename Allowed> QString replaced(const QString& text, const char* where, Allowed allowed)
{
    QString valid;
    valid.reserve(text.size());
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A pair is copied without asking allowed(), which sees only one half at a time.
        if (pairedAt(text, i)) {
            valid.append(text[i]).append(text[i + 1]);
            ++i;
        } else if (text[i].isSurrogate() || !allowed(text[i])) {
            valid.append(QChar(Replacement));
            ++count;
        } else {
            valid.append(text[i]);
        }
    }
    // One warning per call, however many characters were replaced.
    if (count > 0)
        qWarning("Text for %s was not valid: %d character(s) replaced by U+FFFD", where, count);
    return valid;
}

}  // namespace

bool IsValidUnicode(QStringView text) { return text.isValidUtf16(); }

QString ValidUnicode(const QString& text, const char* where)
{
    if (IsValidUnicode(text))
        return text;
    return replaced(text, where, [](QChar) { return true; });
}

QString ValidXmlText(const QString& text, const char* where)
{
    const bool plain = IsValidUnicode(text) && std::all_of(text.begin(), text.end(), allowedInXml);
    if (plain)
        return text;
    return replaced(text, where, allowedInXml);
}
