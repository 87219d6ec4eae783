/*
 * Checks that elidedText keeps a text whose length in UTF-16 units fits the limit. A longer text
 * is cut to the limit with an ellipsis added, and a surrogate pair is never split.
 */
#include <gtest/gtest.h>

#include "core/elided_text.h"

using namespace Qt::StringLiterals;

namespace {

TEST(ElidedText, keepsTheStartOfALongTextAndMarksTheCut)
{
    const QString face = u"\U0001F600"_s; // one character, two UTF-16 units
    struct Case {
        const char* what;
        QString text;
        qsizetype limit;
        QString shown;
    };
    // With limit 3 the cut would fall inside the face's two units, so only "ab" is kept. With
    // limit 4 the whole pair fits before the ellipsis.
    const Case cases[] = {
        {"short", u"كلية"_s, 10, u"كلية"_s},
        {"exactly at the limit", u"abcd"_s, 4, u"abcd"_s},
        {"one over", u"abcde"_s, 4, u"abcd…"_s},
        {"a pair at the cut stays whole", u"ab"_s + face + u"cd"_s, 3, u"ab…"_s},
        {"a pair before the cut is kept", u"ab"_s + face + u"cd"_s, 4, u"ab"_s + face + u"…"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elidedText(c.text, c.limit), c.shown) << c.what;
}

} // namespace
