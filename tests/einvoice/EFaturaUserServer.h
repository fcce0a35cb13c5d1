#pragma once
// The maker's e-invoice user service on 127.0.0.1: a log-in answering a token as the third
// member, pages of the register's changes and one taxpayer's mailboxes, each answer an object
// whose array is its first member. Member names are chosen so that sorting them would move
// the positions. Pages can fail with a status or never be answered. A test may look at its
// client while a request is being answered.

#include "fixtures/LocalHttpServer.h"

#include <QMap>
#include <QUrlQuery>

#include <functional>

inline QByteArray UserJson(const char* identifier, const char* alias, const char* title = "Deniz Gıda A.Ş.",
                           const char* type = "Ozel")
{
    return QStringLiteral(R"({"title":"%1","alias":"%2","type":"%3","identifier":"%4"})")
        .arg(QString::fromUtf8(title), QString::fromUtf8(alias), QString::fromUtf8(type), QString::fromUtf8(identifier))
        .toUtf8();
}

// The users as the service lists them: the array first, then members that sort before it.
inline QByteArray UsersAnswer(const QList<QByteArray>& users)
{
    return "{\"zkayitlar\": [" + users.join(',') + "], \"adet\": " + QByteArray::number(users.size()) + "}";
}

class EFaturaUserServer {
public:
    EFaturaUserServer()
    {
        server.setResponder([this](const RecordedRequest& request) { return Answer(request); });
    }

    QString url() const { return server.url(QString()); }
    const QList<RecordedRequest>& requests() const { return server.requests(); }
    // The list requests' queries, in order.
    QStringList pageQueries() const
    {
        QStringList queries;
        for (const RecordedRequest& request : requests()) {
            if (request.path.startsWith("/api/EFatura/EFaturaUserList?"))
                queries << QString::fromUtf8(request.path.mid(request.path.indexOf('?') + 1));
        }
        return queries;
    }

    QByteArray loginAnswer = R"({"success": true, "expires": 3600, "accessToken": "TKN-77", "user": "ADMIN"})";
    QMap<int, QList<QByteArray>> pages;  // missing: an empty page
    // When set, the answer to every page number instead of pages (a service that ignores pageNumber).
    std::function<QList<QByteArray>(int)> pageOf;
    QMap<int, int> failingPages;  // page → status
    QMap<QString, QList<QByteArray>> taxpayers;
    bool silent = false;
    std::function<void(const RecordedRequest&)> onRequest;

private:
    std::optional<CannedAnswer> Answer(const RecordedRequest& request)
    {
        if (onRequest)
            onRequest(request);
        if (silent)
            return CannedAnswer {200, {}, true};
        const QByteArray path = request.path;
        if (request.method == "POST" && path == "/api/User")
            return CannedAnswer {200, loginAnswer};
        const QUrlQuery query(QString::fromUtf8(path.mid(path.indexOf('?') + 1)));
        if (path.startsWith("/api/EFatura/EFaturaUserList?")) {
            const int page = query.queryItemValue("pageNumber").toInt();
            if (failingPages.contains(page))
                return CannedAnswer {failingPages[page], "sunucu hatası"};
            return CannedAnswer {200, UsersAnswer(pageOf ? pageOf(page) : pages.value(page))};
        }
        if (path.startsWith("/api/EFatura/EFaturaUser?"))
            return CannedAnswer {200, UsersAnswer(taxpayers.value(query.queryItemValue("identifier")))};
        return CannedAnswer {404, "{}"};
    }

    LocalHttpServer server;
};
