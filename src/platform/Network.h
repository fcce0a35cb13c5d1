#pragma once
// Web requests and UDP exchanges, behind interfaces of the program's own. They run on Qt Network
// in the network module (platform/network, the library zentoria_network), loaded with the first
// request or socket a till makes: Qt Network and what it loads (Kerberos, the proxy library, the
// resolver) cost a till nothing at its start, nor ever when it talks to nobody.
//
// None of the calls serves events: the caller waits (TimeService) and looks again.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

struct TWebRequest {
    QUrl url;
    QByteArray method;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;  // sent as given
    // Lets pass what a self-made certificate brings: an unknown or untrusted authority, a wrong
    // usage, a wrong host name, dates out of range.
    bool ignoreCertificateErrors = false;
    bool systemProxy = false;  // else no proxy
    // An answer past it, announced or arriving, is aborted as it comes, little more than it ever
    // held; 0: no bound.
    qint64 maxBytes = 0;
};

// A web request under way.
class IWebReply {
public:
    virtual ~IWebReply() = default;
    virtual bool isFinished() const = 0;
    // How long the server has sent nothing and taken nothing of the request (since the start, at first).
    virtual qint64 quietMs() const = 0;
    // Aborted because the answer went past the request's maxBytes.
    virtual bool tooLarge() const = 0;
    virtual void abort() = 0;
    // Once finished: the HTTP status, or none when no answer came (errorString says why).
    virtual std::optional<int> status() const = 0;
    // Once finished with a status: the connection broke before the answer's body came whole (short
    // of the length it announced, or its chunks unfinished); errorString says why.
    virtual bool cutShort() const = 0;
    virtual QString statusText() const = 0;
    virtual QByteArray readAll() = 0;
    virtual QString errorString() const = 0;
};

// A UDP socket connected to one host and port.
class IDatagramSocket {
public:
    virtual ~IDatagramSocket() = default;
    // Looks the host up and connects, without waiting for either.
    virtual void connectToHost(const QString& host, quint16 port) = 0;
    virtual bool isConnected() const = 0;
    // An error came (the host not found, a datagram refused): nothing more will.
    virtual bool failed() const = 0;
    virtual qint64 write(const QByteArray& datagram) = 0;
    virtual bool hasPendingDatagram() const = 0;
    // The next datagram, cut at maxSize bytes.
    virtual QByteArray receiveDatagram(qint64 maxSize) = 0;
};

// The request sent; none, with why in `problem`, when the network module cannot be had.
std::unique_ptr<IWebReply> SendWebRequest(const TWebRequest& request, QString& problem);

// A new socket, not connected; none, with why in `problem`, when the network module cannot be had.
std::unique_ptr<IDatagramSocket> NewDatagramSocket(QString& problem);
