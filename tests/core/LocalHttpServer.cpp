/*
 * Serves the web-client tests over a loopback TCP or TLS listener on a free port. Each
 * connection's bytes collect in a buffer of its own until the header block and the body named by
 * Content-Length have arrived. The request is then recorded and answered once by the responder or
 * by the set answer. Each answer closes the connection, so a client makes one request per
 * connection.
 */
#include "LocalHttpServer.h"

#include "TestCertificate.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace {

// Reason phrases for the statuses the tests use; any other status gets "Status".
QByteArray standardReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// For Https the server uses the built-in test certificate and key and asks clients for no
// certificate of their own.
std::unique_ptr<QTcpServer> makeServer(LocalHttpServer::Transport transport)
{
    if (transport == LocalHttpServer::Transport::Http)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(QByteArray(TestCertificatePem)));
    config.setPrivateKey(QSslKey(QByteArray(TestPrivateKeyPem), QSsl::Rsa));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(config);
    return server;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Transport transport)
    : m_transport(transport)
    , m_server(makeServer(transport))
    , m_body("{}")
    , m_contentType("application/json")
{
    // Port 0 lets the system pick a free port, which url() reads back from the server.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("test HTTP server could not listen on 127.0.0.1");
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::onConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

void LocalHttpServer::setAnswer(int status, const QByteArray& body, const QByteArray& contentType,
                                const QByteArray& reason)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
    // An empty reason becomes the standard phrase, e.g. 404 gives "Not Found".
    m_reason = reason.isEmpty() ? standardReason(status) : reason;
}

QString LocalHttpServer::url(const QString& path) const
{
    const QString scheme = m_transport == Transport::Http ? QStringLiteral("http") : QStringLiteral("https");
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server->serverPort()).arg(path);
}

void LocalHttpServer::onConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // Parenting the socket to the server object deletes any still-open socket along with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops the socket's buffer so a later socket at the same address starts empty.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onData(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Until the blank line after the headers arrives, the bytes wait in the buffer for the next
    // readyRead.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    RecordedRequest request;
    // Lines are split on "\n" and trimmed, so the "\r" of each CRLF is removed.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // E.g. headers ending at 100 with Content-Length 20 need 124 bytes: 100, plus 4 for the
    // CRLFCRLF, plus 20.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);
    m_requests << request;
    // A responder's answer wins and always uses the standard reason; returning nothing falls back
    // to the set answer and the silent flag. Both answers carry the set content type.
    const std::optional<CannedAnswer> canned = m_responder ? m_responder(request) : std::nullopt;
    if (canned && !canned->silent)
        answer(socket, canned->status, standardReason(canned->status), canned->body);
    else if (!canned && !m_silent)
        answer(socket, m_status, m_reason, m_body);
}

void LocalHttpServer::answer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body)
{
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    reply += "Content-Type: " + m_contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += body;
    socket->write(reply);
    socket->disconnectFromHost();
}
