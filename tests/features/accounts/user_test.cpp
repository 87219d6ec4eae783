/*
 * Tests the user model and entity of the accounts feature: turning a stored model into a User
 * entity, the entity's validity and college-access rules, the model's JSON and text forms, and
 * building the model from a profile row. Every case starts from modelWith, so only role, college,
 * name and email vary, while the fixed id and creation time let text and equality checks compare
 * whole values. Entity checks go through toEntity, so they also exercise its parsing of the role
 * text.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "database/rows.h"
#include "features/accounts/data/user_model.h"
#include "features/accounts/domain/user.h"

using namespace Qt::StringLiterals;

namespace {

// The default name and email are already trimmed and lower-case, so cases that are not about
// normalisation meet those rules without extra arguments.
UserModel modelWith(const QString& role, std::optional<QString> collegeId, const QString& name = u"سارة علي"_s,
                    const QString& email = u"sara@depot"_s)
{
    // The brace list fills the aggregate in declaration order, so the final std::nullopt is the
    // update time that the JSON round-trip test later sets.
    return {u"0b7d9f4e-1111-4222-8333-444455556666"_s,  name,        email, role, std::move(collegeId),
            QDateTime(QDate(2025, 3, 1), QTime(9, 30)), std::nullopt};
}

} // namespace

TEST(UserTest, theModelGivesATrimmedNameAndNormalisedEmail)
{
    // Spaces around both values and mixed case in the email show that toEntity trims the name and
    // both trims and lower-cases the email.
    const User user = modelWith(u"exam_officer"_s, std::nullopt, u"  سارة علي "_s, u" Sara@Depot "_s).toEntity();
    EXPECT_EQ(user.fullName.text(), u"سارة علي"_s);
    EXPECT_EQ(user.email.text(), u"sara@depot"_s);
    EXPECT_EQ(user.role, UserRole::ExamOfficer);
    // The entity's text form spells the role as its enum name rather than the stored value, and
    // prints an absent college as null.
    EXPECT_EQ(user.toString(), u"User(id: 0b7d9f4e-1111-4222-8333-444455556666, fullName: سارة علي, email: sara@depot, "
                               u"role: UserRole.examOfficer, collegeId: null)"_s);
}

TEST(UserTest, theModelPassesOnAnUnknownRole)
{
    // A role text matching no role makes toEntity throw std::invalid_argument instead of picking a
    // default; (void) discards the result because only the throw matters.
    EXPECT_THROW((void)modelWith(u"superuser"_s, std::nullopt).toEntity(), std::invalid_argument);
}

TEST(UserTest, validityFollowsNameEmailAndCollegeRules)
{
    struct Case {
        const char* what;
        UserModel model;
        bool valid;
    };
    // Only a representative may carry a college, and it must be non-empty; every other role is
    // valid only with no college at all, so an empty string counts as a college for them.
    const std::vector<Case> cases{
        {"admin without college", modelWith(u"admin"_s, std::nullopt), true},
        {"admin with college", modelWith(u"admin"_s, u"c1"_s), false},
        {"admin with empty college", modelWith(u"admin"_s, u""_s), false},
        {"officer with college", modelWith(u"exam_officer"_s, u"c1"_s), false},
        {"monitor with empty college", modelWith(u"schedule_monitor"_s, u""_s), false},
        {"representative with college", modelWith(u"college_rep"_s, u"c1"_s), true},
        {"representative without college", modelWith(u"college_rep"_s, std::nullopt), false},
        {"representative with empty college", modelWith(u"college_rep"_s, u""_s), false},
        {"blank name", modelWith(u"admin"_s, std::nullopt, u"   "_s), false},
        {"malformed e-mail", modelWith(u"admin"_s, std::nullopt, u"سارة"_s, u"sara at depot"_s), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.model.toEntity().isValid(), c.valid) << c.what;
}

TEST(UserTest, collegeAccessDependsOnRole)
{
    struct Case {
        const char* what;
        UserModel model;
        QString college;
        bool allowed;
    };
    // Admin and officer pass even for an id no college has; a representative passes only on its
    // own id, so an empty stored college does not match an empty request; a monitor never passes.
    const std::vector<Case> cases{
        {"admin anywhere", modelWith(u"admin"_s, std::nullopt), u"any"_s, true},
        {"officer on unknown college", modelWith(u"exam_officer"_s, std::nullopt), u"no-such-college"_s, true},
        {"representative on own college", modelWith(u"college_rep"_s, u"c1"_s), u"c1"_s, true},
        {"representative on another college", modelWith(u"college_rep"_s, u"c1"_s), u"c2"_s, false},
        {"representative without college on empty id", modelWith(u"college_rep"_s, u""_s), u""_s, false},
        {"monitor on any college", modelWith(u"schedule_monitor"_s, std::nullopt), u"c1"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canAccessCollege(c.model.toEntity(), c.college), c.allowed) << c.what;
}

TEST(UserModelTest, jsonRoundTripKeepsOptionalFields)
{
    UserModel model = modelWith(u"college_rep"_s, u"c1"_s);
    model.updatedAt = QDateTime(QDate(2025, 4, 2), QTime(10, 0, 5));
    EXPECT_EQ(UserModel::fromJson(model.toJson()), model);

    const UserModel bare = modelWith(u"admin"_s, std::nullopt);
    const QVariantMap json = bare.toJson();
    // Absent optional fields are left out of the map, so value() gives an invalid QVariant rather
    // than a null string.
    EXPECT_FALSE(json.value(u"college_id"_s).isValid());
    EXPECT_FALSE(json.value(u"updated_at"_s).isValid());
    EXPECT_EQ(UserModel::fromJson(json), bare);
}

TEST(UserModelTest, fromJsonRefusesMissingOrNonTextRequiredKeys)
{
    const QVariantMap complete = modelWith(u"admin"_s, std::nullopt).toJson();
    // Each required key is removed once and replaced by the number 7 once, so fromJson must check
    // both presence and that the value is text.
    for (const char* key : {"id", "full_name", "email", "role", "created_at"}) {
        QVariantMap missing = complete;
        missing.remove(QString::fromLatin1(key));
        EXPECT_THROW((void)UserModel::fromJson(missing), std::invalid_argument) << key;
        QVariantMap number = complete;
        number.insert(QString::fromLatin1(key), 7);
        EXPECT_THROW((void)UserModel::fromJson(number), std::invalid_argument) << key;
    }
    QVariantMap badTime = complete;
    // Text that does not parse as a date is refused the same way as a missing key.
    badTime.insert(u"created_at"_s, u"yesterday"_s);
    EXPECT_THROW((void)UserModel::fromJson(badTime), std::invalid_argument);
}

TEST(UserModelTest, textFormNamesTheFields)
{
    // Unlike the entity's form, the model's text prints the role as stored and leaves out both
    // times.
    EXPECT_EQ(modelWith(u"college_rep"_s, u"c1"_s).toString(),
              u"UserModel(id: 0b7d9f4e-1111-4222-8333-444455556666, fullName: سارة علي, email: sara@depot, "
              u"role: college_rep, collegeId: c1)"_s);
}

TEST(UserModelTest, theProfileRowAndItsMapGiveTheSameModel)
{
    LocalProfile profile;
    profile.id = u"u1"_s;
    profile.email = u"sara@depot"_s;
    profile.role = u"college_rep"_s;
    profile.collegeId = u"c1"_s;
    profile.createdAt = QDateTime(QDate(2025, 3, 1), QTime(9, 30));
    profile.updatedAt = QDateTime(QDate(2025, 4, 1), QTime(8, 0));
    // no full name: both roads give the empty text
    const QVariantMap map{{u"id"_s, u"u1"_s},
                          {u"full_name"_s, QString()},
                          {u"email"_s, u"sara@depot"_s},
                          {u"role"_s, u"college_rep"_s},
                          {u"college_id"_s, u"c1"_s},
                          {u"created_at"_s, profile.createdAt.toString(Qt::ISODateWithMs)},
                          {u"updated_at"_s, profile.updatedAt->toString(Qt::ISODateWithMs)}};
    // The row and the map give equal models, and the unset full name becomes an empty QString on
    // both paths.
    EXPECT_EQ(UserModel::fromRow(profile), UserModel::fromJson(map));
    EXPECT_EQ(UserModel::fromRow(profile).fullName, QString());
}
