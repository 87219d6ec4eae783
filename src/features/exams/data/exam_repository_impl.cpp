/*
 * Adapts the exam data source to the repository interface. Each call runs the source inside
 * guarded with a rule table that maps thrown exception kinds to a Failure kind and code, and
 * returns a Result instead of throwing. Scheduling takes two steps. The source books the exam and
 * returns its id, then readBack fetches the stored exam. If that read fails, the booking is
 * withdrawn, so no exam stays stored without the caller seeing it. Day arguments reach the source
 * as text through bookingDayText.
 */
#include "features/exams/data/exam_repository_impl.h"

#include <QDebug>

#include "core/guarded.h"

using namespace Qt::StringLiterals;

namespace {

// Permission errors surface as Auth failures coded "permission_error"; the schedule and delete
// tables both use this rule.
constexpr FailureRule permissionAsAuthFailure{ExceptionKind::Permission, Failure::Kind::Auth, "permission_error"_L1};

constexpr FailureRule scheduleRules[] = {{ExceptionKind::Validation, Failure::Kind::Validation, "validation_error"_L1},
                                         {ExceptionKind::Conflict, Failure::Kind::Conflict, "conflict_error"_L1},
                                         permissionAsAuthFailure,
                                         serverFailureRule};
// A missing exam on delete or withdraw is reported as a Server failure coded "not_found", not as a
// separate kind.
constexpr FailureRule deleteRules[] = {
    permissionAsAuthFailure, {ExceptionKind::NotFound, Failure::Kind::Server, "not_found"_L1}, serverFailureRule};
// Reads list only serverFailureRule; validation, conflict and permission kinds get no mapping of
// their own here.
constexpr FailureRule readRules[] = {serverFailureRule};

} // namespace

ExamRepositoryImpl::ExamRepositoryImpl(std::shared_ptr<ExamDataSource> dataSource) : m_dataSource(std::move(dataSource))
{
}

Result<Exam> ExamRepositoryImpl::scheduleExam(const ScheduleExamRequest& request)
{
    const Result<QString> examId =
        guarded(scheduleRules, [&] { return m_dataSource->scheduleExam(toRequestModel(request)); });
    if (!examId)
        return fail(examId.error());
    // The read runs under scheduleRules, so a failure to fetch the new exam is what the caller
    // finally receives.
    const Result<Exam> exam = readBack(*examId);
    if (exam)
        return exam;
    // The booking is committed: take it back so that no exam stays stored behind the failure.
    if (const Result<void> withdrawn = withdrawBooking(*examId); !withdrawn)
        qDebug() << "[ExamRepositoryImpl] withdrawing the booking failed:" << withdrawn.error().toString();
    // The caller gets the read-back failure even when the withdrawal succeeded; a failed
    // withdrawal is only logged.
    return exam;
}

Result<Exam> ExamRepositoryImpl::readBack(const QString& examId)
{
    return guarded(scheduleRules, [&]() -> Result<Exam> {
        std::optional<ExamModel> model = m_dataSource->getExamById(examId);
        if (!model)
            return fail(ServerFailure(u"فشل في جلب بيانات الامتحان المحجوز"_s, u"exam_not_found"_s));
        return std::move(*model).toEntity();
    });
}

Result<void> ExamRepositoryImpl::withdrawBooking(const QString& examId)
{
    return guarded(deleteRules, [&] { m_dataSource->withdrawBooking(examId); });
}

Result<QList<Exam>> ExamRepositoryImpl::getExamsByDateRange(const QDateTime& start, const QDateTime& end)
{
    return guarded(readRules,
                   [&] { return m_dataSource->getExamsByDateRange(bookingDayText(start), bookingDayText(end)); });
}

Result<void> ExamRepositoryImpl::deleteExam(const QString& examId, const User& user)
{
    return guarded(deleteRules, [&] { m_dataSource->deleteExam(examId, user); });
}

Result<int> ExamRepositoryImpl::countAvailableSeats(const QDateTime& day, const QString& startTime,
                                                    const QString& endTime, SeatPattern pattern)
{
    return guarded(readRules,
                   [&] { return m_dataSource->countAvailableSeats(bookingDayText(day), startTime, endTime, pattern); });
}

Result<QList<HallAvailability>> ExamRepositoryImpl::getHallAvailability(const QDateTime& day, const QString& startTime,
                                                                        const QString& endTime, SeatPattern pattern)
{
    return guarded(readRules,
                   [&] { return m_dataSource->getHallAvailability(bookingDayText(day), startTime, endTime, pattern); });
}
