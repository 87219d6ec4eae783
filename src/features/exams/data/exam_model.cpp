/*
 * Converts exams between joined database rows, JSON maps and Exam entities, and orders a period's
 * exams for listing. fromRow builds an ExamModel from a row and names its day through
 * ExamDayTexts, a cache that can be shared across the rows of one list. toEntity parses the
 * model's text fields into the entity's value types. sortExams orders exams by day, start time and
 * first seat allocation, keeping read order on ties, and moves each exam at most once.
 */
#include "features/exams/data/exam_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/exam_day.h"
#include "core/map_reader.h"
#include "database/exams_dao.h"
#include "features/exams/domain/exam_texts.h"

using namespace Qt::StringLiterals;

namespace {

const QString unknownCreatorName = u"غير معروف"_s;

ExamSeatAllocation seatAllocationOf(const LocalSeatAllocation& row, const QHash<QString, QString>& hallNames)
{
    // A hall that isn't in hallNames gets missingHallName rather than an empty name.
    return {row.hallId, int(row.startSeat), int(row.endSeat), SeatPattern::fromStored(row.pattern),
            hallNames.value(row.hallId, missingHallName)};
}

std::optional<int> optionalInt(const std::optional<qint64>& number)
{
    return number ? std::optional(int(*number)) : std::nullopt;
}

std::optional<QString> nameIn(const MapReader& json, QLatin1StringView key, QLatin1StringView nameKey)
{
    // The result is absent both when the nested map is missing and when it lacks nameKey.
    const std::optional<MapReader> names = json.nested(key);
    return names ? names->optionalText(nameKey) : std::nullopt;
}

QList<ExamSeatAllocation> allocationsIn(const MapReader& json)
{
    QList<ExamSeatAllocation> allocations;
    for (const QVariantMap& element : json.mapList("seat_allocations"_L1))
        allocations.append(ExamSeatAllocation::fromJson(element));
    return allocations;
}

// An absent value becomes a null QVariant, so toJson writes the key with a null value;
// insertWhenPresent leaves the key out instead.
QVariant orNull(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

void insertWhenPresent(QVariantMap& json, const QString& key, const std::optional<QString>& value)
{
    if (value)
        json.insert(key, *value);
}

std::optional<RequiredText> requiredTextOf(const std::optional<QString>& text)
{
    return text ? std::optional(RequiredText(*text)) : std::nullopt;
}

// Orders by hall name, then by starting seat, so of two allocations in one hall the one with the
// lower seats comes first.
struct FirstAllocationKey {
    QString hallName;
    int startSeat;
    bool operator<(const FirstAllocationKey& other) const
    {
        return std::tie(hallName, startSeat) < std::tie(other.hallName, other.startSeat);
    }
};

std::optional<FirstAllocationKey> firstAllocationKey(const Exam& exam)
{
    std::optional<FirstAllocationKey> first;
    for (const ExamSeatAllocation& allocation : exam.seatAllocations) {
        // Unnamed halls sort after Arabic names.
        const FirstAllocationKey key{allocation.hallName.value_or(u"ي"_s), allocation.startSeat};
        // Keeps the smallest key over all allocations; an exam with no allocations gives nullopt.
        if (!first || key < *first)
            first = key;
    }
    return first;
}

} // namespace

QString ExamDayTexts::of(const QDateTime& stored)
{
    // A list comes day by day: an exam mostly has the day of the one before it, found without the
    // clock conversion of its seconds.
    if (!m_lastText.isNull() && stored == m_lastMoment)
        return m_lastText;
    // Reached on the first call, since a null m_lastText means nothing is remembered yet, or when
    // the moment differs from the last one.
    const qint64 seconds = stored.toSecsSinceEpoch();
    // A second level of caching: every moment already seen is keyed by its seconds, so a repeated
    // time needs no examDayOf call even when it isn't the previous one.
    auto found = m_texts.constFind(seconds);
    if (found == m_texts.constEnd())
        // The exam's day, as every list and report groups it, even after a time zone change.
        found = m_texts.insert(seconds, examDayOf(seconds).startOfDay().toString(Qt::ISODateWithMs));
    m_lastMoment = stored;
    m_lastText = found.value();
    return m_lastText;
}

ExamModel ExamModel::fromRow(ExamWithDetails details, const QHash<QString, QString>& hallNames)
{
    // The cache covers only this one row; lists pass a shared ExamDayTexts to the other overload.
    ExamDayTexts days;
    return fromRow(std::move(details), hallNames, days);
}

ExamModel ExamModel::fromRow(ExamWithDetails details, const QHash<QString, QString>& hallNames, ExamDayTexts& days)
{
    // details is a by-value parameter, so moving its fields out doesn't touch a row the caller
    // copied in.
    LocalExam& exam = details.exam;
    ExamModel model;
    model.id = std::move(exam.id);
    model.subjectName = std::move(exam.subjectName);
    model.studentCount = int(exam.studentCount);
    model.extraSeats = optionalInt(exam.extraSeats);
    model.examDate = days.of(exam.examDate);
    model.startTime = std::move(exam.startTime);
    model.endTime = std::move(exam.endTime);
    model.collegeId = std::move(exam.collegeId);
    model.facultyYear = std::move(exam.facultyYear);
    model.program = std::move(exam.program);
    model.createdBy = std::move(exam.createdBy).value_or(QString());
    model.createdAt = exam.createdAt.toLocalTime();
    model.studyGroup = std::move(exam.studyGroup);
    model.examTypeId = std::move(exam.examTypeId);
    model.academicYear = std::move(exam.academicYear);
    model.seatingMode = SeatingMode::fromStored(exam.seatingMode);
    model.seatAllocations = seatAllocationsOf(details.allocations, hallNames);
    if (details.college)
        model.collegeName = std::move(details.college->name);
    // An exam with no creator row is named unknownCreatorName, while a missing college or exam
    // type leaves its name unset.
    model.creatorName = details.creator ? std::move(details.creator->fullName) : std::optional(unknownCreatorName);
    if (details.examType)
        model.examTypeName = std::move(details.examType->name);
    return model;
}

QList<ExamSeatAllocation> ExamModel::seatAllocationsOf(const std::vector<LocalSeatAllocation>& rows,
                                                       const QHash<QString, QString>& hallNames)
{
    QList<ExamSeatAllocation> allocations;
    allocations.reserve(qsizetype(rows.size()));
    for (const LocalSeatAllocation& row : rows)
        allocations.append(seatAllocationOf(row, hallNames));
    return allocations;
}

ExamModel ExamModel::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "ExamModel"_L1);
    ExamModel model;
    model.id = json.text("id"_L1);
    model.subjectName = json.text("subject_name"_L1);
    model.studentCount = int(json.wholeNumber("student_count"_L1));
    model.extraSeats = optionalInt(json.optionalWholeNumber("extra_seats"_L1));
    model.examDate = json.text("exam_date"_L1);
    model.startTime = json.text("start_time"_L1);
    model.endTime = json.text("end_time"_L1);
    model.collegeId = json.text("college_id"_L1);
    model.facultyYear = json.optionalText("faculty_year"_L1);
    model.program = json.optionalText("program"_L1);
    // A missing created_by becomes an empty string, as in fromRow.
    model.createdBy = json.holds("created_by"_L1) ? json.text("created_by"_L1) : QString();
    model.createdAt = json.dateTime("created_at"_L1);
    model.studyGroup = json.text("study_group"_L1);
    model.examTypeId = json.optionalText("exam_type_id"_L1);
    model.academicYear = json.optionalText("academic_year"_L1);
    model.seatingMode = SeatingMode::fromStored(json.optionalText("seating_mode"_L1).value_or(QString()));
    model.collegeName = nameIn(json, "colleges"_L1, "name"_L1);
    // Here creatorName stays unset when profiles is absent, unlike fromRow, which supplies
    // unknownCreatorName.
    model.creatorName = nameIn(json, "profiles"_L1, "full_name"_L1);
    model.examTypeName = nameIn(json, "exam_types"_L1, "name"_L1);
    model.seatAllocations = allocationsIn(json);
    return model;
}

QVariantMap ExamModel::toJson() const
{
    // These keys are always written, with faculty_year and program as null when absent.
    // extra_seats, exam_type_id and academic_year are left out when absent. Joined names and seat
    // allocations are never written.
    QVariantMap json{{u"id"_s, id},
                     {u"subject_name"_s, subjectName},
                     {u"student_count"_s, studentCount},
                     {u"exam_date"_s, examDate},
                     {u"start_time"_s, startTime},
                     {u"end_time"_s, endTime},
                     {u"college_id"_s, collegeId},
                     {u"faculty_year"_s, orNull(facultyYear)},
                     {u"program"_s, orNull(program)},
                     {u"created_by"_s, createdBy},
                     {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
                     {u"study_group"_s, studyGroup},
                     {u"seating_mode"_s, seatingMode.storedText()}};
    if (extraSeats)
        json.insert(u"extra_seats"_s, *extraSeats);
    insertWhenPresent(json, u"exam_type_id"_s, examTypeId);
    insertWhenPresent(json, u"academic_year"_s, academicYear);
    return json;
}

Exam ExamModel::toEntity() const&
{
    // Copies the model and hands the copy to the rvalue overload, so both paths share one
    // construction.
    return ExamModel(*this).toEntity();
}

Exam ExamModel::toEntity() &&
{
    // The date and time texts are parsed here into entity values. The strings and lists are moved
    // out of this rvalue model, which shouldn't be read afterwards.
    return {std::move(id),
            RequiredText(subjectName),
            StudentCount(studentCount),
            extraSeats,
            ExamDate::parse(examDate),
            ExamTime::parse(startTime),
            ExamTime::parse(endTime),
            std::move(collegeId),
            requiredTextOf(facultyYear),
            requiredTextOf(program),
            std::move(createdBy),
            createdAt,
            std::move(studyGroup),
            std::move(examTypeId),
            std::move(examTypeName),
            std::move(academicYear),
            seatingMode,
            std::move(seatAllocations),
            std::move(collegeName),
            std::move(creatorName)};
}

QString ExamModel::toString() const
{
    return u"ExamModel(id: "_s + id + u", subjectName: "_s + subjectName + u", studentCount: "_s +
           QString::number(studentCount) + u", examDate: "_s + examDate + u", timeRange: "_s + startTime + u"-"_s +
           endTime + u", collegeId: "_s + collegeId + u",studyGroup: "_s + studyGroup + u" )"_s;
}

bool ExamModel::operator==(const ExamModel& other) const
{
    // Equality compares only what storedFields returns, not every member one by one.
    return storedFields() == other.storedFields();
}

namespace {

// An exam's place in a period's list, worked out once: its slot, then its first allocation (an
// exam without allocations comes after one with), then where it was read.
struct ListSortKey {
    QDate day;
    int startMinutes = 0;
    std::optional<FirstAllocationKey> first;
    qsizetype position = 0;

    bool operator<(const ListSortKey& other) const
    {
        if (day != other.day)
            return day < other.day;
        if (startMinutes != other.startMinutes)
            return startMinutes < other.startMinutes;
        // When exactly one side has an allocation, that side comes first.
        if (first.has_value() != other.first.has_value())
            return first.has_value();
        // When both have an allocation, the smaller key wins; when neither has one, or the keys
        // are equal, the read position decides.
        if (first && *first < *other.first)
            return true;
        if (first && *other.first < *first)
            return false;
        // Read order breaks every remaining tie, so std::sort gives a stable result here.
        return position < other.position;
    }
};

// Puts the exam read at keys[i].position at place i, each moved once along its cycle.
void permute(QList<Exam>& exams, const std::vector<ListSortKey>& keys)
{
    // placed marks places already filled, so each cycle is walked only once, from its lowest
    // index.
    std::vector<bool> placed(keys.size(), false);
    for (size_t start = 0; start < keys.size(); ++start) {
        // Places that already hold their exam, and places filled by an earlier cycle, are skipped.
        if (placed[start] || size_t(keys[start].position) == start)
            continue;
        // The exam at start is held aside, and each place is filled from keys[place].position
        // until the walk reaches the place whose source is start, which gets the held exam.
        // Example with positions [2,0,1]: place 0 gets e2, place 2 gets e1, place 1 gets the held
        // e0, giving [e2,e0,e1].
        Exam held = std::move(exams[qsizetype(start)]);
        size_t place = start;
        while (size_t(keys[place].position) != start) {
            const size_t from = size_t(keys[place].position);
            exams[qsizetype(place)] = std::move(exams[qsizetype(from)]);
            placed[place] = true;
            place = from;
        }
        exams[qsizetype(place)] = std::move(held);
        placed[place] = true;
    }
}

} // namespace

void sortExams(QList<Exam>& exams)
{
    // The keys are sorted, not the exams: each exam is moved at most once, to its place.
    std::vector<ListSortKey> keys;
    keys.reserve(size_t(exams.size()));
    for (qsizetype i = 0; i < exams.size(); ++i) {
        // std::as_const gives a const access, so reading the implicitly shared QList never
        // detaches it.
        const Exam& exam = std::as_const(exams)[i];
        keys.push_back({exam.examDate.day(), exam.startTime.minutesOfDay(), firstAllocationKey(exam), i});
    }
    // A list that is already in order is left untouched, with no moves.
    if (std::is_sorted(keys.begin(), keys.end()))
        return;
    std::sort(keys.begin(), keys.end());
    permute(exams, keys);
}
