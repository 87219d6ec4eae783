#pragma once

#include <vector>

#include <QString>

#include "database/college_with_counts.h"
#include "database/local_dao_base.h"

// The colleges and the halls.
class CollegesHallsDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    // Every college ordered by name, as a watched query: subscribe with DatabaseHandle::watch (or
    // LocalDatabase::watch). The read goes through the database it is given.
    [[nodiscard]] static WatchedQuery<std::vector<LocalCollege>> watchColleges();
    // The same list, read once.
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
};
