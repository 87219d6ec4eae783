#pragma once

#include <QString>

// The four texts a user types for a course; the data source stores them trimmed.
struct CourseFields {
    QString courseCode;
    QString name;
    QString levelName;
    QString programName;

    bool operator==(const CourseFields&) const = default;
};
