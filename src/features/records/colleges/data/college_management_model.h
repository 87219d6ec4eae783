#pragma once

#include <QVariantMap>

#include "features/records/colleges/domain/college_management.h"

struct CollegeWithCounts;
struct LocalCollege;

// The transport form of a college of the administration list: the same five fields.
class CollegeManagementModel : public CollegeManagement {
public:
    CollegeManagementModel() = default;
    explicit CollegeManagementModel(CollegeManagement college) : CollegeManagement(std::move(college)) {}

    [[nodiscard]] static CollegeManagementModel fromRow(const LocalCollege& row, qint64 activeUsers,
                                                        qint64 activeExams);
    [[nodiscard]] static CollegeManagementModel fromRow(const CollegeWithCounts& row);
    // Keys "id", "name", "created_at" (ISO-8601 text, read as local time), "active_users_count"
    // and "active_exams_count" (a missing or null count reads as 0).
    [[nodiscard]] static CollegeManagementModel fromJson(const QVariantMap& json);
    [[nodiscard]] QVariantMap toJson() const;
    [[nodiscard]] const CollegeManagement& toEntity() const { return *this; }
};
