#include <gtest/gtest.h>

#include "features/reports/presentation/state/movement_range.h"
#include "features/reports/presentation/state/report_catalog.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

TEST(MovementRange, theNoticeAndTheButtonFollowTheChosenDays)
{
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
    EXPECT_DOUBLE_EQ(movement_range::occupancyShare({u"h"_s, u"أ"_s, 80, {}, 20}), 25.0);
    EXPECT_DOUBLE_EQ(movement_range::occupancyShare({u"h"_s, u"أ"_s, 0, {}, 20}), 0.0);
    EXPECT_EQ(movement_range::shareRole(75.0), u"warning"_s);
    EXPECT_EQ(movement_range::shareRole(75.1), u"danger"_s);
    EXPECT_EQ(movement_range::shareRole(40.0), u"success"_s);
}

TEST(ReportCatalog, theCentreNamesTheOpenReport)
{
    EXPECT_EQ(report_catalog::centreTitle(std::nullopt), u"مركز التقارير الإحصائية"_s);
    EXPECT_EQ(report_catalog::centreTitle(1), u"تقرير الاستخدام الشامل للقاعات"_s);
    EXPECT_EQ(report_catalog::centreSubtitle(4), u"إدارة واستخراج بيانات تقرير حركة الطلاب داخل المركز"_s);
    EXPECT_EQ(report_catalog::centreTitle(9), u"تقرير"_s);
    EXPECT_FALSE(report_catalog::explanationOf(5).has_value());
    EXPECT_EQ(report_catalog::explanationOf(3)->title, u"بيان إحصائيات الاختبارات الإلكترونية"_s);
    std::vector<int> order;
    for (const auto& entry : report_catalog::menuEntries())
        order.push_back(entry.index);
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
    const Case cases[] = {{747, 700, 1, false},  {749, 700, 2, false}, {1148, 700, 2, false},
                          {1149, 700, 3, false}, {1280, 412, 3, true}, {1280, 413, 3, false}};
    for (const Case& c : cases) {
        const report_catalog::MenuGrid grid = report_catalog::menuGridOf(c.width, c.height);
        EXPECT_EQ(grid.columns, c.columns) << c.width;
        EXPECT_EQ(grid.scrolls, c.scrolls) << c.height;
        EXPECT_GE(grid.aspectRatio, 1.25);
        EXPECT_LE(grid.aspectRatio, 2.2);
    }
}

} // namespace
