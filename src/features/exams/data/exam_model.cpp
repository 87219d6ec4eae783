#include "features/exams/data/exam_model.h"

#include <algorithm>
#include <stdexcept>

#include "features/exams/domain/exam.h"

namespace {

QVariant present(const QVariantMap& json, const QString& key)
{
    const auto found = json.constFind(key);
    if (found == json.constEnd() || found->isNull())
        throw std::invalid_argument("ExamModel: missing " + key.toStdString());
    return found.value();
}

QString requiredText(const QVariantMap& json, const QString& key)
{
    const QVariant value = present(json, key);
    if (value.typeId() != QMetaType::QString)
        throw std::invalid_argument("ExamModel: " + key.toStdString() + " is not a text");
    return value.toString();
}

bool isWholeNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

int requiredNumber(const QVariantMap& json, const QString& key)
{
    const QVariant value = present(json, key);
    if (!isWholeNumber(value))
        throw std::invalid_argument("ExamModel: " + key.toStdString() + " is not a number");
    return value.toInt();
}

std::optional<QString> optionalText(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    return value.isNull() ? std::nullopt : std::optional(value.toString());
}

std::optional<int> optionalNumber(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    return value.isNull() ? std::nullopt : std::optional(value.toInt());
}

std::optional<QString> nameIn(const QVariantMap& json, const QString& key, const QString& nameKey)
{
    const QVariant value = json.value(key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return optionalText(value.toMap(), nameKey);
}

QList<ExamSeatAllocation> allocationsIn(const QVariantMap& json)
{
    QList<ExamSeatAllocation> allocations;
    for (const QVariant& element : json.value("seat_allocations").toList()) {
        if (element.typeId() == QMetaType::QVariantMap)
            allocations.append(ExamSeatAllocation::fromJson(element.toMap()));
    }
    return allocations;
}

QVariant orNull(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

void insertWhenPresent(QVariantMap& json, const QString& key, const std::optional<QString>& value)
{
    if (value)
        json.insert(key, *value);
}

struct FirstAllocationKey {
    QString hallName;
    int startSeat;
    bool operator<(const FirstAllocationKey& other) const
    {
        return std::tie(hallName, startSeat) < std::tie(other.hallName, other.startSeat);
    }
};

std::optional<FirstAllocationKey> firstAllocationKey(const ExamModel& model)
{
    std::optional<FirstAllocationKey> first;
    for (const ExamSeatAllocation& allocation : model.seatAllocations) {
        // Unnamed halls sort after Arabic names.
        const FirstAllocationKey key{allocation.hallName.value_or(QStringLiteral("ي")), allocation.startSeat};
        if (!first || key < *first)
            first = key;
    }
    return first;
}

} // namespace

ExamModel ExamModel::fromJson(const QVariantMap& json)
{
    ExamModel model;
    model.id = requiredText(json, "id");
    model.subjectName = requiredText(json, "subject_name");
    model.studentCount = requiredNumber(json, "student_count");
    model.extraSeats = optionalNumber(json, "extra_seats");
    model.examDate = requiredText(json, "exam_date");
    model.startTime = requiredText(json, "start_time");
    model.endTime = requiredText(json, "end_time");
    model.collegeId = requiredText(json, "college_id");
    model.facultyYear = optionalText(json, "faculty_year");
    model.program = optionalText(json, "program");
    model.createdBy = json.value("created_by").isNull() ? QString() : requiredText(json, "created_by");
    model.createdAt = QDateTime::fromString(requiredText(json, "created_at"), Qt::ISODateWithMs);
    if (!model.createdAt.isValid())
        throw std::invalid_argument("ExamModel: created_at is not a date-time");
    model.createdAt = model.createdAt.toLocalTime();
    model.studyGroup = requiredText(json, "study_group");
    model.examTypeId = optionalText(json, "exam_type_id");
    model.academicYear = optionalText(json, "academic_year");
    model.seatingMode = SeatingMode::fromStored(json.value("seating_mode").toString());
    model.collegeName = nameIn(json, "colleges", "name");
    model.creatorName = nameIn(json, "profiles", "full_name");
    model.examTypeName = nameIn(json, "exam_types", "name");
    model.seatAllocations = allocationsIn(json);
    return model;
}

QVariantMap ExamModel::toJson() const
{
    QVariantMap json{{"id", id},
                     {"subject_name", subjectName},
                     {"student_count", studentCount},
                     {"exam_date", examDate},
                     {"start_time", startTime},
                     {"end_time", endTime},
                     {"college_id", collegeId},
                     {"faculty_year", orNull(facultyYear)},
                     {"program", orNull(program)},
                     {"created_by", createdBy},
                     {"created_at", createdAt.toString(Qt::ISODateWithMs)},
                     {"study_group", studyGroup},
                     {"seating_mode", seatingMode.storedText()}};
    if (extraSeats)
        json.insert("extra_seats", *extraSeats);
    insertWhenPresent(json, "exam_type_id", examTypeId);
    insertWhenPresent(json, "academic_year", academicYear);
    return json;
}

QString ExamModel::toString() const
{
    return "ExamModel(id: " + id + ", subjectName: " + subjectName +
           ", studentCount: " + QString::number(studentCount) + ", examDate: " + examDate +
           ", timeRange: " + startTime + "-" + endTime + ", collegeId: " + collegeId + ",studyGroup: " + studyGroup +
           " )";
}

bool ExamModel::operator==(const ExamModel& other) const
{
    return storedFields() == other.storedFields();
}

bool examModelComesBefore(const ExamModel& a, const ExamModel& b)
{
    if (a.examDate != b.examDate)
        return a.examDate < b.examDate;
    if (a.startTime != b.startTime)
        return a.startTime < b.startTime;
    const std::optional<FirstAllocationKey> first = firstAllocationKey(a);
    const std::optional<FirstAllocationKey> second = firstAllocationKey(b);
    if (!first || !second)
        return first.has_value() && !second.has_value();
    return *first < *second;
}

void sortExamModels(QList<ExamModel>& models)
{
    std::stable_sort(models.begin(), models.end(), examModelComesBefore);
}

Exam Exam::fromModel(const ExamModel& model)
{
    const auto wrap = [](const std::optional<QString>& text) {
        return text ? std::optional(RequiredText(*text)) : std::nullopt;
    };
    return {model.id,
            RequiredText(model.subjectName),
            StudentCount(model.studentCount),
            model.extraSeats,
            ExamDate::parse(model.examDate),
            ExamTime::parse(model.startTime),
            ExamTime::parse(model.endTime),
            model.collegeId,
            wrap(model.facultyYear),
            wrap(model.program),
            model.createdBy,
            model.createdAt,
            model.studyGroup,
            model.examTypeId,
            model.examTypeName,
            model.academicYear,
            model.seatingMode,
            model.seatAllocations,
            model.collegeName,
            model.creatorName};
}
