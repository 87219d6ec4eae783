#include "features/exams/data/local_data_source.h"

#include <QDebug>
#include <QVariantList>

#include "core/exam_day.h"
#include "core/exceptions.h"
#include "database/database_handle.h"
#include "database/exams_dao.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/domain/exam_deletion_rule.h"

namespace {

// Runs a storage step; anything it raises except the kinds that pass becomes a ServerException
// with the prefix and the error's text form.
template <class... Passing, class F> auto wrapped(const char* prefix, F&& body) -> std::invoke_result_t<F&>
{
    try {
        return body();
    } catch (const std::exception& error) {
        if ((dynamic_cast<const Passing*>(&error) || ...))
            throw;
        qDebug() << "🔌 [LocalDataSource] ❌ Exception:" << errorText(error);
        throw ServerException(QString::fromUtf8(prefix) + errorText(error));
    }
}

template <class T> QVariant orNull(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

QVariantMap nameMap(const QString& key, const QVariant& name)
{
    return {{key, name}};
}

QVariantList allocationMaps(const ExamWithDetails& details, const QHash<QString, QString>& hallNames)
{
    QVariantList maps;
    for (const LocalSeatAllocation& allocation : details.allocations)
        maps.append(QVariantMap{{"hall_id", allocation.hallId},
                                {"start_seat", allocation.startSeat},
                                {"end_seat", allocation.endSeat},
                                {"pattern", allocation.pattern},
                                {"halls", nameMap("name", hallNames.value(allocation.hallId, "قاعة ؟"))}});
    return maps;
}

void checkMayDelete(const LocalExam& exam, const User& user)
{
    if (examHasStarted(examDayOf(exam.examDate), ExamTime::parse(exam.startTime), QDateTime::currentDateTime()))
        throw PermissionException("لا يمكن حذف امتحان بدأ أو انتهى");
    if (!canAccessCollege(user, exam.collegeId))
        throw PermissionException("ليس لديك صلاحية لحذف امتحانات هذه الكلية");
}

} // namespace

QVariantMap examMapOf(const ExamWithDetails& details, const QHash<QString, QString>& hallNames)
{
    const LocalExam& exam = details.exam;
    QVariantMap map{{"id", exam.id},
                    {"subject_name", exam.subjectName},
                    {"student_count", exam.studentCount},
                    {"extra_seats", orNull(exam.extraSeats)},
                    // The exam's day, as every list and report groups it, even after a time zone change.
                    {"exam_date", examDayOf(exam.examDate).startOfDay().toString(Qt::ISODateWithMs)},
                    {"start_time", exam.startTime},
                    {"end_time", exam.endTime},
                    {"college_id", exam.collegeId},
                    {"faculty_year", orNull(exam.facultyYear)},
                    {"program", orNull(exam.program)},
                    {"created_by", orNull(exam.createdBy)},
                    {"created_at", exam.createdAt.toLocalTime().toString(Qt::ISODateWithMs)},
                    {"study_group", exam.studyGroup},
                    {"exam_type_id", orNull(exam.examTypeId)},
                    {"academic_year", orNull(exam.academicYear)},
                    {"seating_mode", exam.seatingMode},
                    {"seat_allocations", allocationMaps(details, hallNames)}};
    if (details.college)
        map.insert("colleges", nameMap("name", details.college->name));
    map.insert("profiles", nameMap("full_name", details.creator ? orNull(details.creator->fullName)
                                                                : QVariant(QStringLiteral("غير معروف"))));
    map.insert("exam_types", details.examType ? QVariant(nameMap("name", details.examType->name)) : QVariant());
    return map;
}

LocalDataSource::LocalDataSource(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<SeatAllocationEngine> engine)
    : m_database(std::move(database)), m_engine(std::move(engine))
{
}

QString LocalDataSource::scheduleExam(const ScheduleExamRequestModel& request)
{
    qDebug() << "🔌 [LocalDataSource] scheduleExam called directly via engine...";
    return wrapped<ValidationException, ConflictException, PermissionException>(
        "حدث خطأ أثناء جدولة الامتحان محلياً: ", [&] { return m_engine->scheduleExam(request); });
}

std::optional<ExamModel> LocalDataSource::getExamById(const QString& examId)
{
    return wrapped("حدث خطأ أثناء جلب بيانات الامتحان: ", [&]() -> std::optional<ExamModel> {
        const std::optional<ExamWithDetails> details = m_database->db().examsDao().examWithDetails(examId);
        if (!details)
            return std::nullopt;
        return ExamModel::fromJson(examMapOf(*details, hallNames()));
    });
}

QList<ExamModel> LocalDataSource::getExamsByDateRange(const QString& startDay, const QString& endDay)
{
    return wrapped("حدث خطأ أثناء جلب الامتحانات بالفترة الزمنية: ", [&] {
        const auto rows =
            m_database->db().examsDao().examsInRange(bookingDayFromText(startDay), bookingDayFromText(endDay));
        const QHash<QString, QString> names = hallNames();
        QList<ExamModel> models;
        models.reserve(qsizetype(rows.size()));
        for (const ExamWithDetails& details : rows)
            models.append(ExamModel::fromJson(examMapOf(details, names)));
        sortExamModels(models);
        return models;
    });
}

void LocalDataSource::deleteExam(const QString& examId, const User& user)
{
    wrapped<PermissionException>("حدث خطأ أثناء حذف الامتحان محلياً: ", [&] {
        LocalDatabase& db = m_database->db();
        // The rule is checked in the same transaction as the delete it guards.
        db.transaction([&] {
            const std::optional<LocalExam> exam =
                db.select(db.exams()).where(equals(db.exams().id(), examId)).getSingleOrNull();
            if (!exam)
                return;
            checkMayDelete(*exam, user);
            db.examsDao().deleteExamWithAllocations(examId);
        });
    });
}

void LocalDataSource::withdrawBooking(const QString& examId)
{
    wrapped("حدث خطأ أثناء حذف الامتحان محلياً: ",
            [&] { m_database->db().examsDao().deleteExamWithAllocations(examId); });
}

int LocalDataSource::countAvailableSeats(const QString& day, const QString& startTime, const QString& endTime,
                                         SeatPattern pattern)
{
    return wrapped("حدث خطأ أثناء التحقق من المقاعد المتاحة: ", [&] {
        return m_database->db().examsDao().availableSeatCount(bookingDayFromText(day), startTime, endTime, pattern);
    });
}

QList<HallAvailability> LocalDataSource::getHallAvailability(const QString& day, const QString& startTime,
                                                             const QString& endTime, SeatPattern pattern)
{
    return wrapped("حدث خطأ أثناء جلب تفاصيل مقاعد القاعات: ", [&] {
        QList<HallAvailability> halls;
        for (const HallAvailabilityRow& row :
             m_database->db().examsDao().hallAvailability(bookingDayFromText(day), startTime, endTime, pattern)) {
            HallAvailability hall{row.hallId, row.hallName, int(row.capacity), {}, {}};
            for (const FreeRangeRow& range : row.freeRanges)
                hall.freeRanges.append(
                    {int(range.startSeat), int(range.endSeat), SeatPattern::fromStored(range.pattern)});
            for (const LocalHallSection& section : row.sections)
                hall.sections.append({section.id, section.hallId, section.name, int(section.startSeat),
                                      int(section.endSeat), int(section.displayOrder), section.createdAt});
            halls.append(hall);
        }
        return halls;
    });
}

QHash<QString, QString> LocalDataSource::hallNames() const
{
    QHash<QString, QString> names;
    for (const HallSeats& hall : m_database->db().examsDao().hallSeats(ExamsDao::HallOrder::ByName))
        names.insert(hall.id, hall.name);
    return names;
}
