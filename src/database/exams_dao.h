#pragma once

#include <QString>

#include "database/local_dao_base.h"

// Exams with their seat allocations, and the hall sections they are seated in.
class ExamsDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    [[nodiscard]] const LocalExamsTable& exams() const { return database().exams(); }
    [[nodiscard]] const LocalSeatAllocationsTable& seatAllocations() const { return database().seatAllocations(); }
    [[nodiscard]] const LocalHallSectionsTable& hallSections() const { return database().hallSections(); }

    // In one transaction: the exam's seat allocations, then the exam; a failure rolls both back.
    void deleteExamWithAllocations(const QString& examId);

    // The exam and seat queries (examsInRange, availableSeatCount, examWithDetails,
    // hallAvailability) follow here.
};
