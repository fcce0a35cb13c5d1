#pragma once
// Text on its way out of the program (into the database, a file, an XML document) made valid
// where it crosses: what has no place there becomes U+FFFD, with one warning line saying where
// the text was going and how many characters were replaced. The usual cause is half an emoji
// cut off by a paste or an import: a lone UTF-16 surrogate, which is no Unicode character and
// which every encoder turns into something else, or into an error, without a word.

#include <QString>

// Every surrogate in text has its partner.
bool IsValidUnicode(QStringView text);

// The text with each lone surrogate replaced by U+FFFD.
QString ValidUnicode(const QString& text, const char* where);

// As ValidUnicode, and also without what XML 1.0 forbids in a document: control characters
// other than tab, line feed and carriage return, and U+FFFE and U+FFFF.
QString ValidXmlText(const QString& text, const char* where);
