#pragma once
// Small synchronous web clients: JSON to the card terminal's local web service, JSON to the
// e-invoice user service with a bearer token, and a plain download. Each call waits on the
// UI thread (serving events) until the answer arrives or the time-out passes. None of them
// raises: failures come back as error text. Error texts never carry the request body, a
// password or a token; the address is shown without user info and query.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Time-out of one request (scaled by TimeService in tests).
inline constexpr int HttpTimeoutMs = 500000;

// The bound of a card terminal's answer to PostJson: a sale's or a day's end is kilobytes.
inline constexpr qint64 PostJsonMaxBytes = 4 * 1024 * 1024;

// Sends Data with Method to Url ("application/json-patch+json"). For an "https" address
// certificate errors of an unknown authority, wrong usage, wrong host name and date are
// ignored (the terminal serves a self-made certificate). The answer goes to Response and to
// "PosResponse.Txt" beside the executable. Error stays empty on status 200; otherwise it
// begins with "Hata : ". An answer past PostJsonMaxBytes is dropped as it comes and is an error.
void PostJson(const QString& Url, const QString& Data, const QString& Method, QString& Error, QString& Response);

// Sends Body with Method to Url, with "Authorization: Bearer <Token>" when Token is not empty,
// as JSON or as a form. Status 200: the parsed answer (or none with "JSon Parse Edilemedi.
// Hata : " in Error). Status 404 on a "getuser" address: none and no error (no such user).
// Anything else: none and an error text. With IdleTimeoutMs the call is also given up once the
// server has sent nothing for that long (scaled by TimeService like every wait).
std::optional<QJsonValue> JsonRequest(const QString& Url, const QString& Body, const QString& Method,
                                      const QString& Token, QString& Error, QString& Response, bool IsJson,
                                      int IdleTimeoutMs = 0);

// The answer of a plain request: the HTTP status and the body as UTF-8 text, or, when no status
// came back, why (Error).
struct THttpCevap {
    int Status = 0;
    QString Body;
    QString Error;
};

// Sends Body, UTF-8 encoded, with POST to Url as "application/json" in "utf-8"; the answer as it
// came, whatever its status.
THttpCevap PostJsonText(const QString& Url, const QString& Body);

// The answer of PostWithHeaders: Status 0 when none came, and Error then says why.
struct HttpPostAnswer {
    int Status = 0;
    QString StatusText;
    QByteArray Body;
    QString Error;
};

// Posts Body to Url with exactly the given headers and waits at most TimeoutMs (scaled by
// TimeService) for the whole answer, whatever its status.
HttpPostAnswer PostWithHeaders(const QString& Url, const QByteArray& Body,
                               const QList<std::pair<QByteArray, QByteArray>>& Headers, int TimeoutMs);

// Downloads Url into Data (system proxy settings). False, with the reason in Error, when it
// cannot be had or the server answers with an error status.
bool HttpsDownload(const QString& Url, QByteArray& Data, QString& Error);

// The document at Url as UTF-8 text (system proxy settings); "" when it cannot be had or the
// server answers with an error status.
QString HttpsGet(const QString& Url);
