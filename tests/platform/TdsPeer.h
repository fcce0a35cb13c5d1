#pragma once
// A server on 127.0.0.1 that speaks to FreeTDS as SQL Server does, as far as logging in and being
// asked things go: TDS 7.4 pre-login, login, SQL batches, RPC requests, transaction requests and
// attentions. It executes nothing: it records what the driver sent and answers every request
// with an empty reply or the result set given, or stays silent, or hangs up.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TdsPeer {
public:
    enum class Answer {
        Reply,  // an empty reply, or the result set given
        Silence,  // nothing, until the driver gives up and sends an attention
        HangUp,  // closes the connection
    };

    struct Login {
        QString userName;
        QString password;
        QString appName;
        QString database;
        quint32 tdsVersion = 0;
    };

    // One parameter of an RPC request: its name, the TDS type byte and its value as text
    // ("1234.5678", "2028-02-29 23:59:59", "Çay"); an empty text for NULL.
    struct Param {
        QString name;
        int type = 0;
        QString value;
        bool null = false;
    };

    // A request as it came: a batch's text, an RPC's procedure ("sp_executesql" for the
    // well-known ones) with its parameters, or a transaction request ("BEGIN", "COMMIT",
    // "ROLLBACK").
    struct Request {
        enum Kind { Batch, Rpc, Transaction } kind = Batch;
        QString text;
        std::vector<Param> params;
    };

    enum class ColumnType { NVarChar, VarChar, Int, Bit, Money, DateTime };
    struct Column {
        QString name;
        ColumnType type;
    };
    // An error the server raises (RAISERROR, a failed conversion, a broken constraint).
    struct ServerError {
        int number = 50000;
        int severity = 16;
        QString message;
    };
    // Values: QString, int, bool, Currency, QDateTime, or null. A set of no columns stands for a
    // statement that returns none (an UPDATE); an error ends its statement after the rows.
    struct ResultSet {
        std::vector<Column> columns;
        std::vector<std::vector<QVariant>> rows;
        std::optional<ServerError> error;
    };

    TdsPeer();
    ~TdsPeer();
    TdsPeer(const TdsPeer&) = delete;
    TdsPeer& operator=(const TdsPeer&) = delete;

    quint16 port() const { return m_port; }
    // "Provider=SQLOLEDB.1;Data Source=127.0.0.1,<port>" and the rest as given.
    QString connectionString(const QString& rest) const;

    // Whether a driver's pre-login is answered; a silent peer lets the login time out.
    void setAnswerLogin(bool answer);
    void setAnswer(Answer answer);
    // Whether the driver's question at login about the date and time type is answered as the
    // server answers it (datetime, with milliseconds). Unanswered, Qt's driver binds a moment in
    // whole seconds; answered, the driver reads the reply only in part and cancels the rest.
    void setAnswerTypeInfo(bool answer);
    // How long a Reply waits before it goes, as a busy server's answer does; an attention the
    // driver sends meanwhile is answered when the reply has gone.
    void setReplyDelay(int milliseconds);
    // The error that transaction requests (BEGIN, COMMIT, ROLLBACK) are answered with; none for
    // their usual reply.
    void setTransactionError(std::optional<ServerError> error);
    // The result sets of the reply to the next batch or RPC request; each further call queues the
    // reply to the request after. With none queued the reply is empty.
    void queueReply(std::vector<ResultSet> sets);

    Login login() const;
    std::vector<Request> requests() const;
    // How many attentions (cancels) the driver sent.
    int attentions() const;

private:
    void serve();
    bool serveConnection(int socket);
    bool handle(int socket, int type, const QByteArray& message);
    QByteArray reply(bool toRpc);
    QByteArray dateTimeTypeInfo();

    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    bool m_answerLogin = true;
    bool m_answerTypeInfo = false;
    Answer m_answer = Answer::Reply;
    int m_replyDelayMs = 0;
    std::optional<ServerError> m_transactionError;
    std::deque<std::vector<ResultSet>> m_replies;
    Login m_login;
    std::vector<Request> m_requests;
    int m_attentions = 0;
    std::thread m_thread;
};
