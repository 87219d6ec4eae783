#include <gtest/gtest.h>

#include "features/accounts/domain/password_rules.h"

TEST(PasswordRulesTest, reportsTheFirstBrokenRuleInOrder)
{
    struct Case {
        QString password;
        std::optional<NewPasswordProblem> problem;
    };
    const std::vector<Case> cases{
        {"", NewPasswordProblem::Empty},
        {"a1@", NewPasswordProblem::TooShort},
        {"abcdef@", NewPasswordProblem::TooShort}, // 7 characters: length before digit
        {"abcdefg@", NewPasswordProblem::NoDigit},
        {QString::fromUtf8("abcdefg\u0661@"), NewPasswordProblem::NoDigit}, // Arabic-Indic digit is no ASCII digit
        {"abcdefg1", NewPasswordProblem::NoSymbol},
        {"abcdef1-", NewPasswordProblem::NoSymbol},
        {"abc_+=1x", NewPasswordProblem::NoSymbol},
        {"abcdef1@", std::nullopt},
        {"abcdef1\"", std::nullopt},
        {"        1>", std::nullopt}, // never trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(newPasswordProblem(c.password), c.problem) << c.password.toStdString();
}

TEST(PasswordRulesTest, acceptsEveryOneOfTheTwentySymbols)
{
    const QString symbols = "!@#$%^&*(),.?\":{}|<>";
    ASSERT_EQ(symbols.size(), 20);
    for (const QChar symbol : symbols)
        EXPECT_TRUE(containsPasswordSymbol(QString(symbol))) << QString(symbol).toStdString();
}

TEST(PasswordRulesTest, givesTheFormTexts)
{
    EXPECT_EQ(newPasswordError(""), "كلمة المرور مطلوبة");
    EXPECT_EQ(newPasswordError("a1@"), "كلمة المرور يجب أن تكون 8 أحرف على الأقل");
    EXPECT_EQ(newPasswordError("abcdefg@"), "كلمة المرور يجب أن تحتوي على رقم واحد على الأقل");
    EXPECT_EQ(newPasswordError("abcdefg1"), "كلمة المرور يجب أن تحتوي على رمز واحد على الأقل");
    EXPECT_EQ(newPasswordError("abcdef1@"), std::nullopt);
}
