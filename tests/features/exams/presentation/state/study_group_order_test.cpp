/*
 * Checks that study_group_order::inOrder sorts study group names by the rank their ordinal words
 * or numbers give rather than by their text, and puts names with no rank after the ranked ones in
 * the order they were stored, as in the "numbers" case where 2 comes before 10.
 */
#include <gtest/gtest.h>

#include "features/exams/presentation/state/study_group_order.h"

using namespace Qt::StringLiterals;

TEST(StudyGroupOrder, followsTheYearsRatherThanTheText)
{
    struct Case {
        const char* name;
        QStringList stored; // in text order, as the courses give them
        QStringList shown;
    };
    const Case cases[] = {
        {"ordinals", {u"الأولى"_s, u"الثالثة"_s, u"الثانية"_s}, {u"الأولى"_s, u"الثانية"_s, u"الثالثة"_s}},
        {"within a name",
         {u"الفرقة الأول"_s, u"الفرقة الثالث"_s, u"الفرقة الثاني"_s, u"الفرقة العاشر"_s},
         {u"الفرقة الأول"_s, u"الفرقة الثاني"_s, u"الفرقة الثالث"_s, u"الفرقة العاشر"_s}},
        {"numbers", {u"المستوى 10"_s, u"المستوى 2"_s}, {u"المستوى 2"_s, u"المستوى 10"_s}},
        {"unranked last, in their order",
         {u"دبلوم"_s, u"الثانية"_s, u"تمهيدي"_s, u"الأولى"_s},
         {u"الأولى"_s, u"الثانية"_s, u"دبلوم"_s, u"تمهيدي"_s}},
    };
    // Each case's name is streamed into the failure message so a failing row of the table can be
    // told apart.
    for (const Case& c : cases)
        EXPECT_EQ(study_group_order::inOrder(c.stored), c.shown) << c.name;
}
