#pragma once

#include <QDateTime>
#include <QHash>

#include "database/read_texts.h"
#include "database/sqlite_connection.h"
#include "database/tables.h"

// Local date-times of one read by their stored seconds: turning seconds into local time is costly,
// and many rows of one read share a moment (an exam's day, the creation of one booking's rows).
class ReadTimes {
public:
    [[nodiscard]] QDateTime at(qint64 seconds)
    {
        auto found = m_times.constFind(seconds);
        if (found == m_times.constEnd())
            found = m_times.insert(seconds, QDateTime::fromSecsSinceEpoch(seconds));
        return found.value();
    }

private:
    QHash<qint64, QDateTime> m_times;
};

// Typed rows read with the read's shared times rather than by the descriptor's readRow; the
// schema's NOT NULL columns are never null. Given the read's texts, the texts that recur among the
// rows of a list are shared too.

// The exams row at the start of the result.
[[nodiscard]] LocalExam examRowOf(const SqliteStatement& row, const LocalExamsTable& table, ReadTimes& times);
[[nodiscard]] LocalExam examRowOf(const SqliteStatement& row, const LocalExamsTable& table, ReadTimes& times,
                                  ReadTexts& texts);
// The hall_sections row at the start of the result (a hall's sections are saved together and so
// share their creation moment).
[[nodiscard]] LocalHallSection hallSectionRowOf(const SqliteStatement& row, const LocalHallSectionsTable& table,
                                                ReadTimes& times, ReadTexts& texts);
// The seat_allocations row from column `first` on, of the exam the caller already knows.
[[nodiscard]] LocalSeatAllocation allocationRowOf(const SqliteStatement& row, int first,
                                                  const LocalSeatAllocationsTable& table, const QString& examId,
                                                  ReadTimes& times);
[[nodiscard]] LocalSeatAllocation allocationRowOf(const SqliteStatement& row, int first,
                                                  const LocalSeatAllocationsTable& table, const QString& examId,
                                                  ReadTimes& times, ReadTexts& texts);
