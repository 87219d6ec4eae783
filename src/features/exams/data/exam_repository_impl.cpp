#include "features/exams/data/exam_repository_impl.h"

#include <QDebug>

namespace {

// Runs a data-source call and maps what it raises as the operation's table says.
template <class F> auto guarded(ExamOperation operation, F&& body) -> Result<std::invoke_result_t<F&>>
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            body();
            return {};
        } else {
            return body();
        }
    } catch (const std::exception& error) {
        return fail(examFailureOf(error, operation));
    }
}

} // namespace

ExamRepositoryImpl::ExamRepositoryImpl(std::shared_ptr<ExamDataSource> dataSource) : m_dataSource(std::move(dataSource))
{
}

Result<Exam> ExamRepositoryImpl::scheduleExam(const ScheduleExamRequest& request)
{
    const Result<QString> examId =
        guarded(ExamOperation::Schedule, [&] { return m_dataSource->scheduleExam(toRequestModel(request)); });
    if (!examId)
        return fail(examId.error());
    const Result<Exam> exam = readBack(*examId);
    if (exam)
        return exam;
    // The booking is committed: take it back so that no exam stays stored behind the failure.
    if (const Result<void> withdrawn = withdrawBooking(*examId); !withdrawn)
        qDebug() << "[ExamRepositoryImpl] withdrawing the booking failed:" << withdrawn.error().toString();
    return exam;
}

Result<Exam> ExamRepositoryImpl::readBack(const QString& examId)
{
    const Result<std::optional<ExamModel>> model =
        guarded(ExamOperation::Schedule, [&] { return m_dataSource->getExamById(examId); });
    if (!model)
        return fail(model.error());
    if (!*model)
        return fail(ServerFailure("فشل في جلب بيانات الامتحان المحجوز", "exam_not_found"));
    return Exam::fromModel(**model);
}

Result<void> ExamRepositoryImpl::withdrawBooking(const QString& examId)
{
    return guarded(ExamOperation::Delete, [&] { m_dataSource->withdrawBooking(examId); });
}

Result<QList<Exam>> ExamRepositoryImpl::getExamsByDateRange(const QDateTime& start, const QDateTime& end)
{
    return guarded(ExamOperation::Read, [&] {
        QList<Exam> exams;
        for (const ExamModel& model : m_dataSource->getExamsByDateRange(bookingDayText(start), bookingDayText(end)))
            exams.append(Exam::fromModel(model));
        return exams;
    });
}

Result<void> ExamRepositoryImpl::deleteExam(const QString& examId, const User& user)
{
    return guarded(ExamOperation::Delete, [&] { m_dataSource->deleteExam(examId, user); });
}

Result<int> ExamRepositoryImpl::countAvailableSeats(const QDateTime& day, const QString& startTime,
                                                    const QString& endTime, SeatPattern pattern)
{
    return guarded(ExamOperation::Read,
                   [&] { return m_dataSource->countAvailableSeats(bookingDayText(day), startTime, endTime, pattern); });
}

Result<QList<HallAvailability>> ExamRepositoryImpl::getHallAvailability(const QDateTime& day, const QString& startTime,
                                                                        const QString& endTime, SeatPattern pattern)
{
    return guarded(ExamOperation::Read,
                   [&] { return m_dataSource->getHallAvailability(bookingDayText(day), startTime, endTime, pattern); });
}
