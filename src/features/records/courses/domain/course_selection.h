#pragma once

#include <QString>

// The courses of one level of one program of a college (the booking form's study group is the
// course's level). Named fields, so callers cannot swap the level and the program.
struct CourseSelection {
    QString collegeId;
    QString programName;
    QString levelName;

    bool operator==(const CourseSelection&) const = default;
};
