/*
 * Tests the seat arithmetic that allocation builds on: how many seats of a pattern lie in a range
 * and which comes first, which patterns compete, and how patterns round-trip through stored text.
 * It also tests how held ranges become free runs, pattern gaps and a free-seat count for a list of
 * halls.
 */
#include <gtest/gtest.h>

#include "core/seating/seat_gaps.h"

using namespace Qt::StringLiterals;

TEST(SeatPatternSeats, countsAndFirstSeatsFollowThePattern)
{
    struct Case {
        SeatPattern pattern;
        int start;
        int end;
        int count;
        int first;
    };
    // Even 3-10 holds 4, 6, 8 and 10, so count 4 and first 4. A range ending before it starts
    // counts 0. The first seat may lie beyond the range: even from 3 gives 4 although 3-3 holds
    // none, and odd from 2 gives 3.
    const Case cases[] = {
        {SeatPattern::All, 1, 40, 40, 1}, {SeatPattern::Odd, 1, 40, 20, 1},  {SeatPattern::Even, 1, 40, 20, 2},
        {SeatPattern::Odd, 1, 41, 21, 1}, {SeatPattern::Even, 1, 41, 20, 2}, {SeatPattern::Odd, 1, 10, 5, 1},
        {SeatPattern::Even, 3, 10, 4, 4}, {SeatPattern::Even, 3, 3, 0, 4},   {SeatPattern::Odd, 3, 3, 1, 3},
        {SeatPattern::All, 5, 4, 0, 5},   {SeatPattern::Odd, 2, 2, 0, 3},    {SeatPattern::Even, 2, 2, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(patternSeatCount(c.pattern, c.start, c.end), c.count)
            << c.pattern.toString().toStdString() << " " << c.start << "-" << c.end;
        EXPECT_EQ(firstPatternSeat(c.pattern, c.start), c.first)
            << c.pattern.toString().toStdString() << " " << c.start;
    }
}

TEST(SeatPatternSeats, onlyOddAndEvenDoNotCompete)
{
    // Only the odd and even pair, in either order, can share seats; all competes with everything,
    // and a pattern competes with itself.
    EXPECT_FALSE(patternsCompete(SeatPattern::Odd, SeatPattern::Even));
    EXPECT_FALSE(patternsCompete(SeatPattern::Even, SeatPattern::Odd));
    EXPECT_TRUE(patternsCompete(SeatPattern::All, SeatPattern::Odd));
    EXPECT_TRUE(patternsCompete(SeatPattern::Even, SeatPattern::All));
    EXPECT_TRUE(patternsCompete(SeatPattern::Odd, SeatPattern::Odd));
}

TEST(SeatPatternSeats, storedTextsReadBackAndUnknownTextsReadAsAll)
{
    for (SeatPattern pattern : {SeatPattern::All, SeatPattern::Odd, SeatPattern::Even})
        EXPECT_EQ(SeatPattern::fromStored(pattern.storedText()), pattern);
    // Reading stored text ignores case, and an unrecognised text falls back to All.
    EXPECT_EQ(SeatPattern::fromStored(u"ODD"_s), SeatPattern::Odd);
    EXPECT_EQ(SeatPattern::fromStored(u"both"_s), SeatPattern::All);
    EXPECT_EQ(SeatPattern(SeatPattern::Even).toString(), u"SeatPattern.even"_s);
}

TEST(FreeSeatRuns, mergeOccupiedRangesAndCutAtTheCapacity)
{
    struct Case {
        const char* name;
        QList<SeatRange> occupied;
        int capacity;
        QList<SeatRange> runs;
    };
    // Occupied ranges may arrive unsorted, touching, overlapping or nested. They are merged before
    // the free runs are cut, and any part beyond the capacity is ignored, so 8-40 in a 10-seat
    // hall leaves 1-7.
    const Case cases[] = {
        {"empty hall", {}, 30, {{1, 30}}},
        {"no seats", {}, 0, {}},
        {"touching ranges merge", {{11, 20}, {1, 10}}, 30, {{21, 30}}},
        {"overlapping ranges merge", {{5, 12}, {10, 15}}, 20, {{1, 4}, {16, 20}}},
        {"nested range", {{2, 18}, {4, 6}}, 20, {{1, 1}, {19, 20}}},
        {"gap between ranges", {{1, 5}, {9, 10}}, 12, {{6, 8}, {11, 12}}},
        {"held beyond a shrunk hall", {{8, 40}}, 10, {{1, 7}}},
        {"held entirely beyond the hall", {{15, 40}}, 10, {{1, 10}}},
        {"hall fully held", {{1, 10}}, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(freeSeatRuns(c.occupied, c.capacity), c.runs) << c.name;
}

TEST(FreeGaps, dropRunsWithoutASeatOfThePattern)
{
    // The first argument is the occupied ranges: 1-2 and 4-10 leave only seat 3 free, which has no
    // even seat, so no gap remains. For odd, it gives gap 3-3 with one seat, first 3.
    EXPECT_EQ(freeGaps({{1, 2}, {4, 10}}, 10, SeatPattern::Even), QList<FreeGap>{});
    EXPECT_EQ(freeGaps({{1, 2}, {4, 10}}, 10, SeatPattern::Odd), (QList<FreeGap>{{3, 3, 1, 3}}));
    EXPECT_EQ(freeGaps({}, 10, SeatPattern::Odd), (QList<FreeGap>{{1, 10, 5, 1}}));
    EXPECT_EQ(freeGaps({{1, 2}}, 10, SeatPattern::Even), (QList<FreeGap>{{3, 10, 4, 4}}));
}

TEST(FreeSeatCount, countsOnlyCompetingHoldingsAndEachSeatOnce)
{
    const QList<HallSeats> halls{{u"a"_s, u"A"_s, 40}};
    struct Case {
        const char* name;
        QList<HeldSeats> held;
        SeatPattern pattern;
        int free;
    };
    // Holdings count only when they compete with the pattern, so an odd holding takes none of the
    // even seats. Identical holdings are counted once, other halls' holdings are ignored, and a
    // holding 30-90 in a 40-seat hall leaves 29.
    const Case cases[] = {
        {"empty, all", {}, SeatPattern::All, 40},
        {"empty, odd", {}, SeatPattern::Odd, 20},
        {"all-held 1-10, all", {{u"a"_s, {1, 10}, SeatPattern::All}}, SeatPattern::All, 30},
        {"all-held 1-10, odd", {{u"a"_s, {1, 10}, SeatPattern::All}}, SeatPattern::Odd, 15},
        {"all-held 1-10, even", {{u"a"_s, {1, 10}, SeatPattern::All}}, SeatPattern::Even, 15},
        {"odd-held 1-10, even", {{u"a"_s, {1, 10}, SeatPattern::Odd}}, SeatPattern::Even, 20},
        {"odd-held 1-10, all", {{u"a"_s, {1, 10}, SeatPattern::Odd}}, SeatPattern::All, 30},
        {"two exams on the same seats",
         {{u"a"_s, {1, 10}, SeatPattern::All}, {u"a"_s, {1, 10}, SeatPattern::All}},
         SeatPattern::All,
         30},
        {"other hall's holding", {{u"b"_s, {1, 10}, SeatPattern::All}}, SeatPattern::All, 40},
        {"held beyond the seats", {{u"a"_s, {30, 90}, SeatPattern::All}}, SeatPattern::All, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(freeSeatCount(halls, c.held, c.pattern), c.free) << c.name;
}
