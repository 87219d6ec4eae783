/*
 * Checks the permission gate and date validation of the five report use cases. A helper calls each
 * use case once for a user while a statement observer counts the database statements sent, so a
 * refused role can be shown to read nothing. The date test pins the movement report's range limits
 * and their error codes and user messages.
 */
#include <gtest/gtest.h>

#include "features/reports/domain/get_college_distribution_use_case.h"
#include "features/reports/domain/get_daily_hall_utilization_use_case.h"
#include "features/reports/domain/get_e_exam_stats_use_case.h"
#include "features/reports/domain/get_hall_analytics_use_case.h"
#include "features/reports/domain/get_student_movement_report_use_case.h"
#include "features/reports/domain/report_permission.h"
#include "features/reports/reports_test_database.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Whether each of the five reports is granted to the user; counts the statements they sent.
std::vector<bool> grantedReports(SmallCentre& centre, const User& user, int& statements)
{
    // Counting starts at zero and the observer is set before the calls, so only these five calls
    // are counted.
    statements = 0;
    centre.db().setStatementObserver([&](const QString&) { ++statements; });
    // Order: daily utilization, hall analytics, college distribution, e-exam stats, movement; the
    // movement call uses a one-day range, which is accepted.
    std::vector<bool> granted{
        centre.get<GetDailyHallUtilizationUseCase>()->call({user, day1, std::nullopt}).has_value(),
        centre.get<GetHallAnalyticsUseCase>()->call({user, std::nullopt, std::nullopt, std::nullopt}).has_value(),
        centre.get<GetCollegeDistributionUseCase>()->call({user, std::nullopt, std::nullopt}).has_value(),
        centre.get<GetEExamStatsUseCase>()->call({user, std::nullopt, std::nullopt, std::nullopt}).has_value(),
        centre.get<GetStudentMovementReportUseCase>()->call({user, day1, day1}).has_value(),
    };
    // Cleared before returning because the observer captures statements by reference.
    centre.db().setStatementObserver({});
    return granted;
}

TEST(ReportUseCases, onlyTheAdministratorAndTheExamsOfficerGenerateReports)
{
    SmallCentre centre;
    struct Case {
        UserRole role;
        bool allowed;
    };
    const Case cases[] = {{UserRole::Admin, true},
                          {UserRole::ExamOfficer, true},
                          {UserRole::CollegeRep, false},
                          {UserRole::ScheduleMonitor, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.storedText().toStdString());
        const User user = ReportsTestDatabase::userWithRole(c.role);
        // The permission function must agree with what the use cases themselves grant.
        EXPECT_EQ(canGenerateReports(user), c.allowed);
        int statements = 0;
        EXPECT_EQ(grantedReports(centre, user, statements), std::vector<bool>(5, c.allowed));
        // A refused role reads nothing.
        EXPECT_EQ(statements > 0, c.allowed);
    }
    // The refusal's error is an auth failure with this message and code, while the user sees a
    // different, general message.
    const auto refused = centre.get<GetHallAnalyticsUseCase>()->call(
        {ReportsTestDatabase::userWithRole(UserRole::CollegeRep), std::nullopt, std::nullopt, std::nullopt});
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), AuthFailure(u"ليس لديك صلاحية لإنشاء التقارير"_s, u"unauthorized"_s));
    EXPECT_EQ(refused.error().userMessage(), u"ليس لديك صلاحية للوصول إلى هذه الصفحة."_s);
}

TEST(ReportUseCases, theMovementRangeSpansAtMostThirtyOneDays)
{
    SmallCentre centre;
    const User admin = ReportsTestDatabase::userWithRole(UserRole::Admin);
    struct Case {
        QDate start;
        QDate end;
        QString code; // empty when accepted
    };
    // Jan 1 to Feb 1 is 31 days apart and accepted; Feb 2 is 32 apart and rejected, and an end
    // before the start fails with its own code.
    const Case cases[] = {
        {day1, day1, {}},
        {day1, day1.addDays(-1), u"invalid_date_range"_s},
        {QDate(2026, 1, 1), QDate(2026, 2, 1), {}},
        {QDate(2026, 1, 1), QDate(2026, 2, 2), u"date_range_too_large"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start.toString(Qt::ISODate) + u" → "_s + c.end.toString(Qt::ISODate)).toStdString());
        const auto report = centre.get<GetStudentMovementReportUseCase>()->call({admin, c.start, c.end});
        EXPECT_EQ(report.has_value(), c.code.isEmpty());
        if (!report.has_value()) {
            EXPECT_EQ(report.error().kind(), Failure::Kind::Validation);
            EXPECT_EQ(report.error().code(), c.code);
        }
    }
    // The two rejections show distinct user messages.
    const auto reversed = centre.get<GetStudentMovementReportUseCase>()->call({admin, day1, day1.addDays(-1)});
    ASSERT_FALSE(reversed.has_value());
    EXPECT_EQ(reversed.error().userMessage(), u"تاريخ النهاية يجب أن يكون بعد تاريخ البداية"_s);
    const auto tooLong = centre.get<GetStudentMovementReportUseCase>()->call({admin, day1, day1.addDays(32)});
    ASSERT_FALSE(tooLong.has_value());
    EXPECT_EQ(tooLong.error().userMessage(), u"لا يمكن إنشاء تقرير لأكثر من 31 يوم"_s);
}

} // namespace
