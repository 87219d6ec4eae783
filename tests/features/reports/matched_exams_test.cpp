#include <optional>

#include <gtest/gtest.h>

#include "features/reports/data/matched_exams.h"

namespace {

// Ranges come in storage order, mostly behind their exams; whatever their order, each finds its
// own exam, and one of an exam not added finds none.
TEST(MatchedExams, eachRangeFindsItsOwnExamInAnyOrder)
{
    MatchedExams matched;
    matched.add("a", 10);
    matched.add("b", 20);
    matched.add("", 30);
    matched.add("c", 40);
    struct Lookup {
        const char* id;
        std::optional<qint64> rowId;
    };
    const Lookup lookups[] = {
        // An empty id is an id too, even when asked for first.
        {"", 30},
        {"a", 10},
        {"a", 10},
        {"b", 20},
        {"x", std::nullopt},
        {"c", 40},
        // Back to an exam found before, then on to the one stored after it.
        {"a", 10},
        {"b", 20},
        // A prefix or a longer id is another exam.
        {"cc", std::nullopt},
        {"c", 40},
        {"bb", std::nullopt},
        {"b", 20},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.id);
        EXPECT_EQ(matched.rowIdOf(lookup.id), lookup.rowId);
    }
}

TEST(MatchedExams, withoutExamsNoRangeFindsOne)
{
    MatchedExams matched;
    EXPECT_EQ(matched.rowIdOf(""), std::nullopt);
    EXPECT_EQ(matched.rowIdOf("a"), std::nullopt);
}

} // namespace
