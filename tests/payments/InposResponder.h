#pragma once
// Stands in for the Inpos interface program: a UDP socket on 127.0.0.1 at a port the system
// chooses, which keeps every request and answers each from its script in turn (none once the
// script runs out), served while the test's event loop runs.

#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QStringList>
#include <QUdpSocket>

class InposResponder {
public:
    explicit InposResponder(const QStringList& Answers)
        : m_answers(Answers)
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] { Serve(); });
    }

    quint16 port() const { return m_socket.localPort(); }
    const QStringList& Requests() const { return m_requests; }
    // Answers the request of that number now (a late answer to a request given up on).
    void AnswerLate(int Request, const QString& Text)
    {
        m_socket.writeDatagram(Text.toUtf8(), m_senders.at(Request).first, m_senders.at(Request).second);
    }
    void SetAnswers(const QStringList& Answers) { m_answers = Answers; }

private:
    void Serve()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram request = m_socket.receiveDatagram();
            m_requests << QString::fromUtf8(request.data());
            m_senders.append({request.senderAddress(), quint16(request.senderPort())});
            if (!m_answers.isEmpty())
                m_socket.writeDatagram(m_answers.takeFirst().toUtf8(), request.senderAddress(), request.senderPort());
        }
    }

    QUdpSocket m_socket;
    QStringList m_answers;
    QStringList m_requests;
    QList<std::pair<QHostAddress, quint16>> m_senders;
};
