/*
 * Checks the account form's field rules. Each rule takes the typed value and returns an error
 * message, or nullopt when the value passes. expectCases runs one rule over a case table and
 * labels each mismatch with the case's name.
 */
#include <gtest/gtest.h>

#include "features/accounts/domain/user_form_rules.h"

using namespace Qt::StringLiterals;

namespace {

struct Case {
    const char* what;
    QString text;
    std::optional<QString> expected;
};

void expectCases(const std::vector<Case>& cases, std::optional<QString> (*rule)(const QString&))
{
    for (const Case& c : cases)
        EXPECT_EQ(rule(c.text), c.expected) << c.what;
}

} // namespace

TEST(UserFormRulesTest, fullNameTakesArabicAndLatinLettersDigitsAndSpaces)
{
    // The name is trimmed before its length is counted, so " س " is one letter and too short. Two
    // letters pass, 100 is the longest length accepted, hamza and madda letters pass, and a hyphen
    // or an Arabic comma is refused.
    expectCases({{"blank", u"   "_s, u"الاسم الكامل مطلوب"_s},
                 {"one letter", u" س "_s, u"الاسم يجب أن يكون أكثر من حرفين"_s},
                 {"two letters", u"سا"_s, std::nullopt},
                 {"100 letters", QString(100, u'a'), std::nullopt},
                 {"101 letters", QString(101, u'a'), u"الاسم يجب أن يكون أقل من 100 حرف"_s},
                 {"with a digit", u"Sara 2"_s, std::nullopt},
                 {"with hamza and madda", u"آمنة ءال"_s, std::nullopt},
                 {"Arabic letters", u"أحمد محمود"_s, std::nullopt},
                 {"with a hyphen", u"سارة-علي"_s, u"الاسم يجب أن يحتوي على أحرف وأرقام فقط"_s},
                 {"with an Arabic comma", u"سارة، علي"_s, u"الاسم يجب أن يحتوي على أحرف وأرقام فقط"_s}},
                &userFullNameError);
}

TEST(UserFormRulesTest, eMailIsTrimmedThenMatched)
{
    // Spaces around the address are trimmed away, but a second @ or non-Latin letters fail the
    // match.
    expectCases({{"empty", u" "_s, u"البريد الإلكتروني مطلوب"_s},
                 {"with spaces around", u"  sara@depot "_s, std::nullopt},
                 {"two at signs", u"sara@depot@x"_s, u"يرجى إدخال بريد إلكتروني صحيح"_s},
                 {"Arabic letters", u"سارة@depot"_s, u"يرجى إدخال بريد إلكتروني صحيح"_s}},
                &userEmailError);
}

TEST(UserFormRulesTest, passwordFollowsTheNewPasswordRulesAsTyped)
{
    // The password is not trimmed, and the first rule it breaks gives the message: required, then
    // 8 characters, then a digit, then a symbol. 'Abcdefg#' is 8 long with no digit. These rules
    // are stricter than the 6-character floor at sign-in.
    expectCases({{"empty", u""_s, u"كلمة المرور مطلوبة"_s},
                 {"seven characters", u"Abc#123"_s, u"كلمة المرور يجب أن تكون 8 أحرف على الأقل"_s},
                 {"no digit", u"Abcdefg#"_s, u"كلمة المرور يجب أن تحتوي على رقم واحد على الأقل"_s},
                 {"no symbol", u"Abcdefg1"_s, u"كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"_s},
                 {"eight with a digit and a symbol", u"Abcdef1@"_s, std::nullopt}},
                &userPasswordError);
}

TEST(UserFormRulesTest, onlyARepresentativeNeedsACollege)
{
    EXPECT_EQ(userRoleError(std::nullopt), u"يرجى اختيار دور المستخدم"_s);
    EXPECT_EQ(userRoleError(UserRole::ScheduleMonitor), std::nullopt);
    // An empty college id counts as no college. Only CollegeRep needs one, and with no role chosen
    // the college is not checked.
    EXPECT_EQ(userCollegeError(UserRole::CollegeRep, std::nullopt), u"يرجى اختيار الكلية لمندوب الكلية"_s);
    EXPECT_EQ(userCollegeError(UserRole::CollegeRep, u""_s), u"يرجى اختيار الكلية لمندوب الكلية"_s);
    EXPECT_EQ(userCollegeError(UserRole::CollegeRep, u"c1"_s), std::nullopt);
    EXPECT_EQ(userCollegeError(UserRole::ExamOfficer, std::nullopt), std::nullopt);
    EXPECT_EQ(userCollegeError(std::nullopt, std::nullopt), std::nullopt);
}
