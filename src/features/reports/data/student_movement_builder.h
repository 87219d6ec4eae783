#pragma once

#include "features/reports/data/movement_source_rows.h"
#include "features/reports/domain/student_movement_report.h"

// Groups the exams of a movement read by day (in read order, which is day order), each day's by
// start time into periods (sorted by start time), and each period's seat ranges by hall (sorted
// by hall name). A period ends when its first exam read ends. Exam and hall counts are distinct
// exams and halls; student figures are the ranges' pattern seats.
[[nodiscard]] StudentMovementReport buildStudentMovementReport(const MovementSourceRows& rows);

// The name of a hall that no longer exists.
inline const QString unknownHallName = QStringLiteral("قاعة غير معروفة");
