/*
 * Checks the new-password rules: which problem newPasswordProblem reports first, which characters
 * count as symbols, and the Arabic form text newPasswordError gives for each problem.
 */
#include <gtest/gtest.h>

#include "features/accounts/domain/password_rules.h"

using namespace Qt::StringLiterals;

TEST(PasswordRulesTest, reportsTheFirstBrokenRuleInOrder)
{
    struct Case {
        QString password;
        std::optional<NewPasswordProblem> problem;
    };
    // The rules apply in order: not empty, at least 8 characters, an ASCII digit, then one of the
    // accepted symbols; '-', '_', '+' and '=' do not count as symbols, while a double quote does.
    const std::vector<Case> cases{
        {u""_s, NewPasswordProblem::Empty},
        {u"a1@"_s, NewPasswordProblem::TooShort},
        {u"abcdef@"_s, NewPasswordProblem::TooShort}, // 7 characters: length before digit
        {u"abcdefg@"_s, NewPasswordProblem::NoDigit},
        {QString::fromUtf8("abcdefg\u0661@"), NewPasswordProblem::NoDigit}, // Arabic-Indic digit is no ASCII digit
        {u"abcdefg1"_s, NewPasswordProblem::NoSymbol},
        {u"abcdef1-"_s, NewPasswordProblem::NoSymbol},
        {u"abc_+=1x"_s, NewPasswordProblem::NoSymbol},
        {u"abcdef1@"_s, std::nullopt},
        {u"abcdef1\""_s, std::nullopt},
        {u"        1>"_s, std::nullopt}, // never trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(newPasswordProblem(c.password), c.problem) << c.password.toStdString();
}

TEST(PasswordRulesTest, acceptsEveryOneOfTheTwentySymbols)
{
    const QString symbols = u"!@#$%^&*(),.?\":{}|<>"_s;
    // The escaped quote is one character; the size check stops the test if the literal is edited.
    ASSERT_EQ(symbols.size(), 20);
    for (const QChar symbol : symbols)
        EXPECT_TRUE(containsPasswordSymbol(QString(symbol))) << QString(symbol).toStdString();
}

TEST(PasswordRulesTest, givesTheFormTexts)
{
    // The texts follow the same precedence as the problems; a valid password gives no text.
    EXPECT_EQ(newPasswordError(u""_s), u"كلمة المرور مطلوبة"_s);
    EXPECT_EQ(newPasswordError(u"a1@"_s), u"كلمة المرور يجب أن تكون 8 أحرف على الأقل"_s);
    EXPECT_EQ(newPasswordError(u"abcdefg@"_s), u"كلمة المرور يجب أن تحتوي على رقم واحد على الأقل"_s);
    EXPECT_EQ(newPasswordError(u"abcdefg1"_s), u"كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"_s);
    EXPECT_EQ(newPasswordError(u"abcdef1@"_s), std::nullopt);
}
