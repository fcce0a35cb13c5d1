#include "platform/db/SqliteFunctions.h"

#include "platform/TurkishLocale.h"
#include "platform/db/Database.h"
#include "platform/db/SqliteGetParams.h"

#include <QChar>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <cmath>
#include <iterator>
#include <map>
#include <memory>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace db {

namespace {

// value = digits × 10^exponent; digits has no leading or trailing zeros, "" is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

constexpr int MaxExponent = 1000;

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

void normalize(Decimal& d)
{
    const size_t first = d.digits.find_first_not_of('0');
    d.digits.erase(0, first == std::string::npos ? d.digits.size() : first);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<Decimal> parseDecimal(std::string_view text)
{
    const std::string_view s = trimBlanks(text);
    Decimal d;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        d.negative = s[i++] == '-';
    size_t fractionDigits = 0;
    bool anyDigit = false;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i, anyDigit = true)
        d.digits += s[i];
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isAsciiDigit(s[i]); ++i, anyDigit = true, ++fractionDigits)
            d.digits += s[i];
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const char* begin = s.data() + i + (i < s.size() && s[i] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), exponent);
        if (ec != std::errc() || end == begin || exponent > MaxExponent || exponent < -MaxExponent)
            return std::nullopt;
        i = size_t(end - s.data());
    }
    if (i != s.size())
        return std::nullopt;
    d.exponent = exponent - int(fractionDigits);
    normalize(d);
    return d;
}

// Adds one unit in the last place of a digit string.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

Decimal roundHalfAwayFromZero(Decimal d, int decimals)
{
    const int target = -decimals;
    if (d.digits.empty() || d.exponent >= target)
        return d;
    const long drop = long(target) - d.exponent;
    const long length = long(d.digits.size());
    if (drop > length)
        return Decimal {};
    const bool roundUp = d.digits[size_t(length - drop)] >= '5';
    d.digits.resize(size_t(length - drop));
    if (roundUp)
        incrementDigits(d.digits);
    d.exponent = target;
    normalize(d);
    return d;
}

std::string toText(const Decimal& d)
{
    if (d.digits.empty())
        return "0";
    std::string text = d.negative ? "-" : "";
    if (d.exponent >= 0)
        return text + d.digits + std::string(size_t(d.exponent), '0');
    const long point = long(d.digits.size()) + d.exponent;
    if (point > 0)
        return text + d.digits.substr(0, size_t(point)) + '.' + d.digits.substr(size_t(point));
    return text + "0." + std::string(size_t(-point), '0') + d.digits;
}

bool sameValue(const Decimal& a, const Decimal& b)
{
    return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

std::string shortestText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view valueText(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, size_t(sqlite3_value_bytes(value))) : std::string_view();
}

QString valueQString(sqlite3_value* value)
{
    const std::string_view text = valueText(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void resultQString(sqlite3_context* context, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The operand of ROUND as exact decimal: integers and texts as they are, a REAL as the
// shortest text that reads back as the same double (what was stored, not its binary noise).
std::optional<Decimal> roundOperand(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return parseDecimal(std::to_string(sqlite3_value_int64(value)));
    case SQLITE_FLOAT: return parseDecimal(shortestText(sqlite3_value_double(value)));
    case SQLITE_TEXT: return parseDecimal(valueText(value));
    default: return std::nullopt;
    }
}

void resultDecimal(sqlite3_context* context, const Decimal& d, int decimals)
{
    const std::string text = toText(d);
    if (decimals <= 0 && d.exponent >= 0) {
        int64_t whole = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (ec == std::errc() && end == text.data() + text.size()) {
            sqlite3_result_int64(context, whole);
            return;
        }
    }
    double real = 0;
    std::from_chars(text.data(), text.data() + text.size(), real);
    const std::optional<Decimal> back = parseDecimal(shortestText(real));
    if (back && sameValue(*back, d))
        sqlite3_result_double(context, real);
    else  // more digits than a REAL holds: the exact digits as text rather than a near value
        sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

// A REAL that already has no more than `decimals` places (a quantity of 2, an amount of 12.50)
// rounds to itself: it is the double nearest to its own whole number of places. Checked in
// binary: the decimal way, through text, was near a tenth of the work of storing a receipt line.
bool roundsToItself(sqlite3_value* value, int decimals)
{
    static constexpr double Powers[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr double LargestExactWhole = 9007199254740992.0;  // 2^53
    if (sqlite3_value_type(value) != SQLITE_FLOAT || decimals < 1 || decimals > int(std::size(Powers)))
        return false;
    const double x = sqlite3_value_double(value);
    const double power = Powers[decimals - 1];
    const double places = std::nearbyint(x * power);
    return x != 0 && std::fabs(places) < LargestExactWhole && places / power == x;
}

void sqlRound(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
        sqlite3_result_null(context);
        return;
    }
    const int decimals = argc > 1 ? std::clamp(sqlite3_value_int(argv[1]), -MaxExponent, MaxExponent) : 0;
    if (roundsToItself(argv[0], decimals)) {
        sqlite3_result_double(context, sqlite3_value_double(argv[0]));
        return;
    }
    const std::optional<Decimal> operand = roundOperand(argv[0]);
    if (!operand) {
        sqlite3_result_error(context, "Error converting data type varchar to numeric.", -1);
        return;
    }
    resultDecimal(context, roundHalfAwayFromZero(*operand, decimals), decimals);
}

void sqlGetDate(sqlite3_context* context, int, sqlite3_value**)
{
    resultQString(context, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

void sqlCaseChange(sqlite3_context* context, sqlite3_value* value, QString (*change)(const QString&))
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        sqlite3_result_null(context);
    else
        resultQString(context, change(valueQString(value)));
}

void sqlUpper(sqlite3_context* context, int, sqlite3_value** argv) { sqlCaseChange(context, argv[0], TurkishUpper); }
void sqlLower(sqlite3_context* context, int, sqlite3_value** argv) { sqlCaseChange(context, argv[0], TurkishLower); }

// --- Turkish case folding on UTF-8 text, without building QStrings -------------------------

// Next code point of UTF-8 text; a malformed byte reads as U+FFFD on its own.
char32_t nextCodePoint(std::string_view s, size_t& i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t extra = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        extra = 3;
        cp = lead & 0x07;
    }
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Upper case the Turkish way: i -> İ, ı -> I.
char32_t foldTurkish(char32_t c)
{
    if (c == U'i')
        return U'İ';
    if (c == U'ı')
        return U'I';
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') ? c - 32 : c;
    return QChar::toUpper(c);
}

std::u32string foldedText(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();)
        out.push_back(foldTurkish(nextCodePoint(s, i)));
    return out;
}

// What a search compares: Turkish upper case, with dotted and dotless I taken as one letter.
// Names typed on a keyboard without Turkish letters ("ISPANAK", "VIP") must still be found by
// "ıspanak" or "vip", and the other way round; equality of codes stays strict (TRCI).
std::u32string searchText(std::string_view s)
{
    std::u32string out = foldedText(s);
    for (char32_t& c : out) {
        if (c == U'İ')
            c = U'I';
    }
    return out;
}

// Sort weight of a folded letter: the Turkish alphabet order (C < Ç < D, G < Ğ, I < İ,
// O < Ö, S < Ş, U < Ü), everything else after ASCII in code-point order.
uint32_t turkishWeight(char32_t c)
{
    switch (c) {
    case U'Ç': return 'C' * 2 + 1;
    case U'Ğ': return 'G' * 2 + 1;
    case U'İ': return 'I' * 2 + 1;
    case U'Ö': return 'O' * 2 + 1;
    case U'Ş': return 'S' * 2 + 1;
    case U'Ü': return 'U' * 2 + 1;
    default: return c < 0x80 ? c * 2 : c + 0x100;
    }
}

std::string_view withoutTrailingBlanks(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

int compareTrci(void*, int lengthA, const void* dataA, int lengthB, const void* dataB)
{
    const std::string_view a = withoutTrailingBlanks({static_cast<const char*>(dataA), size_t(lengthA)});
    const std::string_view b = withoutTrailingBlanks({static_cast<const char*>(dataB), size_t(lengthB)});
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const uint32_t wa = turkishWeight(foldTurkish(nextCodePoint(a, i)));
        const uint32_t wb = turkishWeight(foldTurkish(nextCodePoint(b, j)));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

bool likeMatch(const std::u32string& pattern, const std::u32string& text, char32_t escape)
{
    size_t p = 0;
    size_t t = 0;
    size_t starPattern = std::u32string::npos;
    size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const char32_t pc = pattern[p];
            if (escape != 0 && pc == escape) {
                if (p + 1 < pattern.size() && pattern[p + 1] == text[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == U'%') {
                starPattern = ++p;
                starText = t;
                continue;
            } else if (pc == U'_' || pc == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starPattern == std::u32string::npos)
            return false;
        p = starPattern;
        t = ++starText;
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

void deleteFoldedPattern(void* pattern) { delete static_cast<std::u32string*>(pattern); }

// like(pattern, text[, escape]): "text LIKE pattern [ESCAPE escape]". The folded pattern is
// kept with the statement, so a LIKE over many rows folds it once.
void sqlLike(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL
        || (argc > 2 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(context);
        return;
    }
    char32_t escape = 0;
    if (argc > 2) {
        const std::u32string e = searchText(valueText(argv[2]));
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.front();
    }
    auto* cached = static_cast<std::u32string*>(sqlite3_get_auxdata(context, 0));
    const bool fresh = cached == nullptr;
    if (fresh)
        cached = new std::u32string(searchText(valueText(argv[0])));
    sqlite3_result_int(context, likeMatch(*cached, searchText(valueText(argv[1])), escape) ? 1 : 0);
    if (fresh)
        sqlite3_set_auxdata(context, 0, cached, deleteFoldedPattern);
}

QString fromText32(const std::u32string& text) { return QString::fromUcs4(text.data(), qsizetype(text.size())); }

// searchtext(text): the text as a search compares it (searchText). The product search index
// holds this of every name, code and barcode.
void sqlSearchText(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(context);
    else
        resultQString(context, fromText32(searchText(valueText(argv[0]))));
}

// The shortest run of letters a trigram index can look up.
constexpr size_t TrigramLength = 3;

// A phrase of a full-text query: the text in double quotes, a quote in it doubled.
QString ftsPhrase(const std::u32string& text)
{
    return u'"' + fromText32(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The runs of letters between the wildcards of a LIKE pattern, as the search compares them; a
// matching text holds each of them as it is.
std::vector<std::u32string> patternRuns(sqlite3_value* pattern)
{
    const std::u32string folded = searchText(valueText(pattern));
    std::vector<std::u32string> runs;
    for (size_t start = 0; start < folded.size();) {
        const size_t end = std::min(folded.find_first_of(U"%_", start), folded.size());
        if (end > start)
            runs.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return runs;
}

// How densely a full-text query's matches lie in an index: the stretch of rowids its first
// DensitySample matches cover, set against the stretch the index's first DensitySample rows
// cover. A dense query ("000" or "869" in every barcode, "STK" in every code) has a list of rows
// that takes milliseconds to read at half a million products; each probe reads at most
// DensitySample rows. A query of fewer matches than that is never dense.
constexpr int DensitySample = 256;
// Dense: at least one row in this many matches.
constexpr int DenseOneIn = 20;

using StatementHandle = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

StatementHandle prepareOn(sqlite3* db, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return StatementHandle(statement, sqlite3_finalize);
}

// What the probes of one connection found in one index, kept from search to search: the
// trigrams of a code or barcode ("869", "000", "STK") come back in every search, and probing
// them each time was a third of what the engine spent on a scanned barcode. The answers hold
// while the index stays as it was: a write to the file changes its data version, and then the
// index's structure record, which every change to the index rewrites, tells whether the index
// itself changed. No statement is kept between calls: the connection could not close while
// one of its statements lived on.
class IndexDensity {
public:
    explicit IndexDensity(const QString& index)
        : m_table(u'"' + QString(index).replace(u'"', QStringLiteral("\"\"")) + u'"')
    {
    }

    // Brings the kept answers in step with the index as `db` reads it; false when the index
    // cannot be read (the error is then the connection's).
    bool follow(sqlite3* db)
    {
        // The version is that of the file as the statement's read transaction sees it; a
        // statement that reads no table has none, and its version may be an old one.
        unsigned int version = 0;
        const bool versioned = sqlite3_txn_state(db, "main") != SQLITE_TXN_NONE
            && sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK;
        if (m_followed && versioned && version == m_version)
            return true;
        const StatementHandle read = prepareOn(
            db, QStringLiteral("SELECT block FROM \"%1_data\" WHERE id = 10").arg(m_table.mid(1, m_table.size() - 2)));
        if (!read)
            return false;
        QByteArray structure;
        if (sqlite3_step(read.get()) == SQLITE_ROW) {
            structure = QByteArray(static_cast<const char*>(sqlite3_column_blob(read.get(), 0)),
                                   sqlite3_column_bytes(read.get(), 0));
        }
        if (!m_followed || !versioned || structure != m_structure) {
            m_known.clear();
            m_indexSpan = -1;
            m_structure = structure;
        }
        m_version = version;
        m_followed = true;
        return true;
    }

    // Whether the full-text query's matches lie densely in the index, probed on `db` unless known.
    bool isDense(sqlite3* db, const QString& query)
    {
        const auto known = m_known.constFind(query);
        if (known != m_known.cend())
            return known.value();
        const StatementHandle probe = prepareOn(db, sample(QStringLiteral("WHERE %1 MATCH ?1").arg(m_table)));
        if (!probe)
            return false;
        const QByteArray utf8 = query.toUtf8();
        sqlite3_bind_text(probe.get(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        const bool sampled
            = sqlite3_step(probe.get()) == SQLITE_ROW && sqlite3_column_int(probe.get(), 0) == DensitySample;
        const double span = sampled ? sqlite3_column_double(probe.get(), 1) : 0;
        const bool dense = sampled && span <= indexSpan(db) * DenseOneIn;
        m_known.insert(query, dense);
        return dense;
    }

private:
    // The count and the stretch of rowids of the first DensitySample rows that `where` keeps.
    QString sample(const QString& where) const
    {
        return QStringLiteral("SELECT COUNT(*), MAX(rowid) - MIN(rowid) + 1 FROM (SELECT rowid FROM %1 %2 LIMIT %3)")
            .arg(m_table, where)
            .arg(DensitySample);
    }

    // The stretch of the index's first DensitySample rows; 0 when it cannot be read.
    double indexSpan(sqlite3* db)
    {
        if (m_indexSpan < 0) {
            const StatementHandle rows = prepareOn(db, sample(QString()));
            m_indexSpan = rows && sqlite3_step(rows.get()) == SQLITE_ROW ? sqlite3_column_double(rows.get(), 1) : 0;
        }
        return m_indexSpan;
    }

    QString m_table;  // quoted
    bool m_followed = false;
    unsigned int m_version = 0;
    QByteArray m_structure;
    double m_indexSpan = -1;
    QHash<QString, bool> m_known;
};

// The indexes' densities as one search function of one connection has found them (its user
// data): made when the function is registered, deleted with the connection.
class SearchDensities {
public:
    // The index's densities in step with the index; nullptr when it cannot be read.
    IndexDensity* follow(sqlite3* db, const QString& index)
    {
        std::unique_ptr<IndexDensity>& density = m_indexes[index];
        if (!density)
            density = std::make_unique<IndexDensity>(index);
        return density->follow(db) ? density.get() : nullptr;
    }

    static void destroy(void* densities) { delete static_cast<SearchDensities*>(densities); }

private:
    std::map<QString, std::unique_ptr<IndexDensity>> m_indexes;
};

// The shortest run whose trigrams are probed: a code or barcode typed whole or nearly so. A PLU
// number is shorter and shares no prefix with the others; probing it only cost time.
constexpr size_t ProbedRunLength = 7;

// A code or barcode as typed: digits among its letters, no blank, long enough to be probed.
bool isCodeLike(const std::u32string& run)
{
    return run.size() >= ProbedRunLength && run.find(U' ') == std::u32string::npos
        && std::any_of(run.begin(), run.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

QString columnPhrase(const QString& column, const std::u32string& text)
{
    return column + QStringLiteral(" : ") + ftsPhrase(text);
}

// The phrases of one typed run: the stretches of the run whose trigrams are each not dense, or
// the whole run when all of its trigrams are dense (then `whole` is set). A text that holds the
// run holds each stretch, so the query still finds every row the run finds; the LIKE drops the
// few more.
QStringList runPhrases(sqlite3* db, IndexDensity& density, const QString& column, const std::u32string& run,
                       bool& whole)
{
    QStringList phrases;
    size_t stretch = 0;  // first trigram of the current stretch of sparse ones
    const size_t trigrams = run.size() - TrigramLength + 1;
    for (size_t i = 0; i <= trigrams; ++i) {
        if (i < trigrams && !density.isDense(db, columnPhrase(column, run.substr(i, TrigramLength))))
            continue;
        if (i > stretch)
            phrases << columnPhrase(column, run.substr(stretch, i - stretch + TrigramLength - 1));
        stretch = i + 1;
    }
    whole = phrases.isEmpty();
    if (whole)
        phrases << columnPhrase(column, run);
    return phrases;
}

// searchmatch and searchsparse: the arguments are an index and pairs of a column and a pattern.
// With `sparse`, NULL also when the query is made of whole runs only and its matches are dense.
void searchQuery(sqlite3_context* context, int argc, sqlite3_value** argv, bool sparse)
{
    if (argc % 2 != 1) {
        sqlite3_result_error(context, "search functions take an index and pairs of a column and a pattern", -1);
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(context);
    IndexDensity* density = nullptr;
    const auto opened = [&] {
        return density
            || (density = static_cast<SearchDensities*>(sqlite3_user_data(context))->follow(db, valueQString(argv[0])));
    };
    QStringList phrases;
    bool wholeRunsOnly = true;
    for (int i = 1; i < argc; i += 2) {
        if (sqlite3_value_type(argv[i + 1]) == SQLITE_NULL)
            continue;
        const QString column = valueQString(argv[i]);
        for (const std::u32string& run : patternRuns(argv[i + 1])) {
            if (run.size() < TrigramLength)
                continue;
            // A run that is no code is its own phrase: the trigrams most rows hold are those of
            // the codes' and barcodes' shared prefixes and zeros, while a word of a name is in a
            // few products in a hundred at most, and probing a name's trigrams cost more than it
            // saved.
            if (!isCodeLike(run)) {
                phrases << columnPhrase(column, run);
                continue;
            }
            if (!opened()) {
                sqlite3_result_error(context, sqlite3_errmsg(db), -1);
                return;
            }
            bool whole = true;
            phrases << runPhrases(db, *density, column, run, whole);
            wholeRunsOnly = wholeRunsOnly && whole;
        }
    }
    const QString query = phrases.join(QStringLiteral(" AND "));
    if (!phrases.isEmpty() && sparse && wholeRunsOnly && !opened()) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        return;
    }
    if (phrases.isEmpty() || (sparse && wholeRunsOnly && density->isDense(db, query)))
        sqlite3_result_null(context);
    else
        resultQString(context, query);
}

// searchmatch(index, column, pattern[, column, pattern ...]): the full-text query that finds, in
// the trigram index `index` over searchtext() of the columns, every row whose column matches
// "%pattern%" with the LIKE above, and a few more that the LIKE then drops. The runs of three
// letters or more become phrases of the query (runPhrases), shorter ones cannot be looked up.
// NULL when no pattern has such a run: then every row must be read.
void sqlSearchMatch(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    searchQuery(context, argc, argv, false);
}

// searchsparse(index, column, pattern[, column, pattern ...]): searchmatch, or NULL when its
// matches are dense in the index (IndexDensity): then reading the rows in the list's order finds
// a page sooner than reading every match.
void sqlSearchSparse(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    searchQuery(context, argc, argv, true);
}

// searchbigrams(pattern): the full-text query that finds, in an index of the "bigram" tokenizer
// (below) over searchtext() of a column, every row whose column matches "%pattern%" with the
// LIKE above, and a few more that the LIKE then drops: a run of one or two letters is a token
// as it stands, a longer run each two letters side by side in it. NULL when the pattern has no
// letters: then every row must be read.
void sqlSearchBigrams(sqlite3_context* context, int, sqlite3_value** argv)
{
    QStringList phrases;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        for (const std::u32string& run : patternRuns(argv[0])) {
            for (size_t start = 0; start == 0 || start + 2 <= run.size(); ++start)
                phrases << ftsPhrase(run.substr(start, 2));
        }
    }
    if (phrases.isEmpty())
        sqlite3_result_null(context);
    else
        resultQString(context, phrases.join(QStringLiteral(" AND ")));
}

// The "bigram" tokenizer of the indexes that answer searches of one or two letters: a stored
// text's tokens are each of its letters and each two letters side by side, so that every run of
// one or two letters a text holds is a token of it. A phrase of a query is one token as it
// stands (searchbigrams makes them). The index holds no positions: its texts are short and only
// the rows that hold a token are wanted.
int bigramCreate(void*, const char**, int, Fts5Tokenizer** tokenizer)
{
    static char instance;  // the tokenizer keeps no state; FTS5 only needs a handle
    *tokenizer = reinterpret_cast<Fts5Tokenizer*>(&instance);
    return SQLITE_OK;
}

void bigramDelete(Fts5Tokenizer*) { }

int bigramTokenize(Fts5Tokenizer*, void* context, int flags, const char* text, int length,
                   int (*token)(void*, int, const char*, int, int, int))
{
    if (flags & FTS5_TOKENIZE_QUERY)
        return token(context, 0, text, length, 0, length);
    const std::string_view s(text, size_t(length));
    size_t previous = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        nextCodePoint(s, i);
        int rc = token(context, 0, text + start, int(i - start), int(start), int(i));
        if (rc == SQLITE_OK && start > 0)
            rc = token(context, 0, text + previous, int(i - previous), int(previous), int(i));
        if (rc != SQLITE_OK)
            return rc;
        previous = start;
    }
    return SQLITE_OK;
}

void registerBigramTokenizer(sqlite3* db)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    static fts5_tokenizer tokenizer {bigramCreate, bigramDelete, bigramTokenize};
    if (!api || api->xCreateTokenizer(api, "bigram", nullptr, &tokenizer, nullptr) != SQLITE_OK)
        throw EDatabaseError(
            QStringLiteral("Cannot register the bigram tokenizer: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

void sqlCheckEmailFormat(sqlite3_context* context, int, sqlite3_value** argv)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}$)"));
    const bool valid = sqlite3_value_type(argv[0]) != SQLITE_NULL && pattern.match(valueQString(argv[0])).hasMatch();
    sqlite3_result_int(context, valid ? 1 : 0);
}

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Registration {
    const char* name;
    int argumentCount;
    bool deterministic;
    SqlFunction function;
    bool searchesIndexes = false;  // keeps the indexes' densities (SearchDensities)
};

const Registration Registrations[] = {
    {"GETDATE", 0, false, sqlGetDate},
    {"ROUND", 1, true, sqlRound},
    {"ROUND", 2, true, sqlRound},
    {"UPPER", 1, true, sqlUpper},
    {"LOWER", 1, true, sqlLower},
    {"LIKE", 2, true, sqlLike},
    {"LIKE", 3, true, sqlLike},
    {"CHECKEMAILFORMAT", 1, true, sqlCheckEmailFormat},
    {"SEARCHTEXT", 1, true, sqlSearchText},
    {"SEARCHMATCH", -1, true, sqlSearchMatch, true},
    {"SEARCHSPARSE", -1, true, sqlSearchSparse, true},
    {"SEARCHBIGRAMS", 1, true, sqlSearchBigrams},
};

}  // namespace

std::optional<std::string> RoundDecimalText(std::string_view number, int digits)
{
    const std::optional<Decimal> d = parseDecimal(number);
    if (!d)
        return std::nullopt;
    return toText(roundHalfAwayFromZero(*d, std::clamp(digits, -MaxExponent, MaxExponent)));
}

void RegisterSessionContext(sqlite3* db, const SqliteSessionContext* values)
{
    const auto lookup = [](sqlite3_context* context, int, sqlite3_value** argv) {
        const auto* session = static_cast<const SqliteSessionContext*>(sqlite3_user_data(context));
        const auto* key = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const QVariant value = key ? session->value(QString::fromUtf8(key)) : QVariant();
        if (!value.isValid() || value.isNull())
            sqlite3_result_null(context);
        else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            sqlite3_result_int64(context, value.toLongLong());
        else
            sqlite3_result_text(context, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    };
    if (sqlite3_create_function_v2(db, "SESSION_CONTEXT", 1, SQLITE_UTF8, const_cast<SqliteSessionContext*>(values),
                                   lookup, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Cannot register the SQL function SESSION_CONTEXT: %1")
                                 .arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

void RegisterSqliteFunctions(sqlite3* db)
{
    for (const Registration& r : Registrations) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        // On failure SQLite itself destroys the user data.
        void* data = r.searchesIndexes ? new SearchDensities : nullptr;
        if (sqlite3_create_function_v2(db, r.name, r.argumentCount, flags, data, r.function, nullptr, nullptr,
                                       data ? SearchDensities::destroy : nullptr)
            != SQLITE_OK)
            throw EDatabaseError(QStringLiteral("Cannot register the SQL function %1: %2")
                                     .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
    if (sqlite3_create_collation_v2(db, "TRCI", SQLITE_UTF8, nullptr, compareTrci, nullptr) != SQLITE_OK)
        throw EDatabaseError(
            QStringLiteral("Cannot register the TRCI collation: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    registerBigramTokenizer(db);
    RegisterGetParams(db);
}

}  // namespace db
