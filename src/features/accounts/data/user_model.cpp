#include "features/accounts/data/user_model.h"

#include <stdexcept>

namespace {

QVariant optionalValue(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

bool isAbsent(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

QString requiredText(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    if (value.typeId() != QMetaType::QString)
        throw std::invalid_argument(("UserModel: " + key + " must be a text").toStdString());
    return value.toString();
}

QDateTime readTime(const QString& text, const QString& key)
{
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        throw std::invalid_argument(("UserModel: " + key + " is not an ISO-8601 time").toStdString());
    return moment.toLocalTime();
}

std::optional<QString> optionalText(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantMap UserModel::toJson() const
{
    return {{"id", id},
            {"full_name", fullName},
            {"email", email},
            {"role", role},
            {"college_id", optionalValue(collegeId)},
            {"created_at", createdAt.toString(Qt::ISODateWithMs)},
            {"updated_at", updatedAt ? QVariant(updatedAt->toString(Qt::ISODateWithMs)) : QVariant()}};
}

UserModel UserModel::fromJson(const QVariantMap& json)
{
    UserModel model{requiredText(json, "id"),
                    requiredText(json, "full_name"),
                    requiredText(json, "email"),
                    requiredText(json, "role"),
                    optionalText(json, "college_id"),
                    readTime(requiredText(json, "created_at"), "created_at"),
                    std::nullopt};
    if (const std::optional<QString> updated = optionalText(json, "updated_at"))
        model.updatedAt = readTime(*updated, "updated_at");
    return model;
}

QString UserModel::toString() const
{
    return "UserModel(id: " + id + ", fullName: " + fullName + ", email: " + email + ", role: " + role +
           ", collegeId: " + collegeId.value_or("null") + ")";
}
