#pragma once

#include <variant>
#include <vector>

#include <QList>
#include <QString>

#include "core/failure.h"
#include "features/exams/domain/exam.h"
#include "features/exams/domain/hall_availability.h"
#include "features/records/colleges/domain/college.h"

struct ExamInitial {
    bool operator==(const ExamInitial&) const = default;
};
struct ExamInitialDataLoading {
    QString message = QStringLiteral("جاري تحميل بيانات الكليات...");
    bool operator==(const ExamInitialDataLoading&) const = default;
};
struct ExamInitialDataLoaded {
    std::vector<College> colleges;
    bool operator==(const ExamInitialDataLoaded&) const = default;
};
struct ExamInitialDataFailure {
    Failure failure;
    bool operator==(const ExamInitialDataFailure&) const = default;
};
struct SeatCheckInProgress {
    bool operator==(const SeatCheckInProgress&) const = default;
};
// The automatic-mode check: free seats of the slot against the seats the form asks for.
struct SeatCountChecked {
    int available = 0;
    int required = 0;
    bool operator==(const SeatCountChecked&) const = default;
};
// The manual-mode check: the free ranges of every hall.
struct HallAvailabilityLoaded {
    QList<HallAvailability> halls;
    bool operator==(const HallAvailabilityLoaded&) const = default;
};
struct ExamSubmitting {
    bool operator==(const ExamSubmitting&) const = default;
};
struct ExamScheduled {
    Exam exam;
    bool operator==(const ExamScheduled&) const = default;
};
// The booking is stored, but the disk reported an error after it: the form goes on as after a
// booking, with the failure's sentence in place of the success.
struct ExamSavedWithDiskError {
    Failure failure;
    bool operator==(const ExamSavedWithDiskError&) const = default;
};
// A check, the form's validation or the booking failed.
struct ExamFailure {
    Failure failure;
    bool operator==(const ExamFailure&) const = default;
};

using ExamState = std::variant<ExamInitial, ExamInitialDataLoading, ExamInitialDataLoaded, ExamInitialDataFailure,
                               SeatCheckInProgress, SeatCountChecked, HallAvailabilityLoaded, ExamSubmitting,
                               ExamScheduled, ExamSavedWithDiskError, ExamFailure>;
