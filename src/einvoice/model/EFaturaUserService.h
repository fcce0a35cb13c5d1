#pragma once
// The maker's e-invoice user service: a log-in that gives a bearer token, the registered
// mailboxes of one taxpayer, and the changes of the register since a day, page by page. Its
// answers are JSON objects whose members are taken by their position in the answer's text:
// the token is the third member of the log-in answer, the users the first member (an array) of
// the others. An answer of another shape counts as a failed request. A call is given up once
// the service has sent nothing for a few seconds, so a dead network never holds the till for
// long, while a large page that keeps coming still loads. The password and the token never
// reach an error text.

#include <QDate>
#include <QJsonArray>
#include <QString>

#include <optional>

inline constexpr int EFaturaUserIdleTimeoutMs = 10000;
inline constexpr int EFaturaUserPageSize = 50000;

struct EFaturaUser {
    QString Alias;
    QString Identifier;
    QString Title;
    QString Type;
};

// The members of one user object, each as its JSON text without double quotes, the title with
// its Turkish letters repaired; none when a member is missing or holds a control character (NUL,
// ESC: no mailbox's text) or the value is no object.
std::optional<EFaturaUser> EFaturaUserOf(const QJsonValue& Value);

class EFaturaUserService {
public:
    // BaseUrl: [EARCHIVE] EFATURASERVISADRESI; empty makes every call fail without a request.
    explicit EFaturaUserService(const QString& BaseUrl);

    // False, with the reason in Error, when no token came.
    bool Login(QString& Error);
    // The mailboxes of one taxpayer; none, with the reason in Error, on a failed request.
    std::optional<QJsonArray> User(const QString& VergiNo, QString& Error);
    // Page n (from 1) of the changes since the day; an empty array after the last page.
    std::optional<QJsonArray> Page(QDate Tarih, int PageNumber, QString& Error);

private:
    // The users of the answer to Path, an answer past MaxBytes failing the request.
    std::optional<QJsonArray> Users(const QString& Path, qint64 MaxBytes, QString& Error);

    QString m_base;
    QString m_token;
};
