/*
 * Declares the reports state holder, which shares ownership of one use case per report plus the
 * college repository and emits ReportsState values. A page calls a load method with the signed-in
 * user and its filters, and then follows the state for its own loaded type. Loads are not queued:
 * each one replaces the state the last one left.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QStringList>

#include "core/result.h"
#include "core/state_holder.h"
#include "features/accounts/domain/user.h"
#include "features/records/colleges/domain/college.h"
#include "features/reports/presentation/state/reports_state.h"

class GetDailyHallUtilizationUseCase;
class GetHallAnalyticsUseCase;
class CollegeRepository;
class GetCollegeDistributionUseCase;
class GetEExamStatsUseCase;
class GetStudentMovementReportUseCase;

// The one state holder of a reports screen: every load emits ReportsLoading, then the report's
// loaded state or ReportsError. All report pages of the screen share it.
class ReportsCubit : public Cubit<ReportsState> {
    Q_OBJECT
public:
    ReportsCubit(std::shared_ptr<GetDailyHallUtilizationUseCase> dailyHallUtilization,
                 std::shared_ptr<GetHallAnalyticsUseCase> hallAnalytics,
                 std::shared_ptr<GetCollegeDistributionUseCase> collegeDistribution,
                 std::shared_ptr<GetEExamStatsUseCase> eExamStats,
                 std::shared_ptr<GetStudentMovementReportUseCase> studentMovement,
                 std::shared_ptr<CollegeRepository> colleges);

    // The colleges to choose from, ordered by name; read when asked.
    [[nodiscard]] Result<std::vector<College>> colleges() const;

    // A default collegeId of nullopt passes no college to the use case.
    void loadDailyHallUtilization(const User& user, const QDate& date,
                                  const std::optional<QString>& collegeId = std::nullopt);
    void loadHallAnalytics(const User& user, const std::optional<QDate>& startDate, const std::optional<QDate>& endDate,
                           const std::optional<QString>& collegeId = std::nullopt);
    // Unlike the other reports, college distribution takes no college filter.
    void loadCollegeDistribution(const User& user, const std::optional<QDate>& startDate,
                                 const std::optional<QDate>& endDate);
    // The e-exam page sends nullopt rather than an empty list when no college is chosen.
    void loadEExamStats(const User& user, const std::optional<QDate>& startDate, const std::optional<QDate>& endDate,
                        const std::optional<QStringList>& collegeIds = std::nullopt);
    // Student movement is the only report whose range bounds are both required rather than
    // optional.
    void loadStudentMovement(const User& user, const QDate& startDate, const QDate& endDate);
    // Returns to ReportsInitial without running any use case.
    void reset();

private:
    // Run is any callable returning a Result. Its value must build LoadedState.
    template <class LoadedState, class Run> void load(Run&& run);

    // The use cases are reached only through the load methods.
    std::shared_ptr<GetDailyHallUtilizationUseCase> m_dailyHallUtilization;
    std::shared_ptr<GetHallAnalyticsUseCase> m_hallAnalytics;
    std::shared_ptr<GetCollegeDistributionUseCase> m_collegeDistribution;
    std::shared_ptr<GetEExamStatsUseCase> m_eExamStats;
    std::shared_ptr<GetStudentMovementReportUseCase> m_studentMovement;
    // Used only by colleges(), never by load.
    std::shared_ptr<CollegeRepository> m_colleges;
};
