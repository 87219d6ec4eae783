#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "features/records/courses/domain/course.h"

struct LocalCourse;

// The stored form of a course: the row's fields with its creation time, which the entity drops.
struct CourseModel {
    QString id;
    QString courseCode;
    QString name;
    QString levelName;
    std::optional<QString> collegeId;
    QString programName;
    std::optional<QDateTime> createdAt;

    [[nodiscard]] static CourseModel fromRow(const LocalCourse& row);
    // Keys "id", "course_code", "name", "level_name" and "program_name" must hold texts,
    // "college_id" a text or nothing, and "created_at", when not null, an ISO-8601 date-time text;
    // anything else throws std::invalid_argument.
    [[nodiscard]] static CourseModel fromJson(const QVariantMap& json);
    [[nodiscard]] Course toCourse() const;

    bool operator==(const CourseModel&) const = default;
};
