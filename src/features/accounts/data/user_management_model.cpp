/*
 * Converts a listed account between a profile row, a key/value map and the domain entity. Reading
 * a map is strict for id, email, full_name and created_at. It is lenient for the role and the
 * optional keys. toJson writes the same keys, with null values for an absent college or last
 * sign-in.
 */
#include "features/accounts/data/user_management_model.h"

#include <stdexcept>

#include "database/rows.h"

using namespace Qt::StringLiterals;

namespace {

// The value must hold a QString itself. An absent key or a number stored as 5 throws.
QString requiredText(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    if (value.typeId() != QMetaType::QString)
        throw std::invalid_argument((u"UserManagementModel: "_s + key + u" must be a text"_s).toStdString());
    return value.toString();
}

// An absent key and a null value both give nullopt. Any other type goes through toString, so the
// number 7 becomes "7".
std::optional<QString> optionalTextAt(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

QDateTime readTime(const QString& text)
{
    // Text that is not ISO-8601 gives an invalid QDateTime rather than an exception.
    return QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
}

QVariant optionalValue(const std::optional<QString>& text)
{
    // nullopt becomes an invalid QVariant, which is a null value in the map.
    return text ? QVariant(*text) : QVariant();
}

} // namespace

UserRole UserManagementModel::roleOf(const QString& storedText)
{
    // An empty or unknown text falls back to CollegeRep.
    return UserRole::tryFromStorage(storedText).value_or(UserRole::CollegeRep);
}

// This overload takes a database column's UTF-8 bytes without first building a QString.
UserRole UserManagementModel::roleOf(QUtf8StringView storedText)
{
    return UserRole::tryFromStorage(storedText).value_or(UserRole::CollegeRep);
}

UserManagementModel UserManagementModel::fromProfile(const LocalProfile& profile, std::optional<QString> collegeName)
{
    UserManagementModel model;
    model.id = profile.id;
    model.email = profile.email;
    model.fullName = profile.fullName.value_or(unknownName);
    model.role = roleOf(profile.role);
    model.collegeId = profile.collegeId;
    model.collegeName = std::move(collegeName);
    model.createdAt = profile.createdAt;
    return model;
}

UserManagementModel UserManagementModel::fromJson(const QVariantMap& json)
{
    UserManagementModel model;
    model.id = requiredText(json, u"id"_s);
    model.email = requiredText(json, u"email"_s);
    model.fullName = requiredText(json, u"full_name"_s);
    // The role is not required. A missing key gives the empty text, which reads as CollegeRep.
    model.role = roleOf(json.value(u"role"_s).toString());
    model.collegeId = optionalTextAt(json, u"college_id"_s);
    model.collegeName = optionalTextAt(json, u"college_name"_s);
    // created_at must be text but may still fail to parse, which leaves an invalid time.
    model.createdAt = readTime(requiredText(json, u"created_at"_s));
    // When last_login is absent or null, lastLogin stays unset.
    if (const std::optional<QString> lastLogin = optionalTextAt(json, u"last_login"_s))
        model.lastLogin = readTime(*lastLogin);
    return model;
}

QVariantMap UserManagementModel::toJson() const
{
    return {{u"id"_s, id},
            {u"email"_s, email},
            {u"full_name"_s, fullName},
            {u"role"_s, role.storedText()},
            {u"college_id"_s, optionalValue(collegeId)},
            {u"college_name"_s, optionalValue(collegeName)},
            {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
            {u"last_login"_s, lastLogin ? QVariant(lastLogin->toString(Qt::ISODateWithMs)) : QVariant()}};
}
