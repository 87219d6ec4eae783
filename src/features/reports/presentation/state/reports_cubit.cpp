/*
 * Runs one report at a time through its use case and publishes the outcome as a ReportsState. Each
 * public load method packs its filters into the use case's call and passes that call to the
 * private load template. The template emits ReportsLoading, runs the call right away, and then
 * emits either the report's loaded state or ReportsError. The college list is read straight from
 * the repository and never changes the state. reset returns the holder to ReportsInitial.
 */
#include "features/reports/presentation/state/reports_cubit.h"

#include "features/records/colleges/domain/college_repository.h"
#include "features/reports/domain/get_college_distribution_use_case.h"
#include "features/reports/domain/get_daily_hall_utilization_use_case.h"
#include "features/reports/domain/get_e_exam_stats_use_case.h"
#include "features/reports/domain/get_hall_analytics_use_case.h"
#include "features/reports/domain/get_student_movement_report_use_case.h"

// The holder starts in ReportsInitial and shares ownership of every use case and the repository it
// is given.
ReportsCubit::ReportsCubit(std::shared_ptr<GetDailyHallUtilizationUseCase> dailyHallUtilization,
                           std::shared_ptr<GetHallAnalyticsUseCase> hallAnalytics,
                           std::shared_ptr<GetCollegeDistributionUseCase> collegeDistribution,
                           std::shared_ptr<GetEExamStatsUseCase> eExamStats,
                           std::shared_ptr<GetStudentMovementReportUseCase> studentMovement,
                           std::shared_ptr<CollegeRepository> colleges)
    : Cubit(ReportsInitial{}), m_dailyHallUtilization(std::move(dailyHallUtilization)),
      m_hallAnalytics(std::move(hallAnalytics)), m_collegeDistribution(std::move(collegeDistribution)),
      m_eExamStats(std::move(eExamStats)), m_studentMovement(std::move(studentMovement)),
      m_colleges(std::move(colleges))
{
}

Result<std::vector<College>> ReportsCubit::colleges() const
{
    // The repository is read on every call and nothing is kept here, so each caller gets a fresh
    // list or that read's error.
    return m_colleges->getColleges();
}

// LoadedState must be constructible from the moved success value of whatever Result run returns.
// For example, a successful collection of HallAnalyticsItem rows becomes
// HallAnalyticsLoaded{rows}.
template <class LoadedState, class Run> void ReportsCubit::load(Run&& run)
{
    // Loading is emitted before run, so listeners see it even when the call fails at once.
    emitState(ReportsLoading{});
    auto result = run();
    // A Result tests true on success. On failure the Failure itself goes into ReportsError rather
    // than only its message.
    if (result)
        emitState(LoadedState{std::move(*result)});
    else
        emitState(ReportsError{result.error()});
}

void ReportsCubit::loadDailyHallUtilization(const User& user, const QDate& date,
                                            const std::optional<QString>& collegeId)
{
    // The lambda captures the arguments by reference. This holds only because load calls it before
    // returning.
    load<DailyHallUtilizationLoaded>([&] { return m_dailyHallUtilization->call({user, date, collegeId}); });
}

void ReportsCubit::loadHallAnalytics(const User& user, const std::optional<QDate>& startDate,
                                     const std::optional<QDate>& endDate, const std::optional<QString>& collegeId)
{
    load<HallAnalyticsLoaded>([&] { return m_hallAnalytics->call({user, startDate, endDate, collegeId}); });
}

void ReportsCubit::loadCollegeDistribution(const User& user, const std::optional<QDate>& startDate,
                                           const std::optional<QDate>& endDate)
{
    load<CollegeDistributionLoaded>([&] { return m_collegeDistribution->call({user, startDate, endDate}); });
}

void ReportsCubit::loadEExamStats(const User& user, const std::optional<QDate>& startDate,
                                  const std::optional<QDate>& endDate, const std::optional<QStringList>& collegeIds)
{
    load<EExamStatsLoaded>([&] { return m_eExamStats->call({user, startDate, endDate, collegeIds}); });
}

void ReportsCubit::loadStudentMovement(const User& user, const QDate& startDate, const QDate& endDate)
{
    load<StudentMovementLoaded>([&] { return m_studentMovement->call({user, startDate, endDate}); });
}

void ReportsCubit::reset()
{
    // Any loaded rows or error are dropped, and pages fall back to their idle state.
    emitState(ReportsInitial{});
}
