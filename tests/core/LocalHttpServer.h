#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the web-client tests. It runs on the test's own
// thread: the clients under test serve events while they wait, which is when it answers.
// It records each request and answers with the status and body set for it; a "silent" server
// accepts the connection and never answers (for time-outs). A responder may answer each request
// by what it asks for (a service of several calls).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

struct CannedAnswer {
    int status = 200;
    QByteArray body;
    bool silent = false;  // accepted and never answered
};

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Transport { Http, Https };
    explicit LocalHttpServer(Transport transport = Transport::Http);
    ~LocalHttpServer() override;

    // Answer for every later request; reason "" gives the standard phrase for the status.
    void setAnswer(int status, const QByteArray& body, const QByteArray& contentType = "application/json",
                   const QByteArray& reason = QByteArray());
    void setSilent(bool silent) { m_silent = silent; }
    // Asked for every later request; none falls back to the answer set above.
    using Responder = std::function<std::optional<CannedAnswer>(const RecordedRequest&)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }

    QString url(const QString& path) const;
    const QList<RecordedRequest>& requests() const { return m_requests; }

private:
    void onConnection();
    void onData(QTcpSocket* socket);
    void answer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body);

    Transport m_transport;
    std::unique_ptr<QTcpServer> m_server;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<RecordedRequest> m_requests;
    int m_status = 200;
    QByteArray m_reason;
    QByteArray m_body;
    QByteArray m_contentType;
    bool m_silent = false;
    Responder m_responder;
};
