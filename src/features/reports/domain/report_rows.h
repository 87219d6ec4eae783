#pragma once

#include <optional>

#include <QString>

// The rows of the four table reports, one type per report.

// One seat range of a day's exam in a hall that still exists.
struct HallUtilizationItem {
    QString hallId;
    QString hallName;
    int capacity = 0;
    // The range's seats of its pattern (an odd range counts every other seat).
    int occupiedSeats = 0;
    std::optional<QString> examName;
    std::optional<QString> collegeName;

    bool operator==(const HallUtilizationItem&) const = default;
};

// One hall over a period, also when no exam used it.
struct HallAnalyticsItem {
    QString hallName;
    // Distinct exams seated in the hall.
    int totalExams = 0;
    int totalStudents = 0;
    // Already a percentage: total students ÷ (exams × capacity) × 100.
    double avgUtilization = 0.0;

    bool operator==(const HallAnalyticsItem&) const = default;
};

// One college name over a period.
struct CollegeDistributionItem {
    QString collegeName;
    int examCount = 0;
    int studentCount = 0;
    // A fraction of all exams of the period (0 to 1).
    double percentage = 0.0;

    bool operator==(const CollegeDistributionItem&) const = default;
};

// One college name over a period; every exam counts as a course.
struct EExamStatItem {
    QString collegeName;
    int courseCount = 0;
    int studentCount = 0;

    bool operator==(const EExamStatItem&) const = default;
};
