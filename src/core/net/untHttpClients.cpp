#include "core/net/untHttpClients.h"

#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"
#include "platform/Network.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

struct HttpAnswer {
    bool delivered = false;  // an HTTP status came back
    int status = 0;
    QString statusText;
    QByteArray body;
    QString transportError;
};

// The address as it may appear in a message: no user name, password, query or fragment.
QString safeUrl(const QString& url)
{
    return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Qt's error strings may repeat the full address; replace it with the safe form.
QString safeTransportError(const QString& message, const QString& url)
{
    QString text = message;
    const QUrl full(url);
    for (const QString& form : {url, full.toString(), QString::fromUtf8(full.toEncoded())}) {
        if (!form.isEmpty())
            text.replace(form, safeUrl(url));
    }
    return text;
}

// How long a request is waited for.
struct WaitLimits {
    int idleTimeoutMs = 0;  // 0: only the whole exchange's time-out
    int timeoutMs = HttpTimeoutMs;  // the whole exchange
};

HttpAnswer send(const TWebRequest& request, const WaitLimits& limits = {})
{
    HttpAnswer answer;
    const std::unique_ptr<IWebReply> reply = SendWebRequest(request, answer.transportError);
    if (!reply)
        return answer;
    const auto stalled = [&] {
        return limits.idleTimeoutMs > 0 && reply->quietMs() >= limits.idleTimeoutMs * TimeService::TimeScale();
    };
    TimeService::WaitFor([&] { return reply->isFinished() || stalled(); }, limits.timeoutMs);
    if (reply->tooLarge()) {
        answer.transportError
            = QStringLiteral("Cevap %1 MB sınırını aşıyor, okunmadı").arg(request.maxBytes / (1024 * 1024));
        return answer;
    }
    if (!reply->isFinished()) {
        // Aborting reports progress, which would count as data.
        const bool idle = stalled();
        reply->abort();
        answer.transportError = idle
            ? QStringLiteral("Sunucu %1 saniye boyunca veri göndermedi").arg(limits.idleTimeoutMs / 1000)
            : QStringLiteral("Sunucu %1 saniye içinde cevap vermedi").arg(limits.timeoutMs / 1000);
        return answer;
    }
    const std::optional<int> status = reply->status();
    if (!status) {
        answer.transportError = safeTransportError(reply->errorString(), request.url.toString());
        return answer;
    }
    // Whatever came of a cut answer may read as a whole one: a credit of 2500 as 250, a firm id
    // without its last digits.
    if (reply->cutShort()) {
        answer.transportError = QStringLiteral("Cevabın tamamı gelmeden bağlantı kesildi (")
            + safeTransportError(reply->errorString(), request.url.toString()) + u')';
        return answer;
    }
    answer.delivered = true;
    answer.status = *status;
    answer.statusText = reply->statusText();
    answer.body = reply->readAll();
    return answer;
}

TWebRequest jsonRequest(const QString& url, const QString& method, const QString& body, const QByteArray& contentType)
{
    return {.url = QUrl(url),
            .method = method.toUtf8(),
            .body = body.toUtf8(),
            .headers = {{"User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0"},
                        {"Content-Type", contentType},
                        {"Accept", "application/json"},
                        {"accept-charset", "utf-8"},
                        {"CharSet", "utf-8"}}};
}

void saveResponse(const QString& text)
{
    QFile file(AppFile(QStringLiteral("PosResponse.Txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

QString statusError(int status, const QString& message, const QString& url)
{
    return QStringLiteral("[ErrorCode : %1] [ErrorMessage : %2] Url : %3").arg(status).arg(message, safeUrl(url));
}

}  // namespace

void PostJson(const QString& Url, const QString& Data, const QString& Method, QString& Error, QString& Response)
{
    Error.clear();
    TWebRequest request = jsonRequest(Url, Method, Data, "application/json-patch+json");
    request.ignoreCertificateErrors = Url.startsWith(QLatin1String("https"));
    request.maxBytes = PostJsonMaxBytes;
    const HttpAnswer answer = send(request);
    if (!answer.delivered) {
        Error = QStringLiteral("Hata : Veri Alınamadı. Hata : ") + answer.transportError;
        return;
    }
    Response = QString::fromUtf8(answer.body);
    saveResponse(Response);
    if (answer.status != 200)
        Error = QStringLiteral("Hata : ") + statusError(answer.status, Response, Url);
}

std::optional<QJsonValue> JsonRequest(const QString& Url, const QString& Body, const QString& Method,
                                      const QString& Token, QString& Error, QString& Response, bool IsJson,
                                      qint64 MaxBytes, int IdleTimeoutMs)
{
    Error.clear();
    TWebRequest request
        = jsonRequest(Url, Method, Body, IsJson ? "application/json" : "application/x-www-form-urlencoded");
    request.maxBytes = MaxBytes;
    if (!Token.isEmpty())
        request.headers.append({"Authorization", "Bearer " + Token.toUtf8()});
    const HttpAnswer answer = send(request, {.idleTimeoutMs = IdleTimeoutMs});
    if (!answer.delivered) {
        Error = QStringLiteral("Veri Alınamadı. Hata : ") + answer.transportError;
        return std::nullopt;
    }
    Response = QString::fromUtf8(answer.body);
    if (answer.status == 200) {
        QJsonParseError parseError;
        const QJsonDocument document
            = QJsonDocument::fromJson(StripBlanksOutsideQuotes(Response).toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            Error = QStringLiteral("JSon Parse Edilemedi. Hata : ") + parseError.errorString();
            return std::nullopt;
        }
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    if (answer.status == 404 && Url.contains(QLatin1String("getuser")))
        return std::nullopt;
    Error = statusError(answer.status, Response.isEmpty() ? answer.statusText : Response, Url);
    return std::nullopt;
}

THttpCevap PostJsonText(const QString& Url, const QString& Body, qint64 MaxBytes)
{
    const HttpAnswer answer = send({.url = QUrl(Url),
                                    .method = "POST",
                                    .body = Body.toUtf8(),
                                    .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                                    .maxBytes = MaxBytes});
    if (!answer.delivered)
        return {0, QString(), answer.transportError};
    return {answer.status, QString::fromUtf8(answer.body), QString()};
}

HttpPostAnswer PostWithHeaders(const QString& Url, const QByteArray& Body,
                               const QList<std::pair<QByteArray, QByteArray>>& Headers, int TimeoutMs, qint64 MaxBytes)
{
    const HttpAnswer answer
        = send({.url = QUrl(Url), .method = "POST", .body = Body, .headers = Headers, .maxBytes = MaxBytes},
               {.timeoutMs = TimeoutMs});
    return {answer.status, answer.statusText, answer.body, answer.transportError};
}

bool HttpsDownload(const QString& Url, qint64 MaxBytes, QByteArray& Data, QString& Error, int IdleTimeoutMs)
{
    Data.clear();
    const QUrl url(Url);
    if (!url.isValid() || url.scheme().isEmpty()) {
        Error = QStringLiteral("Geçersiz adres : ") + safeUrl(Url);
        return false;
    }
    const HttpAnswer answer = send({.url = url, .method = "GET", .systemProxy = true, .maxBytes = MaxBytes},
                                   {.idleTimeoutMs = IdleTimeoutMs});
    if (!answer.delivered) {
        Error = answer.transportError;
        return false;
    }
    if (answer.status < 200 || answer.status > 299) {
        Error = statusError(answer.status, answer.statusText, Url);
        return false;
    }
    Data = answer.body;
    Error.clear();
    return true;
}

QString HttpsGet(const QString& Url, qint64 MaxBytes)
{
    QByteArray data;
    QString error;
    return HttpsDownload(Url, MaxBytes, data, error) ? QString::fromUtf8(data) : QString();
}
