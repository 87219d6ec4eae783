/*
 * Checks collegeNameError against a table of names, each paired with its expected message or with
 * no error. The cases show the order in the test name: the name is trimmed first, so " a " fails
 * as too short, and only names of a valid length reach the character check.
 */
#include <optional>

#include <gtest/gtest.h>

#include "features/records/colleges/presentation/state/college_name_rule.h"

using namespace Qt::StringLiterals;

TEST(CollegeNameRule, checksTheTrimmedNameForLengthThenCharacters)
{
    const QString invalid = u"اسم الكلية يحتوي على أحرف غير صالحة"_s;
    struct Case {
        QString name;
        std::optional<QString> error;
    };
    // Boundaries in the table: two letters pass and one fails. 100 characters pass and 101 fail. A
    // hyphen, digit, full stop, Latin letters and a no-break space between words are accepted,
    // while @, _, / and an accented Latin letter are refused.
    const Case cases[] = {
        {QString(), u"اسم الكلية مطلوب"_s},
        {u"   "_s, u"اسم الكلية مطلوب"_s},
        {u"ع"_s, u"اسم الكلية يجب أن يكون أكثر من حرفين"_s},
        {u" a "_s, u"اسم الكلية يجب أن يكون أكثر من حرفين"_s},
        {u"عل"_s, std::nullopt},
        {QString(100, u'x'), std::nullopt},
        {QString(101, u'x'), u"اسم الكلية يجب أن يكون أقل من 100 حرف"_s},
        {u"كلية الهندسة - قسم 2. مسائي"_s, std::nullopt},
        {u"Faculty of Science"_s, std::nullopt},
        {u"كلية\u00A0العلوم"_s, std::nullopt},
        {u"a@b"_s, invalid},
        {u"a_b"_s, invalid},
        {u"a/b"_s, invalid},
        {u"École"_s, invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collegeNameError(c.name), c.error) << c.name.toStdString();
}
