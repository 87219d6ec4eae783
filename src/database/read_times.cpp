#include "database/read_times.h"

namespace {

std::optional<QString> optionalText(const SqliteStatement& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.text(column));
}

std::optional<qint64> optionalInteger(const SqliteStatement& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.integer(column));
}

} // namespace

LocalExam examRowOf(const SqliteStatement& row, const LocalExamsTable& t, ReadTimes& times)
{
    return {row.text(t.id().index),
            row.text(t.subjectName().index),
            row.integer(t.studentCount().index),
            optionalInteger(row, t.extraSeats().index),
            times.at(row.integer(t.examDate().index)),
            row.text(t.startTime().index),
            row.text(t.endTime().index),
            row.text(t.collegeId().index),
            optionalText(row, t.facultyYear().index),
            optionalText(row, t.program().index),
            optionalText(row, t.createdBy().index),
            times.at(row.integer(t.createdAt().index)),
            row.text(t.studyGroup().index),
            optionalText(row, t.examTypeId().index),
            optionalText(row, t.academicYear().index),
            row.text(t.seatingMode().index)};
}

LocalHallSection hallSectionRowOf(const SqliteStatement& row, const LocalHallSectionsTable& t, ReadTimes& times)
{
    const std::optional<qint64> createdAt = optionalInteger(row, t.createdAt().index);
    return {row.text(t.id().index),
            row.text(t.hallId().index),
            row.text(t.name().index),
            row.integer(t.startSeat().index),
            row.integer(t.endSeat().index),
            row.integer(t.displayOrder().index),
            createdAt ? std::optional(times.at(*createdAt)) : std::nullopt};
}

LocalSeatAllocation allocationRowOf(const SqliteStatement& row, int first, const LocalSeatAllocationsTable& t,
                                    const QString& examId, ReadTimes& times)
{
    return {row.integer(first + t.id().index),      examId,
            row.text(first + t.hallId().index),     row.integer(first + t.startSeat().index),
            row.integer(first + t.endSeat().index), times.at(row.integer(first + t.createdAt().index)),
            row.text(first + t.pattern().index)};
}
