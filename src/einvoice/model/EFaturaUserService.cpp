/*
 * Talks to the e-invoice user service over JSON. Login posts the fixed log-in body to /api/User
 * and keeps one member of the answer as the bearer token. User and Page then send that token with
 * their GET requests through the shared Users helper. Members are picked by their position in the
 * raw answer text, not by their names, so the service's member order decides what is read. Login
 * must run first, and it clears the token before it tries. EFaturaUserOf turns one element of a
 * returned array into an EFaturaUser.
 */
#include "einvoice/model/EFaturaUserService.h"

#include "core/data/untTextHelpers.h"
#include "core/net/JsonPairs.h"
#include "core/net/untHttpClients.h"

#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace {

// The service's own log-in, written exactly as it expects it.
const QString LoginBody = QStringLiteral(R"({"kod": "ADMIN", "sifre": "Lomvirakentusa9054."})");

// Reported when an answer parsed but is not an object, lacks the member at the wanted position, or
// (for Users) that member is not an array.
const QString ShapeError = QStringLiteral("Servisin cevabı beklenen biçimde değil");

// The member at that position of the answer's text; none when the answer has fewer members.
std::optional<QJsonValue> MemberAt(const QJsonValue& Answer, const QString& Text, int Position)
{
    // Names come from the raw text because QJsonObject keeps its keys sorted and loses their
    // order. For example, in {"b":1,"a":2}, position 0 is "b" here, though the object lists "a"
    // first.
    const QStringList names = JsonMemberNames(Text);
    // Position is zero-based, so position 2 needs at least three names in the text.
    if (!Answer.isObject() || names.size() <= Position)
        return std::nullopt;
    return Answer.toObject().value(names[Position]);
}

}  // namespace

std::optional<EFaturaUser> EFaturaUserOf(const QJsonValue& Value)
{
    // A value that is no object gives an empty QJsonObject, so every lookup below fails and the
    // result is none.
    const QJsonObject user = Value.toObject();
    const auto alias = FindJsonPair(user, QStringLiteral("alias"));
    const auto identifier = FindJsonPair(user, QStringLiteral("identifier"));
    const auto title = FindJsonPair(user, QStringLiteral("title"));
    const auto type = FindJsonPair(user, QStringLiteral("type"));
    // All four members are required; one missing drops the whole user.
    if (!alias || !identifier || !title || !type)
        return std::nullopt;
    // Only the title goes through the Turkish-letter repair; the other three are kept as read.
    EFaturaUser read {JsonPairText(*alias), JsonPairText(*identifier), FixTurkishUtf8(JsonPairText(*title)),
                      JsonPairText(*type)};
    // Other_Control covers every C0 and C1 control, so a tab or newline in any member rejects the
    // user as well.
    const auto control = [](const QString& Text) {
        return std::any_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    };
    if (control(read.Alias) || control(read.Identifier) || control(read.Title) || control(read.Type))
        return std::nullopt;
    return read;
}

EFaturaUserService::EFaturaUserService(const QString& BaseUrl)
    : m_base(BaseUrl.trimmed())
{
    // Trailing slashes are dropped so that paths starting with "/" join without a doubled slash;
    // "base//" becomes "base".
    while (m_base.endsWith(u'/'))
        m_base.chop(1);
}

bool EFaturaUserService::Login(QString& Error)
{
    // Cleared first, so a failed log-in never leaves an earlier token in use.
    m_token.clear();
    if (m_base.isEmpty()) {
        Error = QStringLiteral("[EARCHIVE] EFATURASERVISADRESI boş");
        return false;
    }
    QString response;
    // The log-in sends no token and is capped at ServiceAnswerMaxBytes.
    const auto answer = JsonRequest(m_base + QStringLiteral("/api/User"), LoginBody, QStringLiteral("POST"), QString(),
                                    Error, response, true, ServiceAnswerMaxBytes, EFaturaUserIdleTimeoutMs);
    if (!answer)
        return false;
    // The token is the third member of the log-in answer (position 2).
    const auto token = MemberAt(*answer, response, 2);
    if (!token) {
        Error = ShapeError;
        return false;
    }
    m_token = JsonPairText(*token);
    return true;
}

std::optional<QJsonArray> EFaturaUserService::Users(const QString& Path, qint64 MaxBytes, QString& Error)
{
    QString response;
    const auto answer = JsonRequest(m_base + Path, QString(), QStringLiteral("GET"), m_token, Error, response, true,
                                    MaxBytes, EFaturaUserIdleTimeoutMs);
    if (!answer)
        return std::nullopt;
    // The user array is the first member (position 0) of every user answer.
    const auto users = MemberAt(*answer, response, 0);
    if (!users || !users->isArray()) {
        Error = ShapeError;
        return std::nullopt;
    }
    return users->toArray();
}

std::optional<QJsonArray> EFaturaUserService::User(const QString& VergiNo, QString& Error)
{
    // The tax number is percent-encoded so a blank or "&" cannot break the query; "12 3" becomes
    // "12%203".
    return Users(QStringLiteral("/api/EFatura/EFaturaUser?identifier=")
                     + QString::fromLatin1(QUrl::toPercentEncoding(VergiNo)),
                 ServiceAnswerMaxBytes, Error);
}

std::optional<QJsonArray> EFaturaUserService::Page(QDate Tarih, int PageNumber, QString& Error)
{
    // The day is sent as midnight UTC in ISO form. Pages hold EFaturaUserPageSize users and get
    // the larger EFaturaUserPageMaxBytes cap. Each .arg fills the lowest remaining marker: date,
    // then page number, then size.
    return Users(QStringLiteral("/api/EFatura/EFaturaUserList?tarih=%1T00:00:00.000Z&pageNumber=%2&pageSize=%3")
                     .arg(Tarih.toString(QStringLiteral("yyyy-MM-dd")))
                     .arg(PageNumber)
                     .arg(EFaturaUserPageSize),
                 EFaturaUserPageMaxBytes, Error);
}
