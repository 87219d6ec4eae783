#include <stdexcept>

#include <gtest/gtest.h>

#include "database/rows.h"
#include "features/accounts/data/user_model.h"
#include "features/accounts/domain/user.h"

using namespace Qt::StringLiterals;

namespace {

UserModel modelWith(const QString& role, std::optional<QString> collegeId, const QString& name = "سارة علي",
                    const QString& email = "sara@depot")
{
    return {"0b7d9f4e-1111-4222-8333-444455556666",     name,        email, role, std::move(collegeId),
            QDateTime(QDate(2025, 3, 1), QTime(9, 30)), std::nullopt};
}

} // namespace

TEST(UserTest, theModelGivesATrimmedNameAndNormalisedEmail)
{
    const User user = modelWith("exam_officer", std::nullopt, "  سارة علي ", " Sara@Depot ").toEntity();
    EXPECT_EQ(user.fullName.text(), "سارة علي");
    EXPECT_EQ(user.email.text(), "sara@depot");
    EXPECT_EQ(user.role, UserRole::ExamOfficer);
    EXPECT_EQ(user.toString(), "User(id: 0b7d9f4e-1111-4222-8333-444455556666, fullName: سارة علي, email: sara@depot, "
                               "role: UserRole.examOfficer, collegeId: null)");
}

TEST(UserTest, theModelPassesOnAnUnknownRole)
{
    EXPECT_THROW((void)modelWith("superuser", std::nullopt).toEntity(), std::invalid_argument);
}

TEST(UserTest, validityFollowsNameEmailAndCollegeRules)
{
    struct Case {
        const char* what;
        UserModel model;
        bool valid;
    };
    const std::vector<Case> cases{
        {"admin without college", modelWith("admin", std::nullopt), true},
        {"admin with college", modelWith("admin", "c1"), false},
        {"admin with empty college", modelWith("admin", ""), false},
        {"officer with college", modelWith("exam_officer", "c1"), false},
        {"monitor with empty college", modelWith("schedule_monitor", ""), false},
        {"representative with college", modelWith("college_rep", "c1"), true},
        {"representative without college", modelWith("college_rep", std::nullopt), false},
        {"representative with empty college", modelWith("college_rep", ""), false},
        {"blank name", modelWith("admin", std::nullopt, "   "), false},
        {"malformed e-mail", modelWith("admin", std::nullopt, "سارة", "sara at depot"), false},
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
    const std::vector<Case> cases{
        {"admin anywhere", modelWith("admin", std::nullopt), "any", true},
        {"officer on unknown college", modelWith("exam_officer", std::nullopt), "no-such-college", true},
        {"representative on own college", modelWith("college_rep", "c1"), "c1", true},
        {"representative on another college", modelWith("college_rep", "c1"), "c2", false},
        {"representative without college on empty id", modelWith("college_rep", ""), "", false},
        {"monitor on any college", modelWith("schedule_monitor", std::nullopt), "c1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canAccessCollege(c.model.toEntity(), c.college), c.allowed) << c.what;
}

TEST(UserModelTest, jsonRoundTripKeepsOptionalFields)
{
    UserModel model = modelWith("college_rep", "c1");
    model.updatedAt = QDateTime(QDate(2025, 4, 2), QTime(10, 0, 5));
    EXPECT_EQ(UserModel::fromJson(model.toJson()), model);

    const UserModel bare = modelWith("admin", std::nullopt);
    const QVariantMap json = bare.toJson();
    EXPECT_FALSE(json.value("college_id").isValid());
    EXPECT_FALSE(json.value("updated_at").isValid());
    EXPECT_EQ(UserModel::fromJson(json), bare);
}

TEST(UserModelTest, fromJsonRefusesMissingOrNonTextRequiredKeys)
{
    const QVariantMap complete = modelWith("admin", std::nullopt).toJson();
    for (const char* key : {"id", "full_name", "email", "role", "created_at"}) {
        QVariantMap missing = complete;
        missing.remove(key);
        EXPECT_THROW((void)UserModel::fromJson(missing), std::invalid_argument) << key;
        QVariantMap number = complete;
        number.insert(key, 7);
        EXPECT_THROW((void)UserModel::fromJson(number), std::invalid_argument) << key;
    }
    QVariantMap badTime = complete;
    badTime.insert("created_at", "yesterday");
    EXPECT_THROW((void)UserModel::fromJson(badTime), std::invalid_argument);
}

TEST(UserModelTest, textFormNamesTheFields)
{
    EXPECT_EQ(modelWith("college_rep", "c1").toString(),
              "UserModel(id: 0b7d9f4e-1111-4222-8333-444455556666, fullName: سارة علي, email: sara@depot, "
              "role: college_rep, collegeId: c1)");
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
    EXPECT_EQ(UserModel::fromRow(profile), UserModel::fromJson(map));
    EXPECT_EQ(UserModel::fromRow(profile).fullName, QString());
}
