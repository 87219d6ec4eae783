#pragma once

#include <optional>

#include <QString>

// A subject that a college teaches within one study program at one level. Programs and levels
// have no table of their own: they are the distinct texts among a college's courses.
struct Course {
    QString id;
    QString courseCode;
    QString name;
    QString levelName;
    std::optional<QString> collegeId;
    QString programName;

    [[nodiscard]] QString toString() const;

    bool operator==(const Course&) const = default;
};
