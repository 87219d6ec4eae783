/*
 * Checks UserRole's mapping to and from its stored text, its error on unknown text and its two
 * display labels.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "features/accounts/domain/user_role.h"

using namespace Qt::StringLiterals;

TEST(UserRoleTest, readsEachStoredTextBackToItsRole)
{
    // Every role must come back unchanged from its own stored text.
    for (const UserRole role : UserRole::all())
        EXPECT_EQ(UserRole::fromStorage(role.storedText()), role);
    EXPECT_EQ(UserRole(UserRole::CollegeRep).storedText(), u"college_rep"_s);
    EXPECT_EQ(UserRole(UserRole::ScheduleMonitor).toString(), u"UserRole.scheduleMonitor"_s);
}

TEST(UserRoleTest, refusesUnknownTextWhereLetterCaseCounts)
{
    // Matching is exact, so a capitalised name, an empty text and a space in place of the
    // underscore are all refused.
    for (const QString& text : {QString(u"Admin"_s), QString(u""_s), QString(u"college rep"_s)}) {
        try {
            (void)UserRole::fromStorage(text);
            FAIL() << text.toStdString();
        } catch (const std::invalid_argument& error) {
            // fromStorage throws with the refused text appended to its message, while
            // tryFromStorage reports the same texts as nullopt.
            EXPECT_EQ(QString::fromUtf8(error.what()), u"Invalid user role: "_s + text);
        }
        EXPECT_FALSE(UserRole::tryFromStorage(text).has_value());
    }
}

TEST(UserRoleTest, onlyTheCollegeRepresentativeHasItsOwnAdministrationLabel)
{
    EXPECT_EQ(UserRole(UserRole::CollegeRep).label(), u"مسؤول الكلية"_s);
    EXPECT_EQ(UserRole(UserRole::CollegeRep).adminLabel(), u"مندوب الكلية"_s);
    // The other three roles show the same label in both places.
    for (const UserRole role : {UserRole::Admin, UserRole::ExamOfficer, UserRole::ScheduleMonitor})
        EXPECT_EQ(role.label(), role.adminLabel());
    EXPECT_EQ(UserRole(UserRole::ExamOfficer).label(), u"مسئول امتحانات"_s);
}
