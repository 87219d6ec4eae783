/*
 * Turns the linked Drive account's credentials into their stored JSON text and back, builds them
 * from a token endpoint's answer, and judges whether they can be used and whether the access token
 * is near its end. toJson writes the members in a fixed order that fromJson reads back. fromJson
 * checks each member's type and that the expiry is UTC, throwing std::invalid_argument otherwise.
 * fromTokenAnswer fills in a type and lifetime that the answer leaves out, and keeps the previous
 * refresh token when the answer brings none.
 */
#include "features/maintenance/data/drive_credentials.h"

#include <stdexcept>
#include <utility>

#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// A missing member is undefined, not a string, so it throws as well; an empty string passes.
QString textMember(const QJsonObject& json, const QString& key)
{
    if (!json.value(key).isString())
        throw std::invalid_argument(u"DriveCredentials: %1 is not a text"_s.arg(key).toStdString());
    return json.value(key).toString();
}

// The value's own JSON text, as QJsonDocument writes it inside an array.
QByteArray jsonValueText(const QJsonValue& value)
{
    // Wrapping the value in a one-element array lets QJsonDocument write a bare string or null;
    // the compact text is "[" + value + "]", so dropping the last and first byte leaves the value
    // with its quotes and escapes, e.g. [null] gives null.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

} // namespace

QByteArray DriveCredentials::toJson() const
{
    // QJsonObject sorts its keys, so the members are written one by one in their stored order.
    const std::pair<const char*, QJsonValue> members[] = {
        {"type", type},
        {"data", accessToken},
        {"expiry", expiry.toUTC().toString(Qt::ISODateWithMs)},
        {"refreshToken", refreshToken ? QJsonValue(*refreshToken) : QJsonValue(QJsonValue::Null)},
    };
    QByteArrayList written;
    for (const auto& [key, value] : members)
        written << '"' + QByteArray(key) + "\":" + jsonValueText(value);
    return '{' + written.join(',') + '}';
}

DriveCredentials DriveCredentials::fromJson(const QJsonObject& json)
{
    const QString expiryText = textMember(json, u"expiry"_s);
    const QDateTime expiry = QDateTime::fromString(expiryText, Qt::ISODateWithMs);
    // Qt also parses times with an offset or with no zone at all, so a valid parse is not enough;
    // "…+02:00" parses but fails the trailing-Z test.
    if (!expiry.isValid() || !expiryText.endsWith(u'Z'))
        throw std::invalid_argument("DriveCredentials: expiry is not a UTC time");
    const QJsonValue refresh = json.value(u"refreshToken"_s);
    if (!refresh.isNull() && !refresh.isUndefined() && !refresh.isString())
        throw std::invalid_argument("DriveCredentials: refreshToken is not a text");
    return {.type = textMember(json, u"type"_s),
            .accessToken = textMember(json, u"data"_s),
            .expiry = expiry.toUTC(),
            .refreshToken = refresh.isString() ? std::optional(refresh.toString()) : std::nullopt};
}

DriveCredentials DriveCredentials::fromTokenAnswer(const QJsonObject& answer,
                                                   const std::optional<QString>& previousRefreshToken)
{
    const QJsonValue refresh = answer.value(u"refresh_token"_s);
    // A missing or non-string token_type becomes Bearer, and a missing expires_in counts as 3600
    // seconds from the moment the answer is handled.
    return {.type = answer.value(u"token_type"_s).toString(u"Bearer"_s),
            .accessToken = textMember(answer, u"access_token"_s),
            .expiry = QDateTime::currentDateTimeUtc().addSecs(answer.value(u"expires_in"_s).toInteger(3600)),
            .refreshToken = refresh.isString() ? std::optional(refresh.toString()) : previousRefreshToken};
}

bool DriveCredentials::isUsable() const
{
    // The comparison ignores case, so "bearer" passes; an empty refresh token counts as none.
    return type.compare(u"Bearer"_s, Qt::CaseInsensitive) == 0 && refreshToken && !refreshToken->isEmpty();
}

// With the margin, a token that runs out in 30 seconds already counts as expired.
bool DriveCredentials::isExpired() const
{
    // A minute's margin, so a token does not run out during the request.
    return QDateTime::currentDateTimeUtc().addSecs(60) >= expiry;
}
