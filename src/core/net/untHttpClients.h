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

// The bounds of the answers read whole into memory, in whole megabytes. An answer past its
// bound, announced or arriving, is dropped as it comes and the call fails with "Cevap N MB
// sınırını aşıyor, okunmadı"; each bound stands far above what its service sends, so only a
// broken or spoofed service meets it, and none lets such a service run the till out of memory.
//
// A card terminal's answer to PostJson: a sale's or a day's end is kilobytes.
inline constexpr qint64 PostJsonMaxBytes = 4 * 1024 * 1024;
// The answer of one operation of a service: a SOAP envelope of the loyalty-card service or of the
// SMS service, the SMS provider's credit or message number, the marketplace registration's firm
// id, the e-invoice user service's log-in token or one taxpayer's mailboxes. Each is a few
// kilobytes at most (a member's cards or last purchases are the longest); a megabyte is hundreds of
// times that.
inline constexpr qint64 ServiceAnswerMaxBytes = 1024 * 1024;
// A page of the e-invoice register's changes: up to 50000 users of some 200 bytes each (mailbox,
// tax number, title, type, with their names and quotes), about 10 MB; 32 MB leaves room for users
// three times as long.
inline constexpr qint64 EFaturaUserPageMaxBytes = 32 * 1024 * 1024;
// The central bank's rate bulletin: some twenty currencies in about 20 KB.
inline constexpr qint64 RateBulletinMaxBytes = 1024 * 1024;

// Sends Data with Method to Url ("application/json-patch+json"). For an "https" address
// certificate errors of an unknown authority, wrong usage, wrong host name and date are
// ignored (the terminal serves a self-made certificate). The answer goes to Response and to
// "PosResponse.Txt" beside the executable. Error stays empty on status 200; otherwise it
// begins with "Hata : ". An answer past PostJsonMaxBytes is dropped as it comes and is an error.
void PostJson(const QString& Url, const QString& Data, const QString& Method, QString& Error, QString& Response);

// Sends Body with Method to Url, with "Authorization: Bearer <Token>" when Token is not empty,
// as JSON or as a form. Status 200: the parsed answer (or none with "JSon Parse Edilemedi.
// Hata : " in Error). Status 404 on a "getuser" address: none and no error (no such user).
// Anything else: none and an error text. An answer past MaxBytes is an error. With IdleTimeoutMs
// the call is also given up once the server has sent nothing for that long (scaled by TimeService
// like every wait).
std::optional<QJsonValue> JsonRequest(const QString& Url, const QString& Body, const QString& Method,
                                      const QString& Token, QString& Error, QString& Response, bool IsJson,
                                      qint64 MaxBytes, int IdleTimeoutMs = 0);

// The answer of a plain request: the HTTP status and the body as UTF-8 text, or, when no status
// came back, why (Error).
struct THttpCevap {
    int Status = 0;
    QString Body;
    QString Error;
};

// Sends Body, UTF-8 encoded, with POST to Url as "application/json" in "utf-8"; the answer as it
// came, whatever its status. An answer past MaxBytes is an error.
THttpCevap PostJsonText(const QString& Url, const QString& Body, qint64 MaxBytes);

// The answer of PostWithHeaders: Status 0 when none came, and Error then says why.
struct HttpPostAnswer {
    int Status = 0;
    QString StatusText;
    QByteArray Body;
    QString Error;
};

// Posts Body to Url with exactly the given headers and waits at most TimeoutMs (scaled by
// TimeService) for the whole answer, whatever its status. An answer past MaxBytes is an error.
HttpPostAnswer PostWithHeaders(const QString& Url, const QByteArray& Body,
                               const QList<std::pair<QByteArray, QByteArray>>& Headers, int TimeoutMs, qint64 MaxBytes);

// Downloads Url into Data (system proxy settings). False, with the reason in Error, when it
// cannot be had, the server answers with an error status or the answer goes past MaxBytes. With
// IdleTimeoutMs the download is also given up once the server has sent nothing for that long.
bool HttpsDownload(const QString& Url, qint64 MaxBytes, QByteArray& Data, QString& Error, int IdleTimeoutMs = 0);

// The document at Url as UTF-8 text (system proxy settings); "" when it cannot be had, the
// server answers with an error status or the document goes past MaxBytes.
QString HttpsGet(const QString& Url, qint64 MaxBytes);
