#include "core/net/untHttpClients.h"

#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>

#include <algorithm>
#include <memory>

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

struct RequestOptions {
    QByteArray method;
    QByteArray body;
    bool ignoreCertificateErrors = false;
    bool systemProxy = false;
    int idleTimeoutMs = 0;  // 0: only the whole exchange's time-out
    int timeoutMs = HttpTimeoutMs;  // the whole exchange
    qint64 maxBytes = 0;  // 0: no bound on the answer's size
};

// Aborts an answer once it is past its bound, by what it announces or by what came of it.
class SizeWatch {
public:
    SizeWatch(QNetworkReply& Reply, qint64 MaxBytes)
    {
        if (MaxBytes <= 0)
            return;
        QObject::connect(&Reply, &QNetworkReply::downloadProgress, &Reply,
                         [this, &Reply, MaxBytes](qint64 Received, qint64 Total) {
                             if (!m_tooLarge && (Received > MaxBytes || Total > MaxBytes)) {
                                 m_tooLarge = true;
                                 Reply.abort();
                             }
                         });
    }
    bool TooLarge() const { return m_tooLarge; }

private:
    bool m_tooLarge = false;
};

// Restarted whenever the server sends something, so a large answer that keeps coming loads
// while a server that has gone quiet is given up on.
class IdleWatch {
public:
    IdleWatch(QNetworkReply& Reply, int TimeoutMs)
        : m_timeoutMs(TimeoutMs)
    {
        m_quiet.start();
        const auto restart = [this] { m_quiet.restart(); };
        QObject::connect(&Reply, &QNetworkReply::metaDataChanged, &Reply, restart);
        QObject::connect(&Reply, &QNetworkReply::downloadProgress, &Reply, restart);
        QObject::connect(&Reply, &QNetworkReply::uploadProgress, &Reply, restart);
    }
    bool Stalled() const { return m_timeoutMs > 0 && m_quiet.elapsed() >= m_timeoutMs * TimeService::TimeScale(); }

private:
    int m_timeoutMs;
    QElapsedTimer m_quiet;
};

HttpAnswer send(const QNetworkRequest& request, const RequestOptions& options)
{
    QNetworkAccessManager manager;
    if (options.systemProxy)
        manager.setProxyFactory(new SystemProxyFactory);
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, options.method, options.body));
    if (options.ignoreCertificateErrors) {
        QObject::connect(reply.get(), &QNetworkReply::sslErrors, reply.get(),
                         [r = reply.get()](const QList<QSslError>& errors) {
                             if (std::all_of(errors.begin(), errors.end(), isIgnorableCertificateError))
                                 r->ignoreSslErrors(errors);
                         });
    }
    HttpAnswer answer;
    const IdleWatch idle(*reply, options.idleTimeoutMs);
    const SizeWatch size(*reply, options.maxBytes);
    TimeService::WaitFor([&] { return reply->isFinished() || idle.Stalled(); }, options.timeoutMs);
    if (size.TooLarge()) {
        answer.transportError
            = QStringLiteral("Cevap %1 MB sınırını aşıyor, okunmadı").arg(options.maxBytes / (1024 * 1024));
        return answer;
    }
    if (!reply->isFinished()) {
        // Aborting reports progress, which would count as data.
        const bool stalled = idle.Stalled();
        reply->abort();
        answer.transportError = stalled
            ? QStringLiteral("Sunucu %1 saniye boyunca veri göndermedi").arg(options.idleTimeoutMs / 1000)
            : QStringLiteral("Sunucu %1 saniye içinde cevap vermedi").arg(options.timeoutMs / 1000);
        return answer;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        answer.transportError = safeTransportError(reply->errorString(), request.url().toString());
        return answer;
    }
    answer.delivered = true;
    answer.status = status.toInt();
    answer.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    answer.body = reply->readAll();
    return answer;
}

void setJsonHeaders(QNetworkRequest& request, const QByteArray& contentType)
{
    request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0");
    request.setRawHeader("Content-Type", contentType);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("accept-charset", "utf-8");
    request.setRawHeader("CharSet", "utf-8");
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
    QNetworkRequest request {QUrl(Url)};
    setJsonHeaders(request, "application/json-patch+json");
    const HttpAnswer answer = send(request,
                                   {.method = Method.toUtf8(),
                                    .body = Data.toUtf8(),
                                    .ignoreCertificateErrors = Url.startsWith(QLatin1String("https")),
                                    .maxBytes = PostJsonMaxBytes});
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
                                      int IdleTimeoutMs)
{
    Error.clear();
    QNetworkRequest request {QUrl(Url)};
    setJsonHeaders(request, IsJson ? "application/json" : "application/x-www-form-urlencoded");
    if (!Token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + Token.toUtf8());
    const HttpAnswer answer = send(request, {Method.toUtf8(), Body.toUtf8(), false, false, IdleTimeoutMs});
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

THttpCevap PostJsonText(const QString& Url, const QString& Body)
{
    QNetworkRequest request {QUrl(Url)};
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    const HttpAnswer answer = send(request, {"POST", Body.toUtf8(), false, false});
    if (!answer.delivered)
        return {0, QString(), answer.transportError};
    return {answer.status, QString::fromUtf8(answer.body), QString()};
}

HttpPostAnswer PostWithHeaders(const QString& Url, const QByteArray& Body,
                               const QList<std::pair<QByteArray, QByteArray>>& Headers, int TimeoutMs)
{
    QNetworkRequest request {QUrl(Url)};
    for (const auto& [name, value] : Headers)
        request.setRawHeader(name, value);
    const HttpAnswer answer = send(request, {.method = "POST", .body = Body, .timeoutMs = TimeoutMs});
    return {answer.status, answer.statusText, answer.body, answer.transportError};
}

bool HttpsDownload(const QString& Url, QByteArray& Data, QString& Error)
{
    Data.clear();
    const QUrl url(Url);
    if (!url.isValid() || url.scheme().isEmpty()) {
        Error = QStringLiteral("Geçersiz adres : ") + safeUrl(Url);
        return false;
    }
    const HttpAnswer answer = send(QNetworkRequest(url), {"GET", QByteArray(), false, true});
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

QString HttpsGet(const QString& Url)
{
    QByteArray data;
    QString error;
    return HttpsDownload(Url, data, error) ? QString::fromUtf8(data) : QString();
}
