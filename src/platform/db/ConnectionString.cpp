#include "platform/db/ConnectionString.h"

#include "platform/db/Database.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace db {

namespace {

const QString MaskText = QStringLiteral("***");

// One "key=value" fragment of the string, with the positions needed to mask it in place.
struct Fragment {
    QString key;  // trimmed, as written
    QString value;  // unquoted
    qsizetype begin = 0;
    qsizetype end = 0;  // one past the fragment, before its ';'
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
    bool wellFormed = true;
};

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

qsizetype skipBlanks(const QString& s, qsizetype i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

qsizetype nextSemicolon(const QString& s, qsizetype i)
{
    const qsizetype pos = s.indexOf(u';', i);
    return pos < 0 ? s.size() : pos;
}

// A value in ' or " quotes; the quote doubled stands for itself. Returns the position after
// the closing quote, or -1 when the quote is never closed.
qsizetype readQuoted(const QString& s, qsizetype i, QString& value)
{
    const QChar quote = s[i++];
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                value += quote;
                i += 2;
                continue;
            }
            return i + 1;
        }
        value += s[i++];
    }
    return -1;
}

Fragment readFragment(const QString& s, qsizetype start)
{
    Fragment f;
    f.begin = start;
    const qsizetype semicolon = nextSemicolon(s, start);
    const qsizetype equals = s.indexOf(u'=', start);
    if (equals < 0 || equals > semicolon) {
        f.end = semicolon;
        f.wellFormed = false;
        return f;
    }
    f.key = s.mid(start, equals - start).trimmed();
    qsizetype i = skipBlanks(s, equals + 1);
    f.valueBegin = i;
    if (i < s.size() && (s[i] == u'\'' || s[i] == u'"')) {
        const qsizetype after = readQuoted(s, i, f.value);
        if (after < 0) {
            f.valueEnd = f.end = s.size();
            f.wellFormed = false;
            return f;
        }
        f.valueEnd = after;
        f.end = nextSemicolon(s, after);
        f.wellFormed = s.mid(after, f.end - after).trimmed().isEmpty();
    } else {
        f.valueEnd = f.end = semicolon;
        f.value = s.mid(i, semicolon - i).trimmed();
    }
    f.wellFormed = f.wellFormed && !f.key.isEmpty();
    return f;
}

std::vector<Fragment> splitFragments(const QString& s)
{
    std::vector<Fragment> fragments;
    qsizetype i = 0;
    while (i < s.size()) {
        i = skipBlanks(s, i);
        if (i >= s.size())
            break;
        if (s[i] == u';') {
            ++i;
            continue;
        }
        Fragment f = readFragment(s, i);
        i = f.end + 1;
        fragments.push_back(std::move(f));
    }
    return fragments;
}

bool keyIs(const QString& key, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isPasswordKey(const QString& key) { return keyIs(key, {"Password", "PWD"}); }

// A blank as a regular expression's "\s" knows it: space, tab, line feed, vertical tab, form feed,
// carriage return.
bool isSpace(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// One past the "=" of every "Password=" or "PWD=" in the text: in any case, blanks allowed before
// "=", at the start or after a blank, ";", "," or quote, where a "," typed for a ";", or a missing
// ";", left it inside another value. Looked for by hand: a pattern is compiled at its first use,
// and the till's connection string is read on the way to the login.
std::vector<qsizetype> passwordKeyEnds(const QString& text)
{
    std::vector<qsizetype> ends;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && !isSpace(text[i - 1]) && !QStringView(u";,'\"").contains(text[i - 1]))
            continue;
        for (const QLatin1StringView name : {QLatin1StringView("password"), QLatin1StringView("pwd")}) {
            if (!QStringView(text).sliced(i).startsWith(name, Qt::CaseInsensitive))
                continue;
            qsizetype at = i + name.size();
            while (at < text.size() && isSpace(text[at]))
                ++at;
            if (at < text.size() && text[at] == u'=')
                ends.push_back(at + 1);
        }
    }
    return ends;
}

// One past the value that starts at begin: its closing quote, or the next ";".
qsizetype valueEnd(const QString& s, qsizetype begin)
{
    if (begin < s.size() && (s[begin] == u'\'' || s[begin] == u'"')) {
        QString value;
        const qsizetype after = readQuoted(s, begin, value);
        return after < 0 ? s.size() : after;
    }
    return nextSemicolon(s, begin);
}

// Masks the value after every password key, wherever it stands.
QString maskPasswordValues(QString text)
{
    std::vector<qsizetype> valueBegins;
    for (const qsizetype keyEnd : passwordKeyEnds(text))
        valueBegins.push_back(skipBlanks(text, keyEnd));
    // From the back, so that the positions of earlier values stay valid.
    for (auto begin = valueBegins.rbegin(); begin != valueBegins.rend(); ++begin)
        text.replace(*begin, valueEnd(text, *begin) - *begin, MaskText);
    return text;
}

// Only a plain provider name is repeated in a message; anything else may hold a password.
QString shownProvider(const QString& provider)
{
    static const QRegularExpression plainName(QStringLiteral(R"(^[A-Za-z0-9._-]{1,40}$)"));
    return plainName.match(provider).hasMatch() ? u'\'' + provider + QStringLiteral("' ") : QString();
}

// The OLE DB provider for ODBC: "Data Source" names a data source of odbc.ini.
bool isDsnProvider(const QString& provider)
{
    const QString p = provider.trimmed().toUpper();
    return p == u"MSDASQL" || p.startsWith(u"MSDASQL.");
}

BackendKind backendForProvider(const QString& provider)
{
    const QString p = provider.trimmed().toUpper();
    if (p == u"SQLITE")
        return BackendKind::Sqlite;
    if (p == u"SQLOLEDB" || p.startsWith(u"SQLOLEDB.") || p.startsWith(u"SQLNCLI") || p.startsWith(u"MSOLEDBSQL")
        || isDsnProvider(p))
        return BackendKind::Odbc;
    if (p.isEmpty())
        throw EDatabaseError(QStringLiteral("The connection string names no provider."));
    throw EDatabaseError(QStringLiteral("The provider %1is not supported.").arg(shownProvider(provider.trimmed())));
}

bool isTrue(const QString& value) { return keyIs(value, {"SSPI", "true", "yes"}); }

// ODBC attribute values with a ';', braces or edge blanks go in braces, '}' doubled inside.
QString odbcValue(const QString& value)
{
    const bool needsBraces = value.contains(u';') || value.contains(u'{') || value.contains(u'}')
        || (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())));
    if (!needsBraces)
        return value;
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

void appendAttribute(QStringList& parts, const char* name, const QString& value)
{
    if (!value.isEmpty())
        parts << QLatin1String(name) + u'=' + odbcValue(value);
}

// The database, the login and the application name the server sees (APP_NAME()).
void appendLogin(QStringList& parts, const ConnectionInfo& info)
{
    appendAttribute(parts, "DATABASE", info.initialCatalog);
    appendAttribute(parts, "UID", info.userId);
    appendAttribute(parts, "PWD", info.password);
    appendAttribute(parts, "APP", info.applicationName);
}

OdbcConnectParams connectParams(const QStringList& parts, int connectionTimeoutSeconds)
{
    OdbcConnectParams params;
    params.connectionString = parts.join(u';');
    if (connectionTimeoutSeconds > 0)
        params.connectOptions
            = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(connectionTimeoutSeconds);
    return params;
}

// QODBC puts "DSN=" before a string that names no driver or server itself. The command timeout
// is the data source's own setting: its meaning differs from driver to driver.
OdbcConnectParams translateDsn(const ConnectionInfo& info, int connectionTimeoutSeconds)
{
    QStringList parts {odbcValue(info.dataSource.trimmed())};
    appendLogin(parts, info);
    return connectParams(parts, connectionTimeoutSeconds);
}

}  // namespace

ConnectionInfo ParseConnectionString(const QString& connectionString)
{
    ConnectionInfo info;
    QString provider;
    for (const Fragment& f : splitFragments(connectionString)) {
        if (!f.wellFormed)
            throw EDatabaseError(QStringLiteral("The connection string is malformed."));
        if (!isPasswordKey(f.key) && !passwordKeyEnds(f.value).empty())
            throw EDatabaseError(QStringLiteral(
                "The connection string is malformed: a password stands inside another value (is a ';' missing?)."));
        if (keyIs(f.key, {"Provider"}))
            provider = f.value;
        else if (keyIs(f.key, {"Data Source", "Server", "Address", "Addr", "Network Address"}))
            info.dataSource = f.value;
        else if (keyIs(f.key, {"Initial Catalog", "Database"}))
            info.initialCatalog = f.value;
        else if (keyIs(f.key, {"User ID", "UID", "User"}))
            info.userId = f.value;
        else if (isPasswordKey(f.key))
            info.password = f.value;
        else if (keyIs(f.key, {"Application Name", "APP"}))
            info.applicationName = f.value;
        else if (keyIs(f.key, {"Integrated Security", "Trusted_Connection"}))
            info.integratedSecurity = isTrue(f.value);
        else if (keyIs(f.key, {"Definitions"}))
            info.definitions = f.value;
    }
    info.kind = backendForProvider(provider);
    info.dataSourceIsDsn = isDsnProvider(provider);
    if (info.dataSource.isEmpty())
        throw EDatabaseError(QStringLiteral("The connection string names no data source."));
    return info;
}

OdbcConnectParams TranslateToOdbc(const ConnectionInfo& info, int connectionTimeoutSeconds, int commandTimeoutSeconds)
{
    if (info.integratedSecurity)
        throw EDatabaseError(QStringLiteral(
            "Integrated (Windows) security is not supported on this system; give a User ID and Password."));

    if (info.dataSourceIsDsn)
        return translateDsn(info, connectionTimeoutSeconds);
    QString server = info.dataSource.trimmed();
    QString port;
    const qsizetype comma = server.indexOf(u',');
    if (comma >= 0) {
        port = server.mid(comma + 1).trimmed();
        server = server.left(comma).trimmed();
    }

    QStringList parts {QStringLiteral("DRIVER={FreeTDS}")};
    appendAttribute(parts, "SERVER", server);  // "HOST\INSTANCE" is resolved by FreeTDS itself
    appendAttribute(parts, "PORT", port);
    appendLogin(parts, info);
    // FreeTDS passes text through the process's locale unless told otherwise; under the C locale
    // of a service a Turkish letter would not convert at all.
    parts << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
    if (commandTimeoutSeconds > 0)
        parts << QStringLiteral("Timeout=%1").arg(commandTimeoutSeconds);

    return connectParams(parts, connectionTimeoutSeconds);
}

QString MaskConnectionString(const QString& connectionString)
{
    QString masked = connectionString;
    const std::vector<Fragment> fragments = splitFragments(connectionString);
    // From the back, so that the positions of earlier fragments stay valid.
    for (auto it = fragments.rbegin(); it != fragments.rend(); ++it) {
        if (!it->wellFormed)
            masked.replace(it->begin, it->end - it->begin, MaskText);
        else if (isPasswordKey(it->key))
            masked.replace(it->valueBegin, it->valueEnd - it->valueBegin, MaskText);
    }
    return maskPasswordValues(masked);
}

}  // namespace db
