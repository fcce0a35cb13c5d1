// The network module: web requests and UDP sockets on Qt Network.
#include "platform/network/NetworkModule.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUdpSocket>

#include <algorithm>

namespace {

bool isIgnorableCertificateError(const QSslError& error)
{
    switch (error.error()) {
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::CertificateUntrusted:
    case QSslError::InvalidPurpose:
    case QSslError::HostNameMismatch:
    case QSslError::CertificateExpired:
    case QSslError::CertificateNotYetValid: return true;
    default: return false;
    }
}

class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

class QtWebReply final : public IWebReply {
public:
    explicit QtWebReply(const TWebRequest& request)
    {
        if (request.systemProxy)
            m_manager.setProxyFactory(new SystemProxyFactory);
        QNetworkRequest sent(request.url);
        for (const auto& [name, value] : request.headers)
            sent.setRawHeader(name, value);
        m_reply.reset(m_manager.sendCustomRequest(sent, request.method, request.body));
        if (request.ignoreCertificateErrors)
            letSelfMadeCertificatesPass();
        watchProgress();
        boundAnswer(request.maxBytes);
    }

    bool isFinished() const override { return m_reply->isFinished(); }
    qint64 quietMs() const override { return m_quiet.elapsed(); }
    bool tooLarge() const override { return m_tooLarge; }
    void abort() override { m_reply->abort(); }

    std::optional<int> status() const override
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? std::optional<int>(status.toInt()) : std::nullopt;
    }

    // Qt reports a body cut short as a network error beside the status; its network and proxy
    // errors come before its content, protocol and server errors.
    bool cutShort() const override
    {
        const QNetworkReply::NetworkError error = m_reply->error();
        return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    }

    QString statusText() const override
    {
        return m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }

    QByteArray readAll() override { return m_reply->readAll(); }
    QString errorString() const override { return m_reply->errorString(); }

private:
    void letSelfMadeCertificatesPass()
    {
        QObject::connect(m_reply.get(), &QNetworkReply::sslErrors, m_reply.get(),
                         [reply = m_reply.get()](const QList<QSslError>& errors) {
                             if (std::all_of(errors.begin(), errors.end(), isIgnorableCertificateError))
                                 reply->ignoreSslErrors(errors);
                         });
    }

    // Whatever the server sends, or takes of the request, ends a quiet spell.
    void watchProgress()
    {
        m_quiet.start();
        QNetworkReply* reply = m_reply.get();
        const auto restart = [this] { m_quiet.restart(); };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, restart);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restart);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, restart);
    }

    // An answer past maxBytes, by the length it announces or by what came of it, is aborted as soon
    // as either shows: the check runs on each piece that arrives, since Qt holds its progress signal
    // back between emissions, long enough for a fast server to send many megabytes. Meanwhile Qt
    // takes from the network only while its buffer holds no more than the bound, so a server that
    // sends faster than the checks run still fills no more than that and a piece.
    void boundAnswer(qint64 maxBytes)
    {
        if (maxBytes <= 0)
            return;
        QNetworkReply* reply = m_reply.get();
        reply->setReadBufferSize(maxBytes + 1);
        const auto check = [this, reply, maxBytes] {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (!m_tooLarge && (announced > maxBytes || reply->bytesAvailable() > maxBytes)) {
                m_tooLarge = true;
                reply->abort();
            }
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
    }

    QNetworkAccessManager m_manager;
    std::unique_ptr<QNetworkReply> m_reply;  // goes before the manager that made it
    QElapsedTimer m_quiet;
    bool m_tooLarge = false;
};

class QtDatagramSocket final : public IDatagramSocket {
public:
    QtDatagramSocket()
    {
        QObject::connect(&m_socket, &QAbstractSocket::errorOccurred, &m_socket, [this] { m_failed = true; });
    }

    void connectToHost(const QString& host, quint16 port) override { m_socket.connectToHost(host, port); }
    bool isConnected() const override { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool failed() const override { return m_failed; }
    qint64 write(const QByteArray& datagram) override { return m_socket.write(datagram); }
    bool hasPendingDatagram() const override { return m_socket.hasPendingDatagrams(); }
    QByteArray receiveDatagram(qint64 maxSize) override { return m_socket.receiveDatagram(maxSize).data(); }

private:
    QUdpSocket m_socket;
    bool m_failed = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT IWebReply* zentoria_send_web_request(const TWebRequest& request)
{
    return new QtWebReply(request);
}

extern "C" Q_DECL_EXPORT IDatagramSocket* zentoria_new_datagram_socket() { return new QtDatagramSocket; }
