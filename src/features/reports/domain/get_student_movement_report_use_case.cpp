/*
 * Checks the role, then the date range, and only then asks the repository for the movement report.
 * The repository therefore sees only ordered ranges of at most maximumDaySpan days.
 */
#include "features/reports/domain/get_student_movement_report_use_case.h"

#include "features/reports/domain/report_permission.h"

using namespace Qt::StringLiterals;

GetStudentMovementReportUseCase::GetStudentMovementReportUseCase(std::shared_ptr<ReportsRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<StudentMovementReport> GetStudentMovementReportUseCase::call(const StudentMovementParams& params) const
{
    return permittedReport(params.user, [&]() -> Result<StudentMovementReport> {
        // Calendar days, so a clock change never shortens the range.
        const qint64 days = params.startDate.daysTo(params.endDate);
        if (days < 0)
            return fail(ValidationFailure(u"تاريخ النهاية يجب أن يكون بعد تاريخ البداية"_s, u"invalid_date_range"_s));
        // The end may lie 31 days after the start (32 days counting both ends) but not 32. A
        // single-day range gives 0 and passes.
        if (days > maximumDaySpan)
            return fail(ValidationFailure(u"لا يمكن إنشاء تقرير لأكثر من 31 يوم"_s, u"date_range_too_large"_s));
        return m_repository->getStudentMovementReport(params.startDate, params.endDate);
    });
}
