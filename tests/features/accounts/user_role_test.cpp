#include <stdexcept>

#include <gtest/gtest.h>

#include "features/accounts/domain/user_role.h"

TEST(UserRoleTest, readsEachStoredTextBackToItsRole)
{
    for (const UserRole role : UserRole::all())
        EXPECT_EQ(UserRole::fromStorage(role.storedText()), role);
    EXPECT_EQ(UserRole(UserRole::CollegeRep).storedText(), "college_rep");
    EXPECT_EQ(UserRole(UserRole::ScheduleMonitor).toString(), "UserRole.scheduleMonitor");
}

TEST(UserRoleTest, refusesUnknownTextWhereLetterCaseCounts)
{
    for (const QString& text : {QString("Admin"), QString(""), QString("college rep")}) {
        try {
            (void)UserRole::fromStorage(text);
            FAIL() << text.toStdString();
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), "Invalid user role: " + text);
        }
        EXPECT_FALSE(UserRole::tryFromStorage(text).has_value());
    }
}

TEST(UserRoleTest, onlyTheCollegeRepresentativeHasItsOwnAdministrationLabel)
{
    EXPECT_EQ(UserRole(UserRole::CollegeRep).label(), "مسؤول الكلية");
    EXPECT_EQ(UserRole(UserRole::CollegeRep).adminLabel(), "مندوب الكلية");
    for (const UserRole role : {UserRole::Admin, UserRole::ExamOfficer, UserRole::ScheduleMonitor})
        EXPECT_EQ(role.label(), role.adminLabel());
    EXPECT_EQ(UserRole(UserRole::ExamOfficer).label(), "مسئول امتحانات");
}
