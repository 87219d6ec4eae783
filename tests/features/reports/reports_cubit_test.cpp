/*
 * Checks the reports holder's emitted states. Each load emits Loading and then either its loaded
 * state or an error. A reset returns to the initial state. Each request gets a separate holder,
 * and a closed holder ignores loads.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/reports_test_database.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Every state the holder emits, in order.
struct StateRecorder {
    explicit StateRecorder(ReportsCubit& cubit)
    {
        // Copies the holder's state on every change signal, so states lists each emission in
        // order.
        QObject::connect(&cubit, &ReportsCubit::stateChanged, [this, &cubit] { states.push_back(cubit.state()); });
    }
    std::vector<ReportsState> states;
};

TEST(ReportsCubit, eachLoadShowsLoadingThenItsReportOrTheFailure)
{
    SmallCentre centre;
    const auto cubit = centre.get<ReportsCubit>();
    EXPECT_TRUE(std::holds_alternative<ReportsInitial>(cubit->state()));
    StateRecorder recorder(*cubit);
    const User admin = ReportsTestDatabase::userWithRole(UserRole::Admin);

    cubit->loadDailyHallUtilization(admin, day1.addDays(3));
    cubit->loadCollegeDistribution(ReportsTestDatabase::userWithRole(UserRole::ScheduleMonitor), std::nullopt,
                                   std::nullopt);
    cubit->loadStudentMovement(admin, day1, day1.addDays(-1));
    cubit->loadHallAnalytics(admin, day1, day1);
    cubit->reset();

    // Four loads give Loading plus a result each, and reset adds Initial: 4 × 2 + 1 = 9; indices 4
    // and 6 are the unchecked Loading states.
    ASSERT_EQ(recorder.states.size(), 9u);
    // An empty day is an empty report, not a failure.
    EXPECT_TRUE(std::holds_alternative<ReportsLoading>(recorder.states[0]));
    // day1 + 3 has no exams, so the loaded state holds no items.
    EXPECT_EQ(recorder.states[1], ReportsState(DailyHallUtilizationLoaded{}));
    EXPECT_TRUE(std::holds_alternative<ReportsLoading>(recorder.states[2]));
    // The schedule monitor's refusal arrives as an error state, not an exception.
    EXPECT_EQ(std::get<ReportsError>(recorder.states[3]).failure.userMessage(),
              u"ليس لديك صلاحية للوصول إلى هذه الصفحة."_s);
    EXPECT_EQ(std::get<ReportsError>(recorder.states[5]).failure.userMessage(),
              u"تاريخ النهاية يجب أن يكون بعد تاريخ البداية"_s);
    EXPECT_EQ(std::get<HallAnalyticsLoaded>(recorder.states[7]).items[0].totalStudents, 72);
    EXPECT_TRUE(std::holds_alternative<ReportsInitial>(recorder.states[8]));
}

TEST(ReportsCubit, everyScreenGetsItsOwnHolderAndAClosedOneStaysQuiet)
{
    SmallCentre centre;
    const auto first = centre.get<ReportsCubit>();
    const auto second = centre.get<ReportsCubit>();
    // Two requests return two distinct instances.
    EXPECT_NE(first.get(), second.get());
    // After close the load emits nothing, so the state stays initial.
    first->close();
    first->loadCollegeDistribution(ReportsTestDatabase::userWithRole(UserRole::Admin), std::nullopt, std::nullopt);
    EXPECT_TRUE(std::holds_alternative<ReportsInitial>(first->state()));
}

} // namespace
