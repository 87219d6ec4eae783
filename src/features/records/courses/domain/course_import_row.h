#pragma once

#include <optional>

#include <QString>

// One course of a batch import; a row without an id gets a new one.
struct CourseImportRow {
    std::optional<QString> id = std::nullopt;
    QString courseCode;
    QString name;
    QString levelName;
    std::optional<QString> collegeId;
    QString programName;

    bool operator==(const CourseImportRow&) const = default;
};
