#pragma once

#include <memory>

#include <QString>

#include "features/exams/data/schedule_exam_request_model.h"

class DatabaseHandle;
class UuidGenerator;

// Books one exam: checks the request, then inside one "BEGIN IMMEDIATE" transaction reads the
// halls and the seats that overlapping exams hold, chooses the seats, and writes the exam with its
// allocations and the new exam type it names, all or nothing. The only code that inserts exams and
// seat allocations.
class SeatAllocationEngine {
public:
    SeatAllocationEngine(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids);

    // The new exam's id. Throws ValidationException, ConflictException or ServerException with the
    // user's message; a day that does not parse throws std::invalid_argument; database errors
    // pass unchanged.
    [[nodiscard]] QString scheduleExam(const ScheduleExamRequestModel& request) const;

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<UuidGenerator> m_uuids;
};
