#include "TdsPeer.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Packet types.
constexpr int SqlBatch = 0x01;
constexpr int RpcRequest = 0x03;
constexpr int TabularResult = 0x04;
constexpr int Attention = 0x06;
constexpr int TransactionRequest = 0x0E;
constexpr int Login7 = 0x10;
constexpr int PreLogin = 0x12;

constexpr int PacketSize = 4096;
constexpr int HeaderSize = 8;
constexpr quint8 EndOfMessage = 0x01;

// Tokens.
constexpr char ColMetadata = char(0x81);
constexpr char Row = char(0xD1);
constexpr char Done = char(0xFD);
constexpr char DoneProc = char(0xFE);
constexpr char DoneInProc = char(0xFF);
constexpr char ReturnStatus = char(0x79);
constexpr char EnvChange = char(0xE3);
constexpr char LoginAck = char(0xAD);
constexpr char ErrorToken = char(0xAA);

constexpr quint16 DoneMore = 0x01;
constexpr quint16 DoneError = 0x02;
constexpr quint16 DoneCount = 0x10;
constexpr quint16 DoneAttention = 0x20;

// Turkish_CI_AS, as a Turkish branch's server has it: text in code page 1254.
const QByteArray TurkishCollation("\x1F\x04\xD0\x00\x00", 5);

// The procedures that drivers call by number.
QString wellKnownProcedure(quint16 id)
{
    static const char* const names[] = {nullptr,
                                        "sp_cursor",
                                        "sp_cursoropen",
                                        "sp_cursorprepare",
                                        "sp_cursorexecute",
                                        "sp_cursorprepexec",
                                        "sp_cursorunprepare",
                                        "sp_cursorfetch",
                                        "sp_cursoroption",
                                        "sp_cursorclose",
                                        "sp_executesql",
                                        "sp_prepare",
                                        "sp_execute",
                                        "sp_prepexec",
                                        "sp_prepexecrpc",
                                        "sp_unprepare"};
    return id < std::size(names) && names[id] ? QString::fromLatin1(names[id]) : QStringLiteral("#%1").arg(id);
}

// Little-endian writing and reading of a message.
class Writer {
public:
    Writer& u8(int v)
    {
        m_bytes.append(char(v));
        return *this;
    }
    Writer& u16(quint16 v) { return raw(qToLittleEndian(v)); }
    Writer& u32(quint32 v) { return raw(qToLittleEndian(v)); }
    Writer& u64(quint64 v) { return raw(qToLittleEndian(v)); }
    Writer& bytes(const QByteArray& b)
    {
        m_bytes.append(b);
        return *this;
    }
    Writer& utf16(const QString& s)
    {
        for (const QChar c : s)
            u16(c.unicode());
        return *this;
    }
    Writer& bVarchar(const QString& s) { return u8(int(s.size())).utf16(s); }
    const QByteArray& data() const { return m_bytes; }

private:
    template <typename T> Writer& raw(T v)
    {
        m_bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
    QByteArray m_bytes;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes, qsizetype at = 0)
        : m_bytes(bytes)
        , m_at(at)
    {
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool has(qsizetype n) const { return m_at + n <= m_bytes.size(); }
    quint8 u8() { return has(1) ? quint8(m_bytes[m_at++]) : 0; }
    quint16 u16() { return number<quint16>(); }
    quint32 u32() { return number<quint32>(); }
    quint64 u64() { return number<quint64>(); }
    QByteArray take(qsizetype n)
    {
        const QByteArray part = m_bytes.mid(m_at, n);
        m_at += n;
        return part;
    }
    void skip(qsizetype n) { m_at += n; }
    QString utf16(qsizetype chars)
    {
        const QByteArray b = take(chars * 2);
        return QString(reinterpret_cast<const QChar*>(b.constData()), b.size() / 2);
    }

private:
    template <typename T> T number()
    {
        if (!has(sizeof(T))) {
            m_at = m_bytes.size();
            return 0;
        }
        const T v = qFromLittleEndian<T>(m_bytes.constData() + m_at);
        m_at += sizeof(T);
        return v;
    }
    QByteArray m_bytes;  // shared, not copied
    qsizetype m_at;
};

bool readAll(int socket, char* into, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::read(socket, into, size_t(size));
        if (n <= 0)
            return false;
        into += n;
        size -= n;
    }
    return true;
}

bool writeAll(int socket, const QByteArray& bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// One message of the driver (its packets up to the end-of-message one): its type, or 0 when the
// connection ended or the peer is stopping.
int readMessage(int socket, int stop, QByteArray& message)
{
    message.clear();
    for (;;) {
        pollfd fds[] = {{socket, POLLIN, 0}, {stop, POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0 || fds[1].revents)
            return 0;
        char header[HeaderSize];
        if (!readAll(socket, header, HeaderSize))
            return 0;
        const int length = qFromBigEndian<quint16>(header + 2);
        QByteArray payload(length - HeaderSize, Qt::Uninitialized);
        if (length < HeaderSize || !readAll(socket, payload.data(), payload.size()))
            return 0;
        message += payload;
        if (quint8(header[1]) & EndOfMessage)
            return quint8(header[0]);
    }
}

bool sendMessage(int socket, const QByteArray& message)
{
    qsizetype at = 0;
    quint8 number = 1;
    do {
        const qsizetype size = std::min<qsizetype>(message.size() - at, PacketSize - HeaderSize);
        const bool last = at + size >= message.size();
        QByteArray packet(HeaderSize, '\0');
        packet[0] = char(TabularResult);
        packet[1] = char(last ? EndOfMessage : 0);
        qToBigEndian<quint16>(quint16(HeaderSize + size), packet.data() + 2);
        packet[6] = char(number++);
        packet += message.mid(at, size);
        if (!writeAll(socket, packet))
            return false;
        at += size;
    } while (at < message.size());
    return true;
}

QByteArray preLoginReply()
{
    const std::pair<int, QByteArray> options[] = {
        {0, QByteArray("\x0F\x00\x07\xD0\x00\x00", 6)},  // version 15.0.2000
        {1, QByteArray(1, '\x02')},  // encryption not supported
        {2, QByteArray(1, '\0')},  // instance: the default
        {4, QByteArray(1, '\0')},  // no MARS
    };
    QByteArray head;
    QByteArray body;
    const int start = int(std::size(options)) * 5 + 1;
    for (const auto& [token, data] : options) {
        head.append(char(token));
        head.append(char((start + body.size()) >> 8)).append(char(start + body.size()));
        head.append(char(data.size() >> 8)).append(char(data.size()));
        body += data;
    }
    return head + char(0xFF) + body;
}

QByteArray envChange(int type, const QByteArray& values)
{
    return Writer().u8(EnvChange).u16(quint16(values.size() + 1)).u8(type).bytes(values).data();
}

QByteArray done(char token, quint16 status, quint64 rows = 0)
{
    return Writer().u8(token).u16(status).u16(0).u64(rows).data();
}

QByteArray errorToken(const TdsPeer::ServerError& error)
{
    const QByteArray body = Writer()
                                .u32(quint32(error.number))
                                .u8(1)  // state
                                .u8(error.severity)
                                .u16(quint16(error.message.size()))
                                .utf16(error.message)
                                .bVarchar(QStringLiteral("SUBE"))
                                .bVarchar(QString())
                                .u32(1)  // line
                                .data();
    return Writer().u8(ErrorToken).u16(quint16(body.size())).bytes(body).data();
}

QString loginText(const QByteArray& login, int offsetAt)
{
    Reader fields(login, offsetAt);
    const quint16 offset = fields.u16();
    const quint16 chars = fields.u16();
    return Reader(login, offset).utf16(chars);
}

// Login passwords go with each byte's halves swapped and XORed with 0xA5.
QString loginPassword(const QByteArray& login)
{
    Reader fields(login, 44);
    const quint16 offset = fields.u16();
    QByteArray plain = login.mid(offset, fields.u16() * 2);
    for (char& c : plain) {
        const quint8 b = quint8(c) ^ 0xA5;
        c = char(quint8((b << 4) | (b >> 4)));
    }
    return QString(reinterpret_cast<const QChar*>(plain.constData()), plain.size() / 2);
}

QByteArray loginReply(const QString& database)
{
    const QByteArray databaseChange = Writer().bVarchar(database).bVarchar(QStringLiteral("master")).data();
    const QByteArray collation = Writer().u8(5).bytes(TurkishCollation).u8(0).data();
    const QByteArray packetSize = Writer().bVarchar(QStringLiteral("4096")).bVarchar(QStringLiteral("4096")).data();
    const QByteArray ack = Writer()
                               .u8(1)  // T-SQL
                               .bytes(QByteArray("\x74\x00\x00\x04", 4))
                               .bVarchar(QStringLiteral("Zentoria TDS peer"))
                               .bytes(QByteArray("\x0F\x00\x07\xD0", 4))
                               .data();
    return envChange(1, databaseChange) + envChange(7, collation) + envChange(4, packetSize)
        + Writer().u8(LoginAck).u16(quint16(ack.size())).bytes(ack).data() + done(Done, 0);
}

// What stands in the message after the headers of a TDS 7.2 request.
qsizetype afterHeaders(const QByteArray& message) { return Reader(message).u32(); }

QString decimalText(Reader& value, int length, int scale)
{
    const bool positive = value.u8() == 1;
    quint64 magnitude = 0;  // every value of money fits
    const QByteArray digits = value.take(length - 1);
    for (qsizetype i = digits.size(); i-- > 0;)
        magnitude = (magnitude << 8) | quint8(digits[i]);
    QString text;
    do {
        text.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0 || text.size() <= scale);
    if (scale > 0)
        text.insert(text.size() - scale, u'.');
    return positive ? text : u'-' + text;
}

QString dateText(int daysSinceYearOne) { return QDate(1, 1, 1).addDays(daysSinceYearOne).toString(Qt::ISODate); }

// Reads one parameter's TYPE_INFO and value; false for a type this peer does not read.
bool readParam(Reader& in, TdsPeer::Param& param)
{
    param.type = in.u8();
    switch (param.type) {
    case 0xE7:
    case 0xEF:
    case 0xA7:
    case 0xAF:
    case 0xA5:
    case 0xAD: {
        const bool text = param.type != 0xA5 && param.type != 0xAD;
        const quint16 maxLength = in.u16();
        if (text)
            in.skip(5);  // collation
        QByteArray bytes;
        if (maxLength == 0xFFFF) {
            param.null = in.u64() == ~quint64(0);
            for (quint32 chunk = param.null ? 0 : in.u32(); chunk > 0; chunk = in.u32())
                bytes += in.take(chunk);
        } else {
            const quint16 length = in.u16();
            param.null = length == 0xFFFF;
            bytes = param.null ? QByteArray() : in.take(length);
        }
        const bool wide = param.type == 0xE7 || param.type == 0xEF;
        param.value = wide ? QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2)
            : text         ? QString::fromLatin1(bytes)
                           : QString::fromLatin1(bytes.toHex());
        return true;
    }
    case 0x63:
    case 0x23: {
        in.u32();  // largest length
        in.skip(5);  // collation
        const quint32 length = in.u32();
        param.null = length == 0xFFFFFFFF;
        const QByteArray bytes = param.null ? QByteArray() : in.take(length);
        param.value = param.type == 0x63 ? QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2)
                                         : QString::fromLatin1(bytes);
        return true;
    }
    case 0x26:
    case 0x68:
    case 0x6D:
    case 0x6E:
    case 0x6F: {
        in.u8();  // size
        const quint8 length = in.u8();
        param.null = length == 0;
        Reader value(in.take(length));
        if (param.null)
            return true;
        if (param.type == 0x26)
            param.value = length == 8 ? QString::number(qint64(value.u64())) : QString::number(qint32(value.u32()));
        else if (param.type == 0x68)
            param.value = QString::number(value.u8());
        else if (param.type == 0x6D)
            param.value = QStringLiteral("float");
        else if (param.type == 0x6E)
            param.value = QStringLiteral("money");
        else
            param.value = QStringLiteral("datetime");
        return true;
    }
    case 0x6A:
    case 0x6C: {
        in.u8();  // size
        in.u8();  // precision
        const int scale = in.u8();
        const quint8 length = in.u8();
        param.null = length == 0;
        if (!param.null) {
            Reader value(in.take(length));
            param.value = decimalText(value, length, scale);
        }
        return true;
    }
    case 0x2A: {
        const int scale = in.u8();
        const quint8 length = in.u8();
        param.null = length == 0;
        if (param.null)
            return true;
        Reader value(in.take(length));
        const QByteArray time = value.take(length - 3);
        quint64 units = 0;
        for (qsizetype i = time.size(); i-- > 0;)
            units = (units << 8) | quint8(time[i]);
        const QByteArray date = value.take(3);
        const int days = quint8(date[0]) | quint8(date[1]) << 8 | quint8(date[2]) << 16;
        quint64 perSecond = 1;
        for (int i = 0; i < scale; ++i)
            perSecond *= 10;
        param.value = dateText(days) + u' '
            + QTime(0, 0).addMSecs(int(units * 1000 / perSecond)).toString(QStringLiteral("HH:mm:ss.zzz"));
        return true;
    }
    default: return false;
    }
}

TdsPeer::Request rpcRequest(const QByteArray& message)
{
    Reader in(message, afterHeaders(message));
    TdsPeer::Request request;
    request.kind = TdsPeer::Request::Rpc;
    const quint16 nameLength = in.u16();
    request.text = nameLength == 0xFFFF ? wellKnownProcedure(in.u16()) : in.utf16(nameLength);
    in.u16();  // option flags
    while (!in.atEnd()) {
        TdsPeer::Param param;
        param.name = in.utf16(in.u8());
        in.u8();  // status flags
        if (!readParam(in, param)) {
            param.value = QStringLiteral("?");
            request.params.push_back(param);
            break;
        }
        request.params.push_back(param);
    }
    return request;
}

TdsPeer::Request transactionRequest(const QByteArray& message)
{
    Reader in(message, afterHeaders(message));
    const quint16 type = in.u16();
    TdsPeer::Request request;
    request.kind = TdsPeer::Request::Transaction;
    request.text = type == 5 ? QStringLiteral("BEGIN")
        : type == 7          ? QStringLiteral("COMMIT")
        : type == 8          ? QStringLiteral("ROLLBACK")
                             : QStringLiteral("#%1").arg(type);
    return request;
}

QByteArray transactionReply(const QString& request)
{
    const QByteArray descriptor("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
    if (request == u"BEGIN")
        return envChange(8, Writer().u8(8).bytes(descriptor).u8(0).data()) + done(Done, 0);
    const int type = request == u"COMMIT" ? 9 : 10;
    return envChange(type, Writer().u8(0).u8(8).bytes(descriptor).data()) + done(Done, 0);
}

// Text in code page 1254: Latin-1 but for the six letters of Turkish's own.
QByteArray codePage1254(const QString& text)
{
    static const std::pair<char16_t, char> turkish[] = {{u'Ğ', char(0xD0)}, {u'ğ', char(0xF0)}, {u'İ', char(0xDD)},
                                                        {u'ı', char(0xFD)}, {u'Ş', char(0xDE)}, {u'ş', char(0xFE)}};
    QByteArray bytes;
    for (const QChar c : text) {
        const auto* found = std::find_if(std::begin(turkish), std::end(turkish),
                                         [c](const auto& pair) { return pair.first == c.unicode(); });
        bytes.append(found != std::end(turkish) ? found->second : c.unicode() < 0x100 ? char(c.unicode()) : '?');
    }
    return bytes;
}

void columnType(Writer& out, TdsPeer::ColumnType type)
{
    switch (type) {
    case TdsPeer::ColumnType::NVarChar: out.u8(0xE7).u16(200).bytes(TurkishCollation); break;
    case TdsPeer::ColumnType::VarChar: out.u8(0xA7).u16(100).bytes(TurkishCollation); break;
    case TdsPeer::ColumnType::Int: out.u8(0x26).u8(4); break;
    case TdsPeer::ColumnType::Bit: out.u8(0x68).u8(1); break;
    case TdsPeer::ColumnType::Money: out.u8(0x6E).u8(8); break;
    case TdsPeer::ColumnType::DateTime: out.u8(0x6F).u8(8); break;
    }
}

void columnValue(Writer& out, TdsPeer::ColumnType type, const QVariant& value)
{
    const bool null = value.isNull();
    switch (type) {
    case TdsPeer::ColumnType::NVarChar:
        if (null)
            out.u16(0xFFFF);
        else
            out.u16(quint16(value.toString().size() * 2)).utf16(value.toString());
        break;
    case TdsPeer::ColumnType::VarChar:
        if (null)
            out.u16(0xFFFF);
        else
            out.u16(quint16(codePage1254(value.toString()).size())).bytes(codePage1254(value.toString()));
        break;
    case TdsPeer::ColumnType::Int: null ? out.u8(0) : out.u8(4).u32(quint32(value.toInt())); break;
    case TdsPeer::ColumnType::Bit: null ? out.u8(0) : out.u8(1).u8(value.toBool() ? 1 : 0); break;
    case TdsPeer::ColumnType::Money: {
        const quint64 raw = quint64(value.value<Currency>().raw());
        null ? out.u8(0) : out.u8(8).u32(quint32(raw >> 32)).u32(quint32(raw));
        break;
    }
    case TdsPeer::ColumnType::DateTime: {
        const QDateTime moment = value.toDateTime();
        const qint64 days = QDate(1900, 1, 1).daysTo(moment.date());
        const qint64 ticks = qint64(moment.time().msecsSinceStartOfDay()) * 300 / 1000;
        null ? out.u8(0) : out.u8(8).u32(quint32(days)).u32(quint32(ticks));
        break;
    }
    }
}

}  // namespace

TdsPeer::TdsPeer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(m_listener, 4) == 0
        && ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        m_port = ntohs(address.sin_port);
    if (::pipe2(m_stop, O_CLOEXEC) == 0)
        m_thread = std::thread([this] { serve(); });
}

TdsPeer::~TdsPeer()
{
    if (m_thread.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stop[1], &stop, 1);
        m_thread.join();
    }
    for (const int fd : {m_listener, m_stop[0], m_stop[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

QString TdsPeer::connectionString(const QString& rest) const
{
    return QStringLiteral("Provider=SQLOLEDB.1;Data Source=127.0.0.1,%1;").arg(m_port) + rest;
}

void TdsPeer::setAnswerLogin(bool answer)
{
    const std::lock_guard lock(m_mutex);
    m_answerLogin = answer;
}

void TdsPeer::setAnswer(Answer answer)
{
    const std::lock_guard lock(m_mutex);
    m_answer = answer;
}

void TdsPeer::setTransactionError(std::optional<ServerError> error)
{
    const std::lock_guard lock(m_mutex);
    m_transactionError = std::move(error);
}

void TdsPeer::setAnswerTypeInfo(bool answer)
{
    const std::lock_guard lock(m_mutex);
    m_answerTypeInfo = answer;
}

void TdsPeer::setReplyDelay(int milliseconds)
{
    const std::lock_guard lock(m_mutex);
    m_replyDelayMs = milliseconds;
}

void TdsPeer::queueReply(std::vector<ResultSet> sets)
{
    const std::lock_guard lock(m_mutex);
    m_replies.push_back(std::move(sets));
}

TdsPeer::Login TdsPeer::login() const
{
    const std::lock_guard lock(m_mutex);
    return m_login;
}

std::vector<TdsPeer::Request> TdsPeer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

int TdsPeer::attentions() const
{
    const std::lock_guard lock(m_mutex);
    return m_attentions;
}

void TdsPeer::serve()
{
    for (;;) {
        pollfd fds[] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0 || fds[1].revents)
            return;
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        const bool stopping = !serveConnection(socket);
        ::close(socket);
        if (stopping)
            return;
    }
}

// Serves one connection until the driver leaves or the answer is to hang up; false when the peer
// is stopping.
bool TdsPeer::serveConnection(int socket)
{
    QByteArray message;
    for (;;) {
        const int type = readMessage(socket, m_stop[0], message);
        if (type == 0) {
            pollfd stop {m_stop[0], POLLIN, 0};
            return ::poll(&stop, 1, 0) == 0;
        }
        if (!handle(socket, type, message))
            return true;
    }
}

// Records a message and answers it; false to hang up.
bool TdsPeer::handle(int socket, int type, const QByteArray& message)
{
    std::unique_lock lock(m_mutex);
    switch (type) {
    case PreLogin: return !m_answerLogin || sendMessage(socket, preLoginReply());
    case Login7:
        m_login = {loginText(message, 40), loginPassword(message), loginText(message, 48), loginText(message, 68),
                   qFromLittleEndian<quint32>(message.constData() + 4)};
        return sendMessage(socket, loginReply(m_login.database));
    case Attention: ++m_attentions; return sendMessage(socket, done(Done, DoneAttention));
    case TransactionRequest:
        m_requests.push_back(transactionRequest(message));
        if (m_answer == Answer::HangUp)
            return false;
        if (m_answer == Answer::Silence)
            return true;
        if (m_transactionError)
            return sendMessage(socket, errorToken(*m_transactionError) + done(Done, DoneError));
        return sendMessage(socket, transactionReply(m_requests.back().text));
    case SqlBatch:
    case RpcRequest: break;
    default: return false;
    }
    if (type == SqlBatch)
        m_requests.push_back(
            {Request::Batch,
             Reader(message, afterHeaders(message)).utf16((message.size() - afterHeaders(message)) / 2),
             {}});
    else
        m_requests.push_back(rpcRequest(message));
    if (m_answer == Answer::HangUp)
        return false;
    if (m_answer == Answer::Silence)
        return true;
    if (m_answerTypeInfo && type == SqlBatch && m_requests.back().text.startsWith(QStringLiteral("sp_datatype_info")))
        return sendMessage(socket, dateTimeTypeInfo());
    const QByteArray answer = reply(type == RpcRequest);
    if (const int delay = m_replyDelayMs; delay > 0) {
        lock.unlock();
        pollfd stop {m_stop[0], POLLIN, 0};
        if (::poll(&stop, 1, delay) != 0)
            return false;
    }
    return sendMessage(socket, answer);
}

// The next queued result sets, each ended by a DONE that says whether more follow; an RPC's
// reply ends with its return status and DONEPROC.
// What the server says of its date and time type when the driver asks at login (Qt's driver
// takes from it how many decimals of a second a bound moment keeps): datetime, 23 characters
// with its milliseconds. It stands before the replies queued.
QByteArray TdsPeer::dateTimeTypeInfo()
{
    m_replies.push_front({{{{"TYPE_NAME", ColumnType::NVarChar}, {"DATA_TYPE", ColumnType::Int},
                            {"PRECISION", ColumnType::Int}},
                           {{QStringLiteral("datetime"), 11, 23}}}});
    return reply(false);
}

QByteArray TdsPeer::reply(bool toRpc)
{
    std::vector<ResultSet> sets;
    if (!m_replies.empty()) {
        sets = std::move(m_replies.front());
        m_replies.pop_front();
    }
    Writer out;
    for (size_t s = 0; s < sets.size(); ++s) {
        const ResultSet& set = sets[s];
        if (!set.columns.empty())
            out.u8(ColMetadata).u16(quint16(set.columns.size()));
        for (const Column& column : set.columns) {
            out.u32(0).u16(0x0001);  // user type; nullable
            columnType(out, column.type);
            out.bVarchar(column.name);
        }
        for (const std::vector<QVariant>& row : set.rows) {
            out.u8(Row);
            for (size_t c = 0; c < set.columns.size(); ++c)
                columnValue(out, set.columns[c].type, row[c]);
        }
        if (set.error)
            out.bytes(errorToken(*set.error));
        const bool more = toRpc || s + 1 < sets.size();
        const quint16 status = quint16(DoneCount | (more ? DoneMore : 0) | (set.error ? DoneError : 0));
        out.bytes(done(toRpc ? DoneInProc : Done, status, set.rows.size()));
    }
    if (!toRpc)
        return sets.empty() ? done(Done, 0) : out.data();
    return out.data() + Writer().u8(ReturnStatus).u32(0).data() + done(DoneProc, 0);
}
