/*
 * Converts the signed-in user between a profile row, a key/value map and the domain User. The role
 * stays as stored text until toEntity turns it into a UserRole.
 */
#include "features/accounts/data/user_model.h"

#include "core/map_reader.h"
#include "database/rows.h"

using namespace Qt::StringLiterals;

namespace {

QVariant textOrNull(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

UserModel UserModel::fromRow(const LocalProfile& profile)
{
    // A profile without a full name gets the empty text here, not the placeholder name of the list
    // model.
    return {profile.id,        profile.fullName.value_or(QString()),
            profile.email,     profile.role,
            profile.collegeId, profile.createdAt,
            profile.updatedAt};
}

QVariantMap UserModel::toJson() const
{
    return {{u"id"_s, id},
            {u"full_name"_s, fullName},
            {u"email"_s, email},
            {u"role"_s, role},
            {u"college_id"_s, textOrNull(collegeId)},
            {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
            {u"updated_at"_s, updatedAt ? QVariant(updatedAt->toString(Qt::ISODateWithMs)) : QVariant()}};
}

UserModel UserModel::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "UserModel"_L1);
    return {json.text("id"_L1),
            json.text("full_name"_L1),
            json.text("email"_L1),
            json.text("role"_L1),
            json.optionalText("college_id"_L1),
            json.dateTime("created_at"_L1),
            json.optionalDateTime("updated_at"_L1)};
}

User UserModel::toEntity() const
{
    // An unknown role text is not replaced here as in the list model. UserRole::fromStorage
    // receives it and may throw.
    return {id, RequiredText(fullName), Email(email), UserRole::fromStorage(role), collegeId, createdAt, updatedAt};
}

QString UserModel::toString() const
{
    // An absent college prints as "null".
    return u"UserModel(id: "_s + id + u", fullName: "_s + fullName + u", email: "_s + email + u", role: "_s + role +
           u", collegeId: "_s + collegeId.value_or(u"null"_s) + u")"_s;
}
