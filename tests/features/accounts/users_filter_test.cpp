/*
 * Tests UsersFilter::accepts and isNarrowing over five fixed accounts, with keptIds listing, in
 * account order, the ids a filter accepts. A filter holds an optional role and an optional
 * college, where UsersFilter::noCollege chooses accounts that have no college.
 */
#include "features/accounts/presentation/state/users_filter.h"

#include <vector>

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Only id, role and college are set, the fields these cases need.
UserManagement account(const QString& id, UserRole role, std::optional<QString> collegeId)
{
    UserManagement user;
    user.id = id;
    user.role = role;
    user.collegeId = std::move(collegeId);
    return user;
}

// An administrator and an officer without a college, a representative of each of two colleges,
// and an officer stored with a college.
const std::vector<UserManagement> accounts{
    account(u"admin"_s, UserRole::Admin, std::nullopt),
    account(u"officer"_s, UserRole::ExamOfficer, std::nullopt),
    account(u"rep-1"_s, UserRole::CollegeRep, u"college-1"_s),
    account(u"rep-2"_s, UserRole::CollegeRep, u"college-2"_s),
    account(u"officer-1"_s, UserRole::ExamOfficer, u"college-1"_s),
};

// Ids keep the order of accounts, so expected lists must follow that order.
QStringList keptIds(const UsersFilter& filter)
{
    QStringList ids;
    for (const UserManagement& user : accounts) {
        if (filter.accepts(user))
            ids << user.id;
    }
    return ids;
}

} // namespace

TEST(UsersFilter, keepsTheAccountsOfTheChosenRoleAndCollege)
{
    struct Case {
        const char* what;
        UsersFilter filter;
        QStringList kept;
    };
    // An unset part accepts every account; when both are set, role and college must both match.
    const std::vector<Case> cases{
        {"nothing chosen", {}, {u"admin"_s, u"officer"_s, u"rep-1"_s, u"rep-2"_s, u"officer-1"_s}},
        {"a role", {UserRole::ExamOfficer, std::nullopt}, {u"officer"_s, u"officer-1"_s}},
        {"a college, whatever the role", {std::nullopt, u"college-1"_s}, {u"rep-1"_s, u"officer-1"_s}},
        {"no college, whatever the role", {std::nullopt, UsersFilter::noCollege}, {u"admin"_s, u"officer"_s}},
        {"both", {UserRole::CollegeRep, u"college-1"_s}, {u"rep-1"_s}},
        {"a role that has no one without a college", {UserRole::CollegeRep, UsersFilter::noCollege}, {}},
        {"a college no account belongs to", {std::nullopt, u"college-9"_s}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keptIds(c.filter), c.kept) << c.what;
        // isNarrowing must be true exactly when the filter differs from a default one.
        EXPECT_EQ(c.filter.isNarrowing(), c.filter != UsersFilter{}) << c.what;
    }
}
