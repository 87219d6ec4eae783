#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "database/college_with_counts.h"
#include "database/hall_with_counts.h"
#include "database/local_dao_base.h"

// The colleges and the halls.
class CollegesHallsDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    // Every college ordered by name, as a watched query: subscribe with DatabaseHandle::watch (or
    // LocalDatabase::watch). The read goes through the database it is given.
    [[nodiscard]] static WatchedQuery<std::vector<LocalCollege>> watchColleges();
    // The same list, read once; each name as far as a table cell shows it.
    [[nodiscard]] std::vector<LocalCollege> collegesByName();
    // Every college ordered by name with the numbers of the profiles and the exams (past ones
    // included) that name it, in one read.
    [[nodiscard]] std::vector<CollegeWithCounts> getCollegesWithCounts();

    qint64 insertCollege(const LocalCollegesCompanion& college);
    bool updateCollege(const LocalCollege& college);
    qint64 deleteCollege(const QString& id);
    qint64 insertHall(const LocalHallsCompanion& hall);
    bool updateHall(const LocalHall& hall);
    qint64 deleteHall(const QString& id);

    // Every hall with its allocation count, highest priority first, then by name.
    [[nodiscard]] std::vector<HallWithCounts> getHallsWithCounts();
    // The highest end seat of the hall's sections; none without sections.
    [[nodiscard]] std::optional<qint64> lastSectionSeat(const QString& hallId);
    // The highest end seat allocated in the hall to an exam dated at or after `earliestExamDate`.
    [[nodiscard]] std::optional<qint64> lastAllocatedSeatSince(const QString& hallId,
                                                               const QDateTime& earliestExamDate);
};
