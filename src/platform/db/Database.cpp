#include "platform/db/Database.h"

#include "platform/AppDir.h"
#include "platform/TurkishLocale.h"
#include "platform/db/Backend.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OdbcBackend.h"
#include "platform/db/RowCursor.h"
#include "platform/db/SqliteBackend.h"

#include <QDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace db {

namespace {

QStringView withoutMarker(QStringView name)
{
    return !name.isEmpty() && (name.front() == u'@' || name.front() == u':') ? name.mid(1) : name;
}

bool isCurrency(const QVariant& v) { return FieldTypeOf(v.metaType()) == TFieldType::Currency; }

bool isWholeNumber(const QVariant& v) { return FieldTypeOf(v.metaType()) == TFieldType::Integer; }

bool isFloating(const QVariant& v) { return FieldTypeOf(v.metaType()) == TFieldType::Float; }

// The failures of the paths every call takes are made out of line: building their messages in
// place gave each of those paths a frame of its own for them.
[[noreturn, gnu::noinline, gnu::cold]] void raiseDatabaseError(const QString& message)
{
    throw EDatabaseError(message);
}

// `message` names the thing with "%1".
[[noreturn, gnu::noinline, gnu::cold]] void nameNotFound(const char* message, QAnyStringView name)
{
    throw EDatabaseError(QString::fromLatin1(message).arg(name.toString()));
}

[[noreturn]] void badValue(const QVariant& v, const char* what)
{
    throw EDatabaseError(QStringLiteral("'%1' is not a valid %2 value.").arg(v.toString(), QLatin1String(what)));
}

// The shortest decimal text of the double, rounded to 4 decimals: what the slow path of
// currencyFromDouble does for every value.
std::optional<Currency> currencyFromDecimalText(double d)
{
    constexpr double Limit = 922337203685477.0;
    if (!std::isfinite(d) || std::fabs(d) >= Limit)
        return std::nullopt;
    if (std::fabs(d) < 1e-5)  // below half of the last place: 0, and keeps the text short
        return Currency();
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
    Currency money;
    if (result.ec != std::errc() || !Currency::tryParse(QString::fromLatin1(buffer, result.ptr - buffer), money))
        return std::nullopt;
    return money;
}

// A REAL read back as money: the shortest decimal text of the double (what was stored, not
// its binary approximation), rounded to 4 decimals as the money type rounds. The double scaled
// to ten-thousandths lies within a few thousandths of that text scaled alike (below 2^43 a
// double's spacing there is at most 2^-10), so unless it is that close to a half, both round to
// the same whole number and the text need not be written: the text of every money column read
// cost more than the rest of reading its row.
std::optional<Currency> currencyFromDouble(double d)
{
    constexpr double FastLimit = 0x1p43;
    constexpr double NearHalf = 0.01;
    const double scaled = d * double(Currency::Scale);
    if (std::fabs(scaled) < FastLimit) {
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > NearHalf)
            return Currency::fromRaw(int64_t(whole) + (fraction > 0.5 ? 1 : 0));
    }
    return currencyFromDecimalText(d);
}

std::optional<Currency> currencyFromWhole(qint64 whole)
{
    if (std::llabs(whole) > std::numeric_limits<int64_t>::max() / Currency::Scale)
        return std::nullopt;
    return Currency::fromRaw(whole * Currency::Scale);
}

std::optional<Currency> toCurrency(const QVariant& v)
{
    switch (FieldTypeOf(v.metaType())) {
    case TFieldType::Currency: return v.value<Currency>();
    case TFieldType::Integer:
    case TFieldType::Boolean: return currencyFromWhole(WholeNumberOf(v));
    case TFieldType::Float: return currencyFromDouble(v.toDouble());
    default: break;
    }
    Currency money;
    if (v.metaType().id() == QMetaType::QString && Currency::tryParse(v.toString(), money))
        return money;
    return std::nullopt;
}

std::optional<bool> toBoolean(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (isWholeNumber(v) || isFloating(v))
        return v.toDouble() != 0;
    if (isCurrency(v))
        return !v.value<Currency>().isZero();
    const QString text = v.toString().trimmed();
    if (text.compare(u"True", Qt::CaseInsensitive) == 0 || text == u"1")
        return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0 || text == u"0")
        return false;
    return std::nullopt;
}

std::optional<double> toDouble(const QVariant& v)
{
    if (isCurrency(v))
        return v.value<Currency>().toDouble();
    if (isWholeNumber(v) || isFloating(v) || v.metaType().id() == QMetaType::Bool)
        return v.toDouble();
    QString text = v.toString().trimmed();
    bool ok = false;
    double d = text.toDouble(&ok);
    if (!ok)
        d = text.replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<qint64> toInt64(const QVariant& v)
{
    const TFieldType type = FieldTypeOf(v.metaType());
    if (type == TFieldType::Integer || type == TFieldType::Boolean)
        return WholeNumberOf(v);
    if (type == TFieldType::Float || type == TFieldType::Currency) {
        const double d = std::nearbyint(type == TFieldType::Currency ? v.value<Currency>().toDouble() : v.toDouble());
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return std::nullopt;
        return qint64(d);
    }
    bool ok = false;
    const qint64 whole = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(whole) : std::nullopt;
}

QDateTime toDateTime(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QString: return ParseIsoDateTime(v.toString());
    default: return QDateTime();
    }
}

// Qt 6.4's move assignment of a QVarLengthArray loses a buffer the target held on the heap. The
// target is moved out of first, into a list that frees that buffer; the assignment then finds it
// empty in its own storage.
template <typename T, qsizetype Prealloc>
void moveAssign(QVarLengthArray<T, Prealloc>& target, QVarLengthArray<T, Prealloc>&& source)
{
    if (&target == &source)
        return;
    const QVarLengthArray<T, Prealloc> old(std::move(target));
    target = std::move(source);
}

// Room for `more` cells at the end, the array doubled when it grows: QVarLengthArray::reserve makes
// it exactly as large as asked, which for a list read a row at a time would be a copy of every
// row read before at each row.
template <typename T, qsizetype Prealloc> void makeRoom(QVarLengthArray<T, Prealloc>& cells, qsizetype more)
{
    const qsizetype needed = cells.size() + more;
    if (needed > cells.capacity())
        cells.reserve(std::max(needed, 2 * cells.capacity()));
}

// A code unit of a name in any of the views a caller may name it with.
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return uchar(c); }

template <typename View> View withoutMarker(View name)
{
    return !name.isEmpty() && (unit(name.front()) == u'@' || unit(name.front()) == u':') ? name.mid(1) : name;
}

// A letter as names compare case-insensitively; names are mostly ASCII, folded here without a
// look-up in the Unicode tables.
char16_t folded(char16_t u)
{
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return QChar(u).toCaseFolded().unicode();
}

// Case-insensitive hash of a field or parameter name, consistent with sameName.
template <typename View> size_t foldedHash(View name)
{
    size_t hash = 5381;
    for (qsizetype i = 0; i < name.size(); ++i)
        hash = hash * 33 + folded(unit(name[i]));
    return hash;
}

// Names compared case-insensitively, as QAnyStringView::compare(CaseInsensitive) compares them:
// code unit by code unit, so names of two lengths never match (a name in UTF-8 comes here only
// in ASCII). The spelling the caller used is tried first: it is nearly always the declared one.
template <typename View> bool sameName(QStringView a, View b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = unit(b[i]);
        if (x != y && folded(x) != folded(y))
            return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
    }
    return true;
}

// The name as the caller wrote it is the one declared, letter for letter, in nearly every look-up:
// compared so first, without folding either. A name in UTF-8 matches so only while it is ASCII.
template <typename View> bool spelledAs(QStringView declared, View name)
{
    if (declared.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = unit(name[i]);
        if (c != declared[i].unicode())
            return false;
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            if (c >= 0x80)
                return false;
        }
    }
    return true;
}

// The same for a name of any view: the look-up that a call's parameters and a row's fields take
// nearly every time, before any other.
bool spelledExactly(QStringView declared, QAnyStringView name)
{
    return declared.size() == name.size() && name.visit([declared](auto view) { return spelledAs(declared, view); });
}

// A name written in UTF-8 with letters beyond ASCII is looked up as UTF-16: its bytes are no
// letters of their own.
bool isAscii(QUtf8StringView name)
{
    return std::all_of(name.begin(), name.end(), [](auto c) { return unit(c) < 0x80; });
}

// Empty or only blanks, as trimmed() would leave it empty, without making the trimmed copy.
bool isBlankName(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Relative file names of the embedded database are read beside the executable.
QString databaseFile(const QString& dataSource)
{
    return QDir::isRelativePath(dataSource) ? QDir(AppDir()).filePath(dataSource) : dataSource;
}

}  // namespace

qint64 WholeNumberOf(const QVariant& value)
{
    const void* data = value.constData();
    switch (value.metaType().id()) {
    case QMetaType::Int: return *static_cast<const int*>(data);
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(data);
    case QMetaType::Bool: return *static_cast<const bool*>(data) ? 1 : 0;
    default: return value.toLongLong();
    }
}

TFieldType FieldTypeOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return TFieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return TFieldType::Float;
    case QMetaType::Bool: return TFieldType::Boolean;
    case QMetaType::QString: return TFieldType::String;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return TFieldType::DateTime;
    default: return type == QMetaType::fromType<Currency>() ? TFieldType::Currency : TFieldType::Unknown;
    }
}

QDateTime ParseIsoDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-')
        return QDateTime();
    const QDate date = QDate::fromString(t.left(10), Qt::ISODate);
    if (t.size() == 10)
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    if (t[10] != u' ' && t[10] != u'T')
        return QDateTime();
    const QTime time = QTime::fromString(t.mid(11), Qt::ISODateWithMs);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

QString StatementSnippet(const QString& sql) { return sql.simplified().left(200); }

// --- EDatabaseError -------------------------------------------------------------------------

EDatabaseError::EDatabaseError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString EDatabaseError::message() const { return QString::fromUtf8(what()); }

// --- parameters -----------------------------------------------------------------------------

namespace {

const TParameterDeclaration& noDeclaration()
{
    static const TParameterDeclaration none;
    return none;
}

}  // namespace

TParameter::TParameter()
    : m_declaration(&noDeclaration())
{
}

TParameter::TParameter(QString name, TFieldType type, TParamDirection direction, QVariant defaultValue)
    : m_declaration(new TParameterDeclaration {std::move(name), type, direction, std::move(defaultValue)})
    , m_ownsDeclaration(true)
{
}

TParameter::TParameter(const TParameter& other)
    : m_declaration(&noDeclaration())
{
    holdDeclaration(other.m_declaration);
    if (other.m_set)
        setValue(other.m_value);
}

TParameter::TParameter(TParameter&& other)
    : m_declaration(&noDeclaration())
{
    takeDeclaration(other);
    if (other.m_set)
        setValue(std::move(other.m_value));
}

TParameter& TParameter::operator=(const TParameter& other)
{
    if (this != &other) {
        holdDeclaration(other.m_declaration);
        if (other.m_set)
            setValue(other.m_value);
        else
            clear();
    }
    return *this;
}

TParameter& TParameter::operator=(TParameter&& other)
{
    if (this != &other) {
        takeDeclaration(other);
        if (other.m_set)
            setValue(std::move(other.m_value));
        else
            clear();
    }
    return *this;
}

// A copy keeps a declaration of its own: the list or parameter it was copied from may go first.
void TParameter::holdDeclaration(const TParameterDeclaration* declaration)
{
    const TParameterDeclaration* held
        = declaration == &noDeclaration() ? declaration : new TParameterDeclaration(*declaration);
    dropDeclaration();
    m_declaration = held;
    m_ownsDeclaration = held != &noDeclaration();
}

// What is moved out of a parameter that owns its declaration takes that one; out of a list, a
// copy, as the list may go first.
void TParameter::takeDeclaration(TParameter& other)
{
    if (!other.m_ownsDeclaration) {
        holdDeclaration(other.m_declaration);
        return;
    }
    dropDeclaration();
    m_declaration = std::exchange(other.m_declaration, &noDeclaration());
    m_ownsDeclaration = std::exchange(other.m_ownsDeclaration, false);
}

void TParameter::dropDeclaration() noexcept
{
    if (m_ownsDeclaration)
        delete m_declaration;
    m_declaration = &noDeclaration();
    m_ownsDeclaration = false;
}

void TParameter::unset() noexcept
{
    dropValue();
    m_set = false;
}

const QVariant& TParameter::nullValue()
{
    static const QVariant none;
    return none;
}

void TParameter::setValue(const QVariant& value)
{
    if (m_set)
        m_value = value;
    else
        new (&m_value) QVariant(value);
    m_set = true;
}

// Swapped into a value held already: a move assignment makes and destroys a QVariant of its own,
// for every value a call sets.
void TParameter::setValue(QVariant&& value)
{
    if (m_set)
        m_value.swap(value);
    else
        new (&m_value) QVariant(std::move(value));
    m_set = true;
}

void TParameter::setValue(const Currency& value) { setValue(QVariant::fromValue(value)); }

void TParameter::setNull() { setValue(QVariant()); }

// The declarations of a list and the hash table over their names.
struct TParameters::Declarations {
    std::vector<TParameterDeclaration> items;
    std::vector<int> table;  // open addressing: item + 1, 0 = empty slot
    bool twice = false;  // a name is declared twice: only the table finds its first declaration
    size_t firstSettable = 0;  // past a leading return value

    void index(size_t item)
    {
        const size_t mask = table.size() - 1;
        size_t slot = foldedHash(withoutMarker(QStringView(items[item].name))) & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = int(item) + 1;
    }
};

TParameters::TParameters() = default;

TParameters::TParameters(const TParameters& other)
    : m_declarations(other.m_declarations)
{
    refill(other.m_items);
}

TParameters::TParameters(TParameters&& other) noexcept = default;

TParameters& TParameters::operator=(const TParameters& other)
{
    if (this != &other) {
        m_declarations = other.m_declarations;
        refill(other.m_items);
        m_next = 0;
    }
    return *this;
}

TParameters& TParameters::operator=(TParameters&& other) noexcept
{
    if (this != &other) {
        m_declarations = std::move(other.m_declarations);
        moveAssign(m_items, std::move(other.m_items));
        m_next = other.m_next;
    }
    return *this;
}

TParameters::~TParameters() = default;

// The items anew over this list's declarations, with the values of `values`; an unset one has none.
void TParameters::refill(const Items& values)
{
    if (!m_items.empty())
        m_items.clear();
    m_items.reserve(values.size());
    const TParameterDeclaration* declaration = m_declarations ? m_declarations->items.data() : nullptr;
    for (const TParameter& value : values) {
        TParameter& item = m_items.emplace_back(TParameterListKey(), declaration++);
        if (value.m_set)
            item.setValue(value.m_value);
    }
}

namespace {

// The declaration of a name found in the hash table of a list's declarations; their count when
// there is none. Kept apart from the look-up in declaration order, which nearly every call takes.
template <typename Declared, typename View> size_t tableItem(const Declared& declared, View wanted)
{
    const size_t mask = declared.table.size() - 1;
    for (size_t slot = foldedHash(wanted) & mask; declared.table[slot] != 0; slot = (slot + 1) & mask) {
        const auto item = size_t(declared.table[slot] - 1);
        if (sameName(withoutMarker(QStringView(declared.items[item].name)), wanted))
            return item;
    }
    return declared.items.size();
}

}  // namespace

// A call sets its parameters mostly in the order they are declared: the declaration `next`
// (past the return value) is tried first, as the caller spelt the name and then folded, before
// the hash table. The place of the declaration found; their count for none.
template <typename View> size_t TParameters::position(View name, size_t next) const
{
    const Declarations& declared = *m_declarations;
    const size_t count = declared.items.size();
    if (next < count && declared.items[next].direction == TParamDirection::ReturnValue)
        ++next;
    const bool tryNext = !declared.twice && next < count;
    if (tryNext && spelledAs(declared.items[next].name, name))
        return next;
    if constexpr (std::is_same_v<View, QUtf8StringView>) {
        if (!isAscii(name))
            return position(QStringView(name.toString()), next);
    }
    const View wanted = withoutMarker(name);
    if (tryNext && sameName(withoutMarker(QStringView(declared.items[next].name)), wanted))
        return next;
    return tableItem(declared, wanted);
}

// The declaration after the last one found, when it is the name as the caller spelt it. Made part
// of each look-up that tries it: a call sets every parameter by name, for every line it stores.
[[gnu::always_inline]] inline TParameter* TParameters::atHint(QAnyStringView name)
{
    if (!m_declarations)
        return nullptr;
    const Declarations& declared = *m_declarations;
    const size_t next = std::max(m_next, declared.firstSettable);
    if (declared.twice || next >= size_t(m_items.size()) || !spelledExactly(declared.items[next].name, name))
        return nullptr;
    m_next = next + 1;
    return &m_items[qsizetype(next)];
}

// Found without making a QString of the name: a call names each of its parameters as a literal.
// Only a call's own list keeps where it found the last name: the declared lists a procedure
// catalogue shares between the connections of several threads are only read.
TParameter* TParameters::findParam(QAnyStringView name)
{
    if (TParameter* hinted = atHint(name))
        return hinted;
    if (!m_declarations)
        return nullptr;
    const size_t item = name.visit([this](auto view) { return position(view, m_next); });
    if (item >= size_t(m_items.size()))
        return nullptr;
    m_next = item + 1;
    return &m_items[qsizetype(item)];
}

const TParameter* TParameters::findParam(QAnyStringView name) const
{
    if (!m_declarations)
        return nullptr;
    const size_t item = name.visit([this](auto view) { return position(view, 0); });
    return item < size_t(m_items.size()) ? &m_items[qsizetype(item)] : nullptr;
}

void TParameters::clear()
{
    if (!m_items.empty())
        m_items.clear();
    m_declarations.reset();
    m_next = 0;
}

bool TParameters::declaredAs(const TParameters& other) const
{
    return m_declarations && m_declarations == other.m_declarations;
}

// A name declared twice stays found as its first declaration, as the linear search found it. The
// declarations shared with a copy are copied before they change.
void TParameters::add(TParameter parameter)
{
    const bool twice = findParam(parameter.name()) != nullptr;
    if (!m_declarations)
        m_declarations = std::make_shared<Declarations>();
    else if (m_declarations.use_count() > 1)
        m_declarations = std::make_shared<Declarations>(*m_declarations);
    Declarations& declared = *m_declarations;
    declared.twice = declared.twice || twice;
    declared.items.push_back(*parameter.m_declaration);
    if (declared.items.size() == 1 && parameter.direction() == TParamDirection::ReturnValue)
        declared.firstSettable = 1;
    if (declared.table.size() >= declared.items.size() * 2) {
        declared.index(declared.items.size() - 1);
    } else {
        declared.table.assign(std::max<size_t>(8, declared.table.size() * 2), 0);
        for (size_t item = 0; item < declared.items.size(); ++item)
            declared.index(item);
    }
    // The declarations may have moved: every item is made anew over them, keeping its value.
    Items items;
    items.reserve(qsizetype(declared.items.size()));
    const auto keep = [&items, &declared](TParameter& from) {
        TParameter& item = items.emplace_back(TParameterListKey(), &declared.items[size_t(items.size())]);
        if (from.m_set)
            item.setValue(std::move(from.m_value));
    };
    for (TParameter& item : m_items)
        keep(item);
    keep(parameter);
    moveAssign(m_items, std::move(items));
}

TParameter& TParameters::paramByName(QAnyStringView name)
{
    if (TParameter* hinted = atHint(name))
        return *hinted;
    if (TParameter* p = findParam(name))
        return *p;
    nameNotFound("Parameter '%1' not found.", name);
}

// --- record sets and fields -----------------------------------------------------------------

TFieldIndex::TFieldIndex(QStringList names)
    : m_names(std::move(names))
{
    const auto count = size_t(m_names.size());
    size_t capacity = 8;
    while (capacity < count * 2)
        capacity *= 2;
    m_slots.assign(capacity, 0);
    for (size_t c = 0; c < count; ++c) {
        const QStringView name(m_names[qsizetype(c)]);
        m_twice = m_twice || find(name) >= 0;
        size_t slot = foldedHash(name) & (capacity - 1);
        while (m_slots[slot] != 0)
            slot = (slot + 1) & (capacity - 1);
        m_slots[slot] = int(c) + 1;
    }
}

int TFieldIndex::indexOf(QAnyStringView name) const
{
    return name.visit([this](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            if (!isAscii(view))
                return find(QStringView(view.toString()));
        }
        return find(view);
    });
}

int TFieldIndex::indexOf(QAnyStringView name, int& next) const
{
    return name.visit([this, &next](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            if (!isAscii(view))
                return findFrom(QStringView(view.toString()), next);
        }
        return findFrom(view, next);
    });
}

// With a name standing twice the column tried first could be its second one.
template <typename View> int TFieldIndex::findFrom(View name, int& next) const
{
    if (!m_twice && next >= 0 && next < m_names.size() && sameName(m_names[next], name))
        return next++;
    const int column = find(name);
    if (column >= 0)
        next = column + 1;
    return column;
}

template <typename View> int TFieldIndex::find(View name) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = foldedHash(name) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const int column = m_slots[slot] - 1;
        if (sameName(m_names[column], name))
            return column;
    }
    return -1;
}

// --- cells ------------------------------------------------------------------------------------

// A QVariant of an engine's own type is held as that type; a typed NULL stays a QVariant, so
// value() gives it back as it came.
TCell::TCell(const QVariant& value)
    : m_integer(0)
{
    if (!value.isValid())
        return;
    const void* data = value.constData();
    if (!value.isNull()) {
        switch (value.metaType().id()) {
        case QMetaType::LongLong:
            m_integer = *static_cast<const qlonglong*>(data);
            m_kind = Kind::Integer;
            return;
        case QMetaType::Double:
            m_float = *static_cast<const double*>(data);
            m_kind = Kind::Float;
            return;
        case QMetaType::Bool:
            m_boolean = *static_cast<const bool*>(data);
            m_kind = Kind::Boolean;
            return;
        case QMetaType::QString:
            new (&m_text) QString(*static_cast<const QString*>(data));
            m_kind = Kind::Text;
            return;
        default: break;
        }
    }
    new (&m_other) QVariant(value);
    m_kind = Kind::Other;
}

TCell::TCell(const TCell& other)
    : m_integer(0)
{
    construct(other);
}

TCell::TCell(TCell&& other) noexcept
    : m_integer(0)
{
    construct(std::move(other));
}

TCell& TCell::operator=(const TCell& other)
{
    if (this != &other) {
        TCell copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TCell& TCell::operator=(TCell&& other) noexcept
{
    if (this != &other) {
        if (m_kind >= Kind::Text)
            destroy();
        construct(std::move(other));
    }
    return *this;
}

void TCell::destroy() noexcept
{
    if (m_kind == Kind::Text || m_kind == Kind::DateTimeText)
        m_text.~QString();
    else
        m_other.~QVariant();
    m_kind = Kind::Null;
}

void TCell::construct(const TCell& other)
{
    switch (other.m_kind) {
    case Kind::Text:
    case Kind::DateTimeText: new (&m_text) QString(other.m_text); break;
    case Kind::Other: new (&m_other) QVariant(other.m_other); break;
    default: m_integer = other.m_integer; break;
    }
    m_kind = other.m_kind;
}

void TCell::construct(TCell&& other) noexcept
{
    switch (other.m_kind) {
    case Kind::Text:
    case Kind::DateTimeText: new (&m_text) QString(std::move(other.m_text)); break;
    case Kind::Other: new (&m_other) QVariant(std::move(other.m_other)); break;
    default: m_integer = other.m_integer; break;
    }
    m_kind = other.m_kind;
}

QVariant TCell::value() const
{
    switch (m_kind) {
    case Kind::Integer: return QVariant(m_integer);
    case Kind::Float: return QVariant(m_float);
    case Kind::Boolean: return QVariant(m_boolean);
    case Kind::Text: return QVariant(m_text);
    case Kind::DateTimeText: {
        const QDateTime moment = ParseIsoDateTime(m_text);
        return moment.isValid() ? QVariant(moment) : QVariant(m_text);
    }
    case Kind::Other: return m_other;
    case Kind::Null: break;
    }
    return QVariant();
}

// --- record sets ----------------------------------------------------------------------------

TRecordSet::TRecordSet(const std::shared_ptr<const TFieldIndex>& names,
                       const std::shared_ptr<const std::vector<TFieldType>>& types) noexcept
    : fieldNames(names->names())
    , m_types(types)
    , m_index(names)
{
}

// A set moved from is left without rows.
TRecordSet::TRecordSet(TRecordSet&& other) noexcept
    : fieldNames(std::move(other.fieldNames))
    , m_types(std::move(other.m_types))
    , m_cells(std::move(other.m_cells))
    , m_width(other.m_width)
    , m_rows(std::exchange(other.m_rows, 0))
    , m_index(std::move(other.m_index))
    , m_nextColumn(other.m_nextColumn)
{
}

TRecordSet& TRecordSet::operator=(TRecordSet&& other) noexcept
{
    if (this != &other) {
        fieldNames = std::move(other.fieldNames);
        m_types = std::move(other.m_types);
        moveAssign(m_cells, std::move(other.m_cells));
        m_width = other.m_width;
        m_rows = std::exchange(other.m_rows, 0);
        m_index = std::move(other.m_index);
        m_nextColumn = other.m_nextColumn;
    }
    return *this;
}

const std::vector<TFieldType>& TRecordSet::fieldTypes() const
{
    static const std::vector<TFieldType> none;
    return m_types ? *m_types : none;
}

void TRecordSet::setFieldTypes(std::vector<TFieldType> types)
{
    m_types = std::make_shared<const std::vector<TFieldType>>(std::move(types));
}

void TRecordSet::setFieldTypes(std::shared_ptr<const std::vector<TFieldType>> types) { m_types = std::move(types); }

// Copied first while another set or the statement shares the types.
void TRecordSet::setFieldType(size_t column, TFieldType type)
{
    if (column >= fieldTypes().size() || (*m_types)[column] == type)
        return;
    auto changed = std::make_shared<std::vector<TFieldType>>(*m_types);
    (*changed)[column] = type;
    m_types = std::move(changed);
}

void TRecordSet::setWidth(size_t width)
{
    if (m_rows == 0)
        m_width = width;
    else if (width != m_width)
        throw EDatabaseError(
            QStringLiteral("A row of %1 values cannot join rows of %2.").arg(width).arg(qulonglong(m_width)));
}

std::vector<QVariant> TRecordSet::rowValues(int row) const
{
    std::vector<QVariant> values;
    values.reserve(m_width);
    for (size_t c = 0; c < m_width; ++c)
        values.push_back(value(row, int(c)));
    return values;
}

void TRecordSet::appendRow(const std::vector<QVariant>& values)
{
    setWidth(values.size());
    makeRoom(m_cells, qsizetype(values.size()));
    for (const QVariant& v : values)
        m_cells.emplace_back(v);
    ++m_rows;
}

TCell* TRecordSet::appendRow(int width)
{
    setWidth(size_t(width));
    const qsizetype first = m_cells.size();
    makeRoom(m_cells, width);
    for (int c = 0; c < width; ++c)
        m_cells.emplace_back();
    ++m_rows;
    return m_cells.data() + first;
}

void TRecordSet::appendRow(const TRecordSet& from, int row)
{
    setWidth(from.m_width);
    const qsizetype start = qsizetype(row) * qsizetype(from.m_width);
    m_cells.append(from.m_cells.constData() + start, qsizetype(from.m_width));
    ++m_rows;
}

void TRecordSet::removeRow(int row)
{
    const auto first = m_cells.cbegin() + qsizetype(row) * qsizetype(m_width);
    m_cells.erase(first, first + qsizetype(m_width));
    --m_rows;
}

void TRecordSet::takeRows(TRecordSet& from, int first, int count)
{
    if (count <= 0)
        return;
    setWidth(from.m_width);
    const qsizetype start = qsizetype(first) * qsizetype(from.m_width);
    const qsizetype cells = qsizetype(count) * qsizetype(from.m_width);
    makeRoom(m_cells, cells);
    for (qsizetype i = start; i < start + cells; ++i)
        m_cells.push_back(std::move(from.m_cells[i]));
    m_rows += count;
}

void TRecordSet::reorderRows(const std::vector<int>& order)
{
    QVarLengthArray<TCell, 4> cells;
    cells.reserve(m_cells.size());
    for (const int row : order) {
        const qsizetype start = qsizetype(row) * qsizetype(m_width);
        for (size_t c = 0; c < m_width; ++c)
            cells.push_back(std::move(m_cells[start + qsizetype(c)]));
    }
    moveAssign(m_cells, std::move(cells));
}

// The index describes fieldNames while both hold the same list: the index keeps its own reference,
// so a change to fieldNames copies the list first.
[[gnu::always_inline]] inline bool TRecordSet::indexDescribesNames() const
{
    return m_index && m_index->names().constData() == fieldNames.constData()
        && m_index->names().size() == fieldNames.size();
}

// The column after the last one found, when the caller spelt the name as the set does: nearly
// every read of a row's fields. Tried before the index folds case, and made part of each look-up.
[[gnu::always_inline]] inline int TRecordSet::hintedColumn(QAnyStringView name) const
{
    const int next = m_nextColumn;
    if (next >= fieldNames.size() || !indexDescribesNames() || !m_index->unique()
        || !spelledExactly(fieldNames[next], name))
        return -1;
    m_nextColumn = next + 1;
    return next;
}

int TRecordSet::indexedColumn(QAnyStringView name) const
{
    if (!indexDescribesNames())
        m_index = std::make_shared<const TFieldIndex>(fieldNames);
    return m_index->indexOf(name, m_nextColumn);
}

int TRecordSet::indexOf(QAnyStringView name) const
{
    if (const int hinted = hintedColumn(name); hinted >= 0)
        return hinted;
    return indexedColumn(name);
}

void TRecordSet::setFieldNames(std::shared_ptr<const TFieldIndex> index)
{
    fieldNames = index->names();
    m_index = std::move(index);
}

const TCell& TField::cell() const
{
    static const TCell null;
    if (!m_set || m_row < 0 || m_row >= m_set->rowCount() || m_column < 0 || m_column >= m_set->rowWidth())
        return null;
    return m_set->cell(m_row, m_column);
}

QString TField::fieldName() const { return m_set ? m_set->fieldNames.value(m_column) : QString(); }

TFieldType TField::dataType() const
{
    if (!m_set || m_column < 0)
        return TFieldType::Unknown;
    const std::vector<TFieldType>& types = m_set->fieldTypes();
    return size_t(m_column) < types.size() ? types[size_t(m_column)] : TFieldType::Unknown;
}

bool TField::isNull() const { return cell().isNull(); }

QVariant TField::value() const { return cell().value(); }

QString TField::asString() const
{
    const TCell& held = cell();
    const TFieldType type = dataType();
    if (held.kind() == TCell::Kind::Text && type != TFieldType::Boolean && type != TFieldType::Currency
        && type != TFieldType::Float)
        return held.text();
    const QVariant v = held.value();
    // Text read as text, the commonest case, without the conversions below; a NULL of that type
    // holds the null text too.
    if (v.metaType().id() == QMetaType::QString && type != TFieldType::Boolean && type != TFieldType::Currency
        && type != TFieldType::Float)
        return *static_cast<const QString*>(v.constData());
    if (v.isNull())
        return QString();
    if (type == TFieldType::Boolean) {
        if (const auto b = toBoolean(v))
            return *b ? QStringLiteral("True") : QStringLiteral("False");
    }
    if (type == TFieldType::Currency || isCurrency(v)) {
        if (const auto money = toCurrency(v))
            return money->toString();
    }
    if (type == TFieldType::Float && v.metaType().id() == QMetaType::QString) {
        if (const auto d = toDouble(v))
            return FormatFloatGeneral(*d);
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return FormatFloatGeneral(v.toDouble());
    case QMetaType::QDateTime: return FormatDateTimeTr(v.toDateTime());
    case QMetaType::QDate: return FormatDateTr(v.toDate());
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

int TField::asInteger() const
{
    const TCell& held = cell();
    const qint64 whole = held.kind() == TCell::Kind::Integer ? held.integer() : asLargeInt();
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw EDatabaseError(
            QStringLiteral("The value %1 of field '%2' is out of the integer range.").arg(whole).arg(fieldName()));
    return int(whole);
}

qint64 TField::asLargeInt() const
{
    const TCell& held = cell();
    // A whole number as the engines read it, at once.
    if (held.kind() == TCell::Kind::Integer)
        return held.integer();
    const QVariant v = held.value();
    // A NULL of that type holds 0 too.
    if (v.metaType().id() == QMetaType::LongLong)
        return *static_cast<const qlonglong*>(v.constData());
    if (v.isNull())
        return 0;
    const auto whole = toInt64(v);
    if (!whole)
        badValue(v, "integer");
    return *whole;
}

bool TField::asBoolean() const
{
    const TCell& held = cell();
    if (held.kind() == TCell::Kind::Boolean)
        return held.boolean();
    const QVariant v = held.value();
    if (v.isNull())
        return false;
    const auto b = toBoolean(v);
    if (!b)
        badValue(v, "boolean");
    return *b;
}

double TField::asFloat() const
{
    const TCell& held = cell();
    if (held.kind() == TCell::Kind::Float)
        return held.floating();
    const QVariant v = held.value();
    if (v.isNull())
        return 0;
    const auto d = toDouble(v);
    if (!d)
        badValue(v, "floating point");
    return *d;
}

Currency TField::asCurrency() const
{
    const TCell& held = cell();
    // Money as the embedded engine reads it, at once: a double, or a whole number where the
    // column's numeric affinity stored a whole amount as one.
    if (held.kind() == TCell::Kind::Float) {
        if (const auto money = currencyFromDouble(held.floating()))
            return *money;
    } else if (held.kind() == TCell::Kind::Integer) {
        if (const auto money = currencyFromWhole(held.integer()))
            return *money;
    }
    const QVariant v = held.value();
    // A NULL of that type holds 0 too.
    if (v.metaType().id() == QMetaType::Double) {
        if (const auto money = currencyFromDouble(*static_cast<const double*>(v.constData())))
            return *money;
    }
    if (v.isNull())
        return Currency();
    const auto money = toCurrency(v);
    if (!money)
        badValue(v, "currency");
    return *money;
}

std::optional<Currency> CurrencyOf(const QVariant& Value)
{
    return Value.isNull() ? std::optional<Currency>(Currency()) : toCurrency(Value);
}

QDateTime TField::asDateTime() const
{
    const QVariant v = cell().value();
    if (v.isNull())
        return QDateTime();
    const QDateTime moment = toDateTime(v);
    if (!moment.isValid())
        badValue(v, "date and time");
    return moment;
}

// --- connection -----------------------------------------------------------------------------

TDbConnection::TDbConnection() = default;

TDbConnection::~TDbConnection() = default;

void TDbConnection::setConnectionString(const QString& connectionString)
{
    if (connected())
        throw EDatabaseError(QStringLiteral("The connection string cannot change while the connection is open."));
    m_connectionString = connectionString;
}

QString TDbConnection::connectionString() const { return m_connectionString; }

QString TDbConnection::safeConnectionString() const { return MaskConnectionString(m_connectionString); }

void TDbConnection::setConnectionTimeout(int seconds) { m_connectionTimeout = seconds; }

void TDbConnection::setCommandTimeout(int seconds) { m_commandTimeout = seconds; }

void TDbConnection::open()
{
    if (connected())
        return;
    m_backend.reset();
    const ConnectionInfo info = ParseConnectionString(m_connectionString);
    std::unique_ptr<IBackend> backend;
    if (info.kind == BackendKind::Sqlite)
        backend = std::make_unique<SqliteBackend>(databaseFile(info.dataSource), m_connectionTimeout, info.definitions);
    else
        backend = std::make_unique<OdbcBackend>(info, m_connectionTimeout, m_commandTimeout);
    backend->open();
    for (const auto& [key, value] : m_sessionContext)
        backend->setSessionContext(key, value);
    m_backend = std::move(backend);
}

void TDbConnection::setSessionContext(const QString& key, const QVariant& value)
{
    const auto same = [&key](const auto& entry) { return entry.first == key; };
    m_sessionContext.removeIf(same);
    m_sessionContext.append({key, value});
    if (connected())
        m_backend->setSessionContext(key, value);
}

void TDbConnection::close()
{
    if (m_backend)
        m_backend->close();
    m_backend.reset();
}

bool TDbConnection::connected() const { return m_backend && m_backend->connected(); }

bool TDbConnection::opensOnAnyThread() const
{
    try {
        return ParseConnectionString(m_connectionString).kind == BackendKind::Sqlite;
    } catch (const EDatabaseError&) {
        return false;
    }
}

IBackend& TDbConnection::backend()
{
    if (!connected())
        raiseDatabaseError(QStringLiteral("The database connection is not open."));
    return *m_backend;
}

void TDbConnection::beginTrans(TDurability durability) { backend().beginTrans(durability); }

void TDbConnection::commitTrans() { backend().commitTrans(); }

void TDbConnection::rollbackTrans() { backend().rollbackTrans(); }

bool TDbConnection::inTransaction() const { return m_backend && m_backend->inTransaction(); }

void TDbConnection::execute(const QString& sql)
{
    IBackend& engine = backend();
    engine.setCommandTimeout(m_commandTimeout);
    engine.runStatement(sql, TParameters(), false);
}

void TDbConnection::executeScript(const QString& script) { backend().runScript(script); }

// --- data sets ------------------------------------------------------------------------------

TCustomDataSet::TCustomDataSet(TDbConnection& connection)
    : m_connection(&connection)
{
}

TCustomDataSet::~TCustomDataSet() = default;

void TCustomDataSet::setConnection(TDbConnection& connection)
{
    close();
    m_connection = &connection;
}

void TCustomDataSet::open()
{
    close();
    run(true);
    m_active = true;
    first();
}

void TCustomDataSet::execSQL()
{
    close();
    run(false);
    m_sets.clear();
}

void TCustomDataSet::openPaged(int rows)
{
    close();
    std::unique_ptr<IRowCursor> cursor = openCursor();
    TRecordSet set;
    const bool more = cursor->fetch(set, std::max(rows, 1));
    TRecordSets sets;
    if (!set.fieldNames.isEmpty())
        sets.push_back(std::move(set));
    setResults(std::move(sets));
    if (more && !m_sets.empty())
        m_cursor = std::move(cursor);
    m_active = true;
    first();
}

int TCustomDataSet::fetchMore(int rows)
{
    if (!m_cursor)
        return 0;
    TRecordSet& set = m_sets.front();
    const int before = set.rowCount();
    bool more = false;
    try {
        more = m_cursor->fetch(set, rows);
    } catch (...) {
        m_cursor.reset();
        throw;
    }
    if (!more)
        m_cursor.reset();
    return set.rowCount() - before;
}

std::unique_ptr<IRowCursor> TCustomDataSet::openCursor()
{
    run(true);
    TRecordSet first = m_sets.empty() ? TRecordSet() : std::move(m_sets.front());
    m_sets.clear();
    return std::make_unique<TBufferedCursor>(std::move(first));
}

void TCustomDataSet::close()
{
    m_cursor.reset();
    if (!m_sets.empty())
        m_sets.clear();
    m_active = false;
    m_set = 0;
    m_row = 0;
    m_bof = true;
    m_eof = true;
}

void TCustomDataSet::setResults(TRecordSets sets)
{
    moveAssign(m_sets, std::move(sets));
    m_set = 0;
}

const TRecordSet* TCustomDataSet::currentRecordset() const
{
    return m_active && m_set < m_sets.size() ? &m_sets[m_set] : nullptr;
}

const TRecordSet* TCustomDataSet::rowSet() const
{
    if (!m_active)
        raiseDatabaseError(QStringLiteral("The data set is closed."));
    return currentRecordset();
}

int TCustomDataSet::rowCount() const
{
    const TRecordSet* set = currentRecordset();
    return set ? set->rowCount() : 0;
}

bool TCustomDataSet::eof() const { return !m_active || m_eof; }

bool TCustomDataSet::bof() const { return !m_active || m_bof; }

bool TCustomDataSet::isEmpty() const { return rowCount() == 0; }

int TCustomDataSet::recordCount() const { return rowCount(); }

int TCustomDataSet::recNo() const { return rowCount() == 0 ? 0 : m_row + 1; }

void TCustomDataSet::first()
{
    rowSet();
    m_row = 0;
    m_bof = true;
    m_eof = rowCount() == 0;
}

// As the data-access layer the callers were written for: moving past the last row sets eof
// and stays on the last row; last() sets eof too.
void TCustomDataSet::next()
{
    rowSet();
    if (m_row + 1 < rowCount()) {
        ++m_row;
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void TCustomDataSet::prior()
{
    rowSet();
    if (m_row > 0) {
        --m_row;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void TCustomDataSet::last()
{
    rowSet();
    m_row = std::max(0, rowCount() - 1);
    m_bof = rowCount() == 0;
    m_eof = true;
}

bool TCustomDataSet::locate(const QString& fieldName, const QVariant& value)
{
    const TRecordSet* set = rowSet();
    const int column = set ? set->indexOf(fieldName) : -1;
    if (column < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName));
    for (int r = 0; r < rowCount(); ++r) {
        const QVariant cell = set->value(r, column);
        bool same = false;
        if (cell.isNull() || value.isNull())
            same = cell.isNull() && value.isNull();
        else if (cell.metaType().id() == QMetaType::QString || value.metaType().id() == QMetaType::QString)
            same = cell.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
        else if (const auto a = toDouble(cell), b = toDouble(value); a && b)
            same = *a == *b;
        else
            same = cell == value;
        if (same) {
            m_row = r;
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

int TCustomDataSet::fieldCount() const
{
    const TRecordSet* set = currentRecordset();
    return set ? int(set->fieldNames.size()) : 0;
}

QStringList TCustomDataSet::fieldNames() const
{
    const TRecordSet* set = currentRecordset();
    return set ? set->fieldNames : QStringList();
}

TField TCustomDataSet::fields(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw EDatabaseError(QStringLiteral("Field index %1 is out of range.").arg(index));
    return TField(currentRecordset(), index, m_row);
}

TField TCustomDataSet::fieldByName(QAnyStringView name) const
{
    const TRecordSet* set = currentRecordset();
    if (const int hinted = set ? set->hintedColumn(name) : -1; hinted >= 0)
        return TField(set, hinted, m_row);
    const int column = set ? set->indexedColumn(name) : -1;
    if (column < 0)
        nameNotFound("Field '%1' not found", name);
    return TField(set, column, m_row);
}

bool TCustomDataSet::hasField(QAnyStringView name) const
{
    const TRecordSet* set = currentRecordset();
    return set && set->indexOf(name) >= 0;
}

bool TCustomDataSet::nextRecordset()
{
    if (!m_active || m_set + 1 >= m_sets.size())
        return false;
    ++m_set;
    first();
    return true;
}

// --- stored procedures and queries ----------------------------------------------------------

TStoredProc::TStoredProc(TDbConnection& connection)
    : TCustomDataSet(connection)
{
}

TStoredProc::TStoredProc(TDbConnection& connection, const QString& procedureName)
    : TCustomDataSet(connection)
    , m_procedureName(procedureName)
{
    refreshParameters();
}

void TStoredProc::setProcedureName(const QString& name)
{
    if (name == m_procedureName)
        return;
    close();
    m_parameters.clear();
    m_procedureName = name;
}

void TStoredProc::refreshParameters()
{
    if (m_procedureName.isEmpty() || (m_procedureName.at(0).isSpace() && isBlankName(m_procedureName)))
        raiseDatabaseError(QStringLiteral("No procedure name is set."));
    m_parameters = connection().backend().describeProcedure(m_procedureName);
}

QVariant TStoredProc::returnValue() const { return m_returnValue; }

std::unique_ptr<IRowCursor> TStoredProc::openCursor()
{
    if (isBlankName(m_procedureName))
        throw EDatabaseError(QStringLiteral("No procedure name is set."));
    m_returnValue = QVariant();
    IBackend& engine = connection().backend();
    engine.setCommandTimeout(commandTimeout());
    return engine.openProcedureCursor(m_procedureName, m_parameters);
}

void TStoredProc::run(bool wantRows)
{
    if (m_procedureName.isEmpty() || (m_procedureName.at(0).isSpace() && isBlankName(m_procedureName)))
        raiseDatabaseError(QStringLiteral("No procedure name is set."));
    if (m_returnValue.isValid())
        m_returnValue = QVariant();
    IBackend& engine = connection().backend();
    engine.setCommandTimeout(commandTimeout());
    TRecordSets& sets = results();
    try {
        QVariant value = engine.runProcedure(m_procedureName, m_parameters, wantRows ? &sets : nullptr);
        m_returnValue.swap(value);
    } catch (...) {
        sets.clear();
        throw;
    }
}

TQuery::TQuery(TDbConnection& connection)
    : TCustomDataSet(connection)
{
}

void TQuery::setSQL(const QString& sql)
{
    close();
    m_parameters.clear();
    m_sql = sql;
}

TParameter& TQuery::addParam(const QString& name, const QVariant& value)
{
    TParameter* param = m_parameters.findParam(name);
    if (!param) {
        const QString fullName = name.startsWith(u'@') || name.startsWith(u':') ? name : u'@' + name;
        m_parameters.add(TParameter(fullName, FieldTypeOf(value.metaType()), TParamDirection::Input, QVariant()));
        param = &m_parameters[m_parameters.count() - 1];
    }
    param->setValue(value);
    return *param;
}

TParameter& TQuery::addParam(const QString& name, const Currency& value)
{
    return addParam(name, QVariant::fromValue(value));
}

void TQuery::run(bool wantRows)
{
    if (m_sql.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("No SQL statement is set."));
    IBackend& engine = connection().backend();
    engine.setCommandTimeout(commandTimeout());
    setResults(engine.runStatement(m_sql, m_parameters, wantRows));
}

}  // namespace db
