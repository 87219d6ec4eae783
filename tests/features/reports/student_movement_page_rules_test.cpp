/*
 * Checks the pure rules behind the movement screens, none of which touch a database. The
 * `movement_range` cases cover the day-count notice, whether the report may be generated, a hall's
 * occupancy share and the colour role for that share. `movementDayPicture` is checked by comparing
 * the whole list of lines it draws. The `report_catalog` cases cover titles, subtitles,
 * explanations, menu order and how the menu grid answers to the window size.
 */
#include <gtest/gtest.h>

#include "features/reports/presentation/state/movement_day_picture.h"
#include "features/reports/presentation/state/movement_range.h"
#include "features/reports/presentation/state/report_catalog.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

TEST(MovementRange, theNoticeAndTheButtonFollowTheChosenDays)
{
    // Both ends of the range count, so January 1 to January 31 is 31 days.
    const QDate first(2026, 1, 1);
    struct Case {
        std::optional<QDate> from;
        std::optional<QDate> to;
        QString notice; // empty when none
        bool warning;
        bool generate;
    };
    const Case cases[] = {
        {first, std::nullopt, {}, false, false},
        {first, first, u"النطاق الزمني: 1 يوم"_s, false, true},
        {first, QDate(2026, 1, 31), u"النطاق الزمني: 31 يوم"_s, false, true},
        {first, QDate(2026, 2, 1), u"النطاق الزمني: 32 يوم"_s, false, false},
        {first, QDate(2026, 2, 2), u"تحذير: النطاق الزمني 33 يوم (الحد الأقصى 31 يوم)"_s, true, false},
        {first, QDate(2025, 12, 31), {}, false, false},
    };
    for (const Case& c : cases) {
        // Each case is labelled by its end date, or "none", so a failure points to its row.
        SCOPED_TRACE(c.to ? c.to->toString(Qt::ISODate).toStdString() : std::string("none"));
        const auto notice = movement_range::noticeOf(c.from, c.to);
        EXPECT_EQ(notice.has_value(), !c.notice.isEmpty());
        if (notice) {
            EXPECT_EQ(notice->text, c.notice);
            EXPECT_EQ(notice->warning, c.warning);
        }
        EXPECT_EQ(movement_range::canGenerate(c.from, c.to), c.generate);
    }
}

TEST(MovementRange, aHallsShareTakesItsColourAboveEachBound)
{
    // The share is occupied seats over capacity, in percent: 20 out of 80 gives 25. A capacity of
    // 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(movement_range::occupancyShare({u"h"_s, u"أ"_s, 80, {}, 20}), 25.0);
    EXPECT_DOUBLE_EQ(movement_range::occupancyShare({u"h"_s, u"أ"_s, 0, {}, 20}), 0.0);
    // A share of exactly 75 is still a warning. Only a share above 75 is danger.
    EXPECT_EQ(movement_range::shareRole(75.0), u"warning"_s);
    EXPECT_EQ(movement_range::shareRole(75.1), u"danger"_s);
    EXPECT_EQ(movement_range::shareRole(40.0), u"success"_s);
}

// What the painted day draws: each period's lines, then per hall its name, its share in the
// share's colour, its seats and its distinct exams.
TEST(MovementDayPicture, eachPeriodAndHallShowsItsLinesAndItsShareColour)
{
    // This exam is added to hall h1 twice. It still counts as one exam there, because the exam
    // count counts distinct exams: e1 and e2 give 2.
    const MovementExam twoRanges{u"e1"_s, u"الهندسة"_s, u"رياضيات"_s, 60, 1, 45, u"11:00"_s};
    const MovementExam other{u"e2"_s, u"الطب"_s, u"تشريح"_s, 40, 46, 80, u"12:00"_s};
    const MovementDay day{QDate(2026, 3, 2),
                          {{u"09:00"_s,
                            u"11:00"_s,
                            {{u"h1"_s, u"قاعة أ"_s, 100, {twoRanges, twoRanges, other}, 81},
                             {u"h2"_s, u"قاعة ب"_s, 100, {other}, 41},
                             {u"hx"_s, u"قاعة غير معروفة"_s, 0, {other}, 35}},
                            157},
                           {u"13:00"_s, u"14:30"_s, {{u"h2"_s, u"قاعة ب"_s, 50, {other}, 10}}, 10}},
                          {}};
    const std::vector<MovementPeriodPicture> expected{
        {u"الفترة: 09:00 - 11:00"_s,
         u"إجمالي الطلاب: 157"_s,
         u"عدد القاعات: 3"_s,
         {{u"قاعة أ"_s, u"81.0% إشغال"_s, u"danger"_s, u"السعة: 100 | المشغول: 81"_s, u"عدد الامتحانات: 2"_s},
          {u"قاعة ب"_s, u"41.0% إشغال"_s, u"warning"_s, u"السعة: 100 | المشغول: 41"_s, u"عدد الامتحانات: 1"_s},
          {u"قاعة غير معروفة"_s, u"0.0% إشغال"_s, u"success"_s, u"السعة: 0 | المشغول: 35"_s, u"عدد الامتحانات: 1"_s}}},
        {u"الفترة: 13:00 - 14:30"_s,
         u"إجمالي الطلاب: 10"_s,
         u"عدد القاعات: 1"_s,
         {{u"قاعة ب"_s, u"20.0% إشغال"_s, u"success"_s, u"السعة: 50 | المشغول: 10"_s, u"عدد الامتحانات: 1"_s}}},
    };
    EXPECT_EQ(movementDayPicture(day), expected);
    // A default day has no periods, so its picture is empty.
    EXPECT_TRUE(movementDayPicture({}).empty());
}

TEST(ReportCatalog, theCentreNamesTheOpenReport)
{
    // With no report open, the title is the centre's own. An unknown index such as 9 falls back to
    // a bare generic title.
    EXPECT_EQ(report_catalog::centreTitle(std::nullopt), u"مركز التقارير الإحصائية"_s);
    EXPECT_EQ(report_catalog::centreTitle(1), u"تقرير الاستخدام الشامل للقاعات"_s);
    EXPECT_EQ(report_catalog::centreSubtitle(4), u"إدارة واستخراج بيانات تقرير حركة الطلاب داخل المركز"_s);
    EXPECT_EQ(report_catalog::centreTitle(9), u"تقرير"_s);
    EXPECT_FALSE(report_catalog::explanationOf(5).has_value());
    EXPECT_EQ(report_catalog::explanationOf(3)->title, u"بيان إحصائيات الاختبارات الإلكترونية"_s);
    std::vector<int> order;
    for (const auto& entry : report_catalog::menuEntries())
        order.push_back(entry.index);
    // The menu order does not follow the indices: report 3 comes first.
    EXPECT_EQ(order, (std::vector<int>{3, 0, 1, 2, 4}));
}

TEST(ReportCatalog, theMenuGridFollowsTheWidth)
{
    struct Case {
        int width;
        int height;
        int columns;
        bool scrolls;
    };
    // Columns go up at widths 749 and 1149. At width 1280 the grid scrolls at height 412 but not
    // at 413.
    const Case cases[] = {{747, 700, 1, false},  {749, 700, 2, false}, {1148, 700, 2, false},
                          {1149, 700, 3, false}, {1280, 412, 3, true}, {1280, 413, 3, false}};
    for (const Case& c : cases) {
        const report_catalog::MenuGrid grid = report_catalog::menuGridOf(c.width, c.height);
        EXPECT_EQ(grid.columns, c.columns) << c.width;
        EXPECT_EQ(grid.scrolls, c.scrolls) << c.height;
        // In every case the card aspect ratio stays between 1.25 and 2.2.
        EXPECT_GE(grid.aspectRatio, 1.25);
        EXPECT_LE(grid.aspectRatio, 2.2);
    }
}

} // namespace
