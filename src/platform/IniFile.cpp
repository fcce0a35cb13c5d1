#include "platform/IniFile.h"

#include "platform/TurkishLocale.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// The file as lines without their line ends, and how it was written.
struct IniText {
    QStringList lines;
    QString eol = QStringLiteral("\n");
    bool bom = false;
};

struct IniLine {
    enum Kind { Other, Section, Key };
    Kind kind = Other;
    QStringView name;
    QStringView value;
};

// nullopt when the file exists but cannot be read; an empty text when it does not exist.
std::optional<IniText> loadIni(const QString& fileName)
{
    IniText ini;
    QFile file(fileName);
    if (!file.exists())
        return ini;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    ini.bom = bytes.startsWith(Utf8Bom);
    QString text = DecodeUtf8OrWindows1254(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    if (text.contains(QStringLiteral("\r\n")))
        ini.eol = QStringLiteral("\r\n");
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return ini;
    ini.lines = text.split(u'\n');
    for (QString& line : ini.lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return ini;
}

template <typename Text>
Text unquoted(const Text& value)
{
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

// Views into the line: a file is searched line by line for every call, so nothing is copied
// until the line looked for is found.
IniLine classify(QStringView raw)
{
    IniLine line;
    const QStringView text = raw.trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0) {
            line.kind = IniLine::Section;
            line.name = text.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (text.startsWith(u';'))
        return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return line;
    line.name = text.left(eq).trimmed();
    if (line.name.isEmpty())
        return line;
    line.kind = IniLine::Key;
    line.value = unquoted(text.mid(eq + 1).trimmed());
    return line;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// SameNameIgnoringCase without its costly Turkish upper-casing for plain ASCII names, the
// usual case: for them the Turkish rules cannot match what a case-insensitive compare missed.
bool sameName(QStringView name, const QString& wanted)
{
    if (name.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    return !(isAscii(name) && isAscii(wanted)) && SameNameIgnoringCase(name.toString(), wanted);
}

// Index of the first header of section, or -1.
qsizetype findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const IniLine line = classify(lines[i]);
        if (line.kind == IniLine::Section && sameName(line.name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section whose header is at header.
qsizetype sectionEnd(const QStringList& lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && classify(lines[i]).kind != IniLine::Section)
        ++i;
    return i;
}

// Index of the first line of key within [begin, end), or -1.
qsizetype findKey(const QStringList& lines, qsizetype begin, qsizetype end, const QString& key)
{
    for (qsizetype i = begin; i < end; ++i) {
        const IniLine line = classify(lines[i]);
        if (line.kind == IniLine::Key && sameName(line.name, key))
            return i;
    }
    return -1;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

bool storable(const QString& section, const QString& key, const QString& value)
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    return !s.isEmpty() && !hasLineBreak(s) && !s.contains(u']')
        && !k.isEmpty() && !hasLineBreak(k) && !k.contains(u'=') && !k.startsWith(u';') && !k.startsWith(u'[')
        && !hasLineBreak(value);
}

// Blanks at either end, or a pair of enclosing quotes, would be lost on reading: such a value
// is stored inside one more pair of quotes so that it reads back exactly as written.
QString storedForm(const QString& value)
{
    if (value != value.trimmed() || unquoted(value) != value)
        return u'"' + value + u'"';
    return value;
}

void setValue(QStringList& lines, const QString& section, const QString& key, const QString& text)
{
    const QString value = storedForm(text);
    const qsizetype header = findSection(lines, section);
    if (header < 0) {
        lines << u'[' + section + u']' << key + u'=' + value;
        return;
    }
    const qsizetype end = sectionEnd(lines, header);
    const qsizetype existing = findKey(lines, header + 1, end, key);
    if (existing >= 0) {
        lines[existing] = classify(lines[existing]).name.toString() + u'=' + value;
        return;
    }
    qsizetype last = end - 1;  // keep blank lines that separate this section from the next
    while (last > header && lines[last].trimmed().isEmpty())
        --last;
    lines.insert(last + 1, key + u'=' + value);
}

bool saveIni(const QString& fileName, const IniText& ini)
{
    QByteArray bytes = ini.bom ? Utf8Bom : QByteArray();
    if (!ini.lines.isEmpty())
        bytes += (ini.lines.join(ini.eol) + ini.eol).toUtf8();
    // Unbuffered, so that a short write (disk full, size limit) shows in write()'s count:
    // through the buffer it can reach the disk cut short while commit() still succeeds.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

QString IniRead(const QString& file, const QString& section, const QString& key, const QString& def)
{
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return def;
    const std::optional<IniText> ini = loadIni(file);
    if (!ini)
        return def;
    const qsizetype header = findSection(ini->lines, section.trimmed());
    if (header < 0)
        return def;
    const qsizetype at = findKey(ini->lines, header + 1, sectionEnd(ini->lines, header), key.trimmed());
    return at < 0 ? def : classify(ini->lines[at]).value.toString();
}

bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value)
{
    if (!storable(section, key, value))
        return false;
    std::optional<IniText> ini = loadIni(file);
    if (!ini)
        return false;
    setValue(ini->lines, section.trimmed(), key.trimmed(), value);
    return saveIni(file, *ini);
}
