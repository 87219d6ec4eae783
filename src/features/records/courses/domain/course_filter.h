#pragma once

#include <optional>

#include <QString>

// The courses of a college, narrowed to a program and a level when they are given and not empty.
struct CourseFilter {
    QString collegeId;
    std::optional<QString> programName = std::nullopt;
    std::optional<QString> levelName = std::nullopt;

    bool operator==(const CourseFilter&) const = default;
};
