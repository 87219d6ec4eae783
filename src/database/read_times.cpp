/*
 * Turns the current row of a SQLite statement into exam, hall-section and seat-allocation records.
 * The readers are templates over where texts come from. OwnTexts decodes every column afresh,
 * while ReadTexts shares repeated texts across the rows of one read. Exam and hall-section ids are
 * decoded with row.text in either case. Date-times go through the caller's ReadTimes, so rows
 * sharing a moment share one converted QDateTime. Column positions are the index fields of the
 * table descriptors.
 */
#include "database/read_times.h"

#include "database/row_readers.h"

namespace {

// Texts converted one by one, for readers that keep no texts of their read.
struct OwnTexts {
    // It has the same call shape as ReadTexts::of, so the templates below accept either.
    [[nodiscard]] static QString of(const SqliteStatement& row, int column) { return row.text(column); }
};

// A NULL column reads as a null QString from either kind of texts.
template <class Texts> std::optional<QString> optionalText(const SqliteStatement& row, int column, Texts& texts)
{
    // Relies on the texts source giving a null QString only for NULL, so a stored empty text stays
    // a present, empty value.
    QString text = texts.of(row, column);
    return text.isNull() ? std::nullopt : std::optional(std::move(text));
}

std::optional<qint64> optionalInteger(const SqliteStatement& row, int column)
{
    // The null check comes first because an integer read alone gives 0 for NULL.
    return row.isNull(column) ? std::nullopt : std::optional(row.integer(column));
}

// The exam's id is its own; its other texts recur among the exams of a list.
template <class Texts>
LocalExam examRowReadWith(const SqliteStatement& row, const LocalExamsTable& t, ReadTimes& times, Texts& texts)
{
    // The brace list must follow LocalExam's member order exactly; swapping two entries of the
    // same type would compile and put each value in the wrong field.
    return {row.text(t.id().index),
            texts.of(row, t.subjectName().index),
            row.integer(t.studentCount().index),
            optionalInteger(row, t.extraSeats().index),
            times.at(row.integer(t.examDate().index)),
            texts.of(row, t.startTime().index),
            texts.of(row, t.endTime().index),
            texts.of(row, t.collegeId().index),
            optionalText(row, t.facultyYear().index, texts),
            optionalText(row, t.program().index, texts),
            optionalText(row, t.createdBy().index, texts),
            times.at(row.integer(t.createdAt().index)),
            texts.of(row, t.studyGroup().index),
            optionalText(row, t.examTypeId().index, texts),
            optionalText(row, t.academicYear().index, texts),
            texts.of(row, t.seatingMode().index)};
}

template <class Texts>
LocalSeatAllocation allocationRowReadWith(const SqliteStatement& row, int first, const LocalSeatAllocationsTable& t,
                                          const QString& examId, ReadTimes& times, Texts& texts)
{
    // first is where this table's columns start in a joined row: if first is 16, descriptor index
    // 2 is read from statement column 18. examId is taken from the caller rather than read, so an
    // exam and all its ranges share one string.
    return {row.integer(first + t.id().index),       examId,
            texts.of(row, first + t.hallId().index), row.integer(first + t.startSeat().index),
            row.integer(first + t.endSeat().index),  times.at(row.integer(first + t.createdAt().index)),
            texts.of(row, first + t.pattern().index)};
}

} // namespace

LocalExam examRowOf(const SqliteStatement& row, const LocalExamsTable& table, ReadTimes& times)
{
    // It keeps no texts between calls.
    OwnTexts own;
    return examRowReadWith(row, table, times, own);
}

LocalExam examRowOf(const SqliteStatement& row, const LocalExamsTable& table, ReadTimes& times, ReadTexts& texts)
{
    return examRowReadWith(row, table, times, texts);
}

LocalHallSection hallSectionRowOf(const SqliteStatement& row, const LocalHallSectionsTable& t, ReadTimes& times,
                                  ReadTexts& texts)
{
    // created_at may be NULL here, so only a present value is converted through the read's times.
    const std::optional<qint64> createdAt = optionalInteger(row, t.createdAt().index);
    return {row.text(t.id().index),
            texts.of(row, t.hallId().index),
            texts.of(row, t.name().index),
            row.integer(t.startSeat().index),
            row.integer(t.endSeat().index),
            row.integer(t.displayOrder().index),
            createdAt ? std::optional(times.at(*createdAt)) : std::nullopt};
}

LocalSeatAllocation allocationRowOf(const SqliteStatement& row, int first, const LocalSeatAllocationsTable& table,
                                    const QString& examId, ReadTimes& times)
{
    OwnTexts own;
    return allocationRowReadWith(row, first, table, examId, times, own);
}

LocalSeatAllocation allocationRowOf(const SqliteStatement& row, int first, const LocalSeatAllocationsTable& table,
                                    const QString& examId, ReadTimes& times, ReadTexts& texts)
{
    return allocationRowReadWith(row, first, table, examId, times, texts);
}

std::optional<QDateTime> TimedStatementRowReader::dateTime(int index) const
{
    // NULL gives none. Otherwise a RowReadError naming the column is thrown for seconds beyond
    // ±maxSeconds, and in range the read's cached QDateTime is returned.
    const std::optional<qint64> seconds = integer(index);
    if (!seconds)
        return std::nullopt;
    return m_times.at(rowread::checkedSeconds(*seconds, m_table.column(index)));
}
